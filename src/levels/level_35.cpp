#include "levels/table_terms.h"

namespace levels {

// Every car stands on a clear way: OR, W, B and y at the right wall leave to
// the left, pink and DP at the left wall and G in the bottom lane to the
// right.
extern const LevelTable kLevel35{
    .level = 35,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"OR", "L35_car_OR_moved", 18, "", none, "L35_car_OR", L, yes, no, "obj_smoke02",
             noLeave},
            {"pink", "L35_car_pink_moved", 20, "obj_Pin_locked35_R", active, "L35_car_pink", R, no,
             no, "", delayed},
            {"W", "L35_car_W_moved", 20, "obj_W_locked35_L", inert, "L35_car_W", L, yes, no,
             "obj_smoke02", noLeave},
            {"DP", "L35_car_DP_moved", 22, "obj_Dpink_locked35_R", inert, "L35_car_DP", R, yes, no,
             "", noLeave},
            {"B", "L35_car_B_moved", 18, "obj_B_locked35_L", active, "L35_car_B", L, yes, yes,
             "obj_smoke02", delayed},
            {"y", "L35_car_y_moved", 20, "obj_car_y_locked35_L", inert, "L35_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"G", "L35_car_G_moved", 40, "obj_G_locked35_R", active, "L35_car_G", R, no, no,
             "obj_smoke", delayed},
        },
    // pink's free form holds no list; G holds none and is on none.
    .crashLists =
        {
            {{"obj_W_locked35_L", "L35_car_W"}, {"L35_car_OR"}},
            {{"obj_Dpink_locked35_R", "L35_car_DP"}, {"obj_Pin_locked35_R"}},
            {{"obj_car_y_locked35_L", "L35_car_y"}, {"obj_B_locked35_L", "L35_car_B"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "4............",
            "2............",
            "............1",
            "............3",
            "............5",
            "............6",
            "..7..........",
        },
};

}  // namespace levels
