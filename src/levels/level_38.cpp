#include "levels/table_terms.h"

namespace levels {

// y waits behind pink, OR under y, and Gry with W behind it for OR in
// their lane; DP waits over W, and G for DP at the far end of its lane:
// at every release one car is free and every other car is held.
extern const LevelTable kLevel38{
    .level = 38,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L38_car_pink_moved", 9, "", none, "L38_car_pink", D, no, no, "", noLeave},
            {"y", "L38_car_y_moved", 40, "obj_car_y_locked38_R", inert, "L38_car_y", R, yes, no, "",
             noLeave},
            {"OR", "L38_car_OR_moved", 7, "obj_OR_locked38_T", active, "L38_car_OR", U, yes, yes,
             "", delayed},
            {"Gry", "L38_car_Gry_moved", 37, "obj_Gry_locked38_L", inert, "L38_car_Gry", L, yes, no,
             "obj_smoke02", noLeave},
            {"W", "L38_car_W_moved", 37, "obj_W_locked38_L", inert, "L38_car_W", L, yes, no,
             "obj_smoke02", noLeave},
            {"DP", "L38_car_DP_moved", 9, "obj_Dpink_locked38_D", active, "L38_car_DP", D, no, no,
             "", delayed},
            {"G", "L38_car_G_moved", 40, "obj_G_locked38_R", inert, "L38_car_G", R, no, no,
             "obj_smoke", noLeave},
        },
    .crashLists =
        {
            {{"obj_car_y_locked38_R", "L38_car_y", "obj_Gry_locked38_L", "L38_car_Gry",
              "obj_W_locked38_L", "L38_car_W", "obj_G_locked38_R", "L38_car_G"},
             {"L38_car_pink", "obj_OR_locked38_T", "L38_car_OR", "obj_Dpink_locked38_D",
              "L38_car_DP"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            ".7..........6",
            "..21.........",
            "..3........45",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
