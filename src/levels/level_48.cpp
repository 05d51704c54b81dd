#include "levels/table_terms.h"

namespace levels {

// B, first, and G over it stand in Gry's column, B to leave right and G
// left, each along an empty lane; Gry waits under both, and a wrong tap on
// Gry runs it into B, or once B has gone into G.
extern const LevelTable kLevel48{
    .level = 48,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"B", "L48_car_B_moved", 40, "", none, "L48_car_B", R, yes, no, "", noLeave},
            {"G", "L48_car_G_moved", 37, "obj_G_locked48_L", inert, "L48_car_G", L, no, no, "",
             noLeave},
            {"Gry", "L48_car_Gry_moved", 7, "obj_Gry_locked48_T", active, "L48_car_Gry", U, yes,
             yes, "obj_smoke02", delayed},
        },
    // Gry's lists name its own forms too; a car never meets itself.
    .crashLists =
        {
            {{"L48_car_B", "obj_G_locked48_L", "L48_car_G", "obj_Gry_locked48_T", "L48_car_Gry"},
             {"obj_Gry_locked48_T", "L48_car_Gry"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "..2..........",
            "..1..........",
            "..3..........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
