#include "levels/table_terms.h"

namespace levels {

// B, first, G and pink stand on clear ways. W waits under B and pink, DP's
// lane runs into W, Gry waits over G and DP, OB over Gry, y under W, and
// OR, the final car, on y in its lane.
extern const LevelTable kLevel30{
    .level = 30,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"B", "L30_car_B_moved", 40, "", none, "L30_car_B", R, yes, no, "", noLeave},
            {"G", "L30_car_G_moved", 37, "obj_G_locked30_L", active, "L30_car_G", L, no, no, "",
             delayed},
            {"pink", "L30_car_pink_moved", 37, "obj_Pin_locked30_L", active, "L30_car_pink", L, yes,
             yes, "obj_smoke02", immediate},
            {"W", "L30_car_W_moved", 6, "obj_W_locked30_T", active, "L30_car_W", U, yes, yes, "",
             delayed},
            {"DP", "L30_car_DP_moved", 20, "obj_Dpink_locked30_L", active, "L30_car_DP", L, yes,
             yes, "obj_smoke02", immediate},
            {"Gry", "L30_car_Gry_moved", 9, "obj_Gry_locked30_D", active, "L30_car_Gry", D, yes,
             yes, "", delayed},
            {"OB", "L30_car_OB_moved", 9, "obj_OB_locked30_D", inert, "L30_car_OB", D, yes, no, "",
             noLeave},
            {"y", "L30_car_y_moved", 6, "obj_car_y_locked30_T", inert, "L30_car_y", U, yes, no, "",
             noLeave},
            {"OR", "L30_car_OR_moved", 18, "obj_OR_locked30_L", active, "L30_car_OR", L, yes, yes,
             "obj_smoke02", delayed},
        },
    // W's free form holds no list; its locked form holds the shared one.
    .crashLists =
        {
            {{"obj_W_locked30_T", "L30_car_W", "obj_Gry_locked30_D", "L30_car_Gry",
              "obj_OB_locked30_D", "L30_car_OB", "obj_car_y_locked30_T", "L30_car_y"},
             {"L30_car_B", "obj_G_locked30_L", "L30_car_G", "obj_Pin_locked30_L", "L30_car_pink",
              "obj_W_locked30_T", "obj_Gry_locked30_D", "L30_car_Gry", "L30_car_OB", "L30_car_y",
              "obj_OR_locked30_L", "L30_car_OR"}},
            {{"obj_W_locked30_T", "L30_car_W", "obj_Gry_locked30_D", "L30_car_Gry",
              "obj_OB_locked30_D", "L30_car_OB", "obj_car_y_locked30_T", "L30_car_y",
              "obj_OR_locked30_L", "L30_car_OR"},
             {"obj_Dpink_locked30_L", "L30_car_DP"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            "...........7.",
            "..3........6.",
            "...........2.",
            "..1..........",
            "..4........5.",
            "..8.........9",
            ".............",
            ".............",
        },
};

}  // namespace levels
