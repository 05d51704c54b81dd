#include "levels/table_terms.h"

namespace levels {

// W, first, pink and DP stand on clear ways. OR waits over W and pink, Gry
// on OR in its lane, OB's lane runs into pink, y's into DP (which y lists),
// and red, the final car, waits under y.
extern const LevelTable kLevel32{
    .level = 32,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"W", "L32_car_W_moved", 37, "", none, "L32_car_W", L, yes, no, "obj_smoke02", noLeave},
            {"pink", "L32_car_pink_moved", 20, "obj_Pin_locked32_R", active, "L32_car_pink", R, no,
             no, "", delayed},
            {"OR", "L32_car_OR_moved", 9, "obj_OR_locked32_D", active, "L32_car_OR", D, yes, yes,
             "", delayed},
            {"Gry", "L32_car_Gry_moved", 37, "obj_Gry_locked32_L", active, "L32_car_Gry", L, yes,
             yes, "obj_smoke02", delayed},
            {"DP", "L32_car_DP_moved", 20, "obj_Dpink_locked32_R", active, "L32_car_DP", R, yes,
             yes, "", delayed},
            {"OB", "L32_car_OB_moved", 22, "obj_OB_locked32_R", inert, "L32_car_OB", R, yes, no,
             "obj_smoke", noLeave},
            {"y", "L32_car_y_moved", 22, "obj_car_y_locked32_R", active, "L32_car_y", R, yes, yes,
             "", delayed},
            {"red", "L32_car_red_moved", 7, "obj_red_locked32_T", inert, "L32_car_red", U, no, no,
             "", noLeave},
        },
    // OR's lists name OR itself; red's free form holds none.
    .crashLists =
        {
            {{"obj_OR_locked32_D", "L32_car_OR", "obj_red_locked32_T", "L32_car_red"},
             {"L32_car_W", "obj_OR_locked32_D", "L32_car_OR", "obj_Gry_locked32_L", "L32_car_Gry",
              "obj_Dpink_locked32_R", "L32_car_DP", "L32_car_OB"}},
            {{"obj_OR_locked32_D", "L32_car_OR", "obj_OB_locked32_R", "L32_car_OB",
              "obj_red_locked32_T", "L32_car_red"},
             {"obj_Pin_locked32_R", "L32_car_pink"}},
            {{"obj_OR_locked32_D", "L32_car_OR", "obj_Dpink_locked32_R", "L32_car_DP",
              "obj_red_locked32_T", "L32_car_red"},
             {"obj_car_y_locked32_R", "L32_car_y"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "..........75.",
            "...........34",
            "...........1.",
            "6..........2.",
            "..........8..",
            ".............",
            ".............",
        },
};

}  // namespace levels
