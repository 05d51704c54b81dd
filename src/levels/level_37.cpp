#include "levels/table_terms.h"

namespace levels {

// y leaves first; red and DP over it stand on empty lanes. B waits under
// all three in their column and OR over W in its; OB and W, inert, stand on
// empty columns. A wrong tap on B runs it into the nearest still there.
extern const LevelTable kLevel37{
    .level = 37,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"y", "L37_car_y_moved", 40, "", none, "L37_car_y", R, yes, no, "", noLeave},
            {"red", "L37_car_red_moved", 40, "obj_red_locked37_R", active, "L37_car_red", R, no, no,
             "", delayed},
            {"DP", "L37_car_DP_moved", 37, "obj_Dpink_locked37_L", active, "L37_car_DP", L, yes,
             yes, "obj_smoke02", immediate},
            {"B", "L37_car_B_moved", 7, "obj_B_locked37_T", active, "L37_car_B", U, no, no, "",
             immediate},
            {"OB", "L37_car_OB_moved", 7, "obj_OB_locked37_T", inert, "L37_car_OB", U, no, no, "",
             noLeave},
            {"W", "L37_car_W_moved", 9, "obj_W_locked37_D", inert, "L37_car_W", D, no, no, "",
             noLeave},
            {"OR", "L37_car_OR_moved", 9, "obj_OR_locked37_D", inert, "L37_car_OR", D, yes, no, "",
             noLeave},
        },
    // One list of the four vertical cars; W and OR hold none.
    .crashLists =
        {
            {{"obj_B_locked37_T", "L37_car_B", "obj_OB_locked37_T", "L37_car_OB",
              "obj_W_locked37_D", "L37_car_W", "obj_OR_locked37_D", "L37_car_OR"},
             {"L37_car_y", "obj_red_locked37_R", "L37_car_red", "obj_Dpink_locked37_L",
              "L37_car_DP", "obj_B_locked37_T", "L37_car_B", "L37_car_OB"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            "....7........",
            "..3..........",
            "..2..........",
            "..1..........",
            "..456........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
