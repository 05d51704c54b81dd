#include "levels/table_terms.h"

namespace levels {

// B and red stand in one column with G and OB under them, so G waits for
// both and OB for G. Every horizontal car leaves on an empty lane, so a
// wrong tap on pink or red drives it out of the lot untouched.
extern const LevelTable kLevel40{
    .level = 40,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"B", "L40_car_B_moved", 40, "", none, "L40_car_B", R, yes, no, "", noLeave},
            {"pink", "L40_car_pink_moved", 37, "obj_Pin_locked40_L", active, "L40_car_pink", L, yes,
             yes, "obj_smoke02", immediate},
            {"DP", "L40_car_DP_moved", 37, "obj_Dpink_locked40_L", inert, "L40_car_DP", L, yes, no,
             "obj_smoke02", noLeave},
            {"red", "L40_car_red_moved", 40, "obj_red_locked40_R", active, "L40_car_red", R, no, no,
             "", delayed},
            {"G", "L40_car_G_moved", 7, "obj_G_locked40_T", inert, "L40_car_G", U, yes, no, "",
             noLeave},
            {"OB", "L40_car_OB_moved", 7, "obj_OB_locked40_T", inert, "L40_car_OB", U, no, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_G_locked40_T", "L40_car_G", "obj_OB_locked40_T", "L40_car_OB"},
             {"L40_car_B", "obj_Pin_locked40_L", "L40_car_pink", "L40_car_DP", "obj_red_locked40_R",
              "L40_car_red"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "...........3.",
            "...........2.",
            "..1..........",
            "..4..........",
            "..5..........",
            "..6..........",
            ".............",
        },
};

}  // namespace levels
