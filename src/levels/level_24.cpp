#include "levels/table_terms.h"

namespace levels {

// Pink, first, stands mid-lot, low enough to be still leaving when B's
// arrival ends: B's lane runs into pink, and G waits under it. Red, going
// down, waits on B below it, and W's lane runs into red. y's lane runs into
// G, with DP, which y lists, behind y; OB waits on DP above it, and OR's
// lane runs into OB.
extern const LevelTable kLevel24{
    .level = 24,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L24_car_pink_moved", 7, "", none, "L24_car_pink", U, no, no, "", noLeave},
            {"B", "L24_car_B_moved", 37, "obj_B_locked24_L", active, "L24_car_B", L, yes, yes,
             "obj_smoke02", delayed},
            {"red", "L24_car_red_moved", 9, "obj_red_locked24_D", inert, "L24_car_red", D, no, no,
             "", noLeave},
            {"G", "L24_car_G_moved", 7, "obj_G_locked24_T", inert, "L24_car_G", U, yes, no, "",
             noLeave},
            {"y", "L24_car_y_moved", 18, "obj_car_y_locked24_L", active, "L24_car_y", L, no, no,
             "obj_smoke02", delayed},
            {"W", "L24_car_W_moved", 40, "obj_W_locked24_R", active, "L24_car_W", R, yes, yes, "",
             delayed},
            {"DP", "L24_car_DP_moved", 20, "obj_Dpink_locked24_L", active, "L24_car_DP", L, no, no,
             "obj_smoke02", delayed},
            {"OB", "L24_car_OB_moved", 7, "obj_OB_locked24_T", inert, "L24_car_OB", U, yes, no, "",
             noLeave},
            {"OR", "L24_car_OR_moved", 37, "obj_OR_locked24_L", active, "L24_car_OR", L, no, no,
             "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"L24_car_pink", "obj_red_locked24_D", "L24_car_red", "obj_G_locked24_T", "L24_car_G",
              "obj_OB_locked24_T", "L24_car_OB"},
             {"obj_B_locked24_L", "L24_car_B", "obj_W_locked24_R", "L24_car_W",
              "obj_Dpink_locked24_L", "L24_car_DP", "obj_OR_locked24_L", "L24_car_OR"}},
            {{"L24_car_pink", "obj_red_locked24_D", "L24_car_red", "obj_G_locked24_T", "L24_car_G",
              "obj_Dpink_locked24_L", "L24_car_DP", "obj_OB_locked24_T", "L24_car_OB"},
             {"obj_car_y_locked24_L", "L24_car_y"}},
        },
    .layout =
        {
            ".............",
            ".............",
            "..6........3.",
            "......1....2.",
            "......457....",
            "........8...9",
            ".............",
            ".............",
        },
};

}  // namespace levels
