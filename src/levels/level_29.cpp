#include "levels/table_terms.h"

namespace levels {

// The four vertical cars, then y and W stand on clear ways. B's lane runs
// into red, Gry, OR, pink and W (which B lists) in turn, and OB waits on DP
// in its lane.
extern const LevelTable kLevel29{
    .level = 29,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L29_car_red_moved", 9, "", none, "L29_car_red", D, yes, no, "", noLeave},
            {"Gry", "L29_car_Gry_moved", 9, "obj_Gry_locked28_D", active, "L29_car_Gry", D, yes,
             yes, "", delayed},
            {"OR", "L29_car_OR_moved", 9, "obj_OR_locked29_D", inert, "L29_car_OR", D, yes, no, "",
             noLeave},
            {"pink", "L29_car_pink_moved", 6, "obj_Pin_locked29_T", active, "L29_car_pink", U, yes,
             yes, "", delayed},
            {"y", "L29_car_y_moved", 38, "obj_car_y_locked29_R", inert, "L29_car_y", R, yes, no, "",
             noLeave},
            {"W", "L29_car_W_moved", 20, "obj_W_locked29_R", inert, "L29_car_W", R, yes, no, "",
             noLeave},
            {"B", "L29_car_B_moved", 22, "obj_B_locked29_R", active, "L29_car_B", R, yes, yes, "",
             delayed},
            {"DP", "L29_car_DP_moved", 37, "obj_Dpink_locked29_L", inert, "L29_car_DP", L, yes, no,
             "obj_smoke02", noLeave},
            {"OB", "L29_car_OB_moved", 37, "obj_OB_locked29_L", inert, "L29_car_OB", L, yes, no,
             "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_car_y_locked29_R", "L29_car_y", "obj_W_locked29_R", "L29_car_W",
              "obj_B_locked29_R", "L29_car_B", "obj_Dpink_locked29_L", "L29_car_DP",
              "obj_OB_locked29_L", "L29_car_OB"},
             {"L29_car_red", "obj_Gry_locked28_D", "L29_car_Gry", "L29_car_OR",
              "obj_Pin_locked29_T", "L29_car_pink"}},
            {{"obj_W_locked29_R", "L29_car_W"}, {"obj_B_locked29_R", "L29_car_B"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            ".5...........",
            "712.....34..6",
            "...........89",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
