#include "levels/table_terms.h"

namespace levels {

// W, first, has an open lane. OR waits on B and OB on red; G waits on pink,
// which waits on OR and OB above it; DP waits on y, which waits on G, W and B.
extern const LevelTable kLevel21{
    .level = 21,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"W", "L21_car_W_moved", 40, "", none, "L21_car_W", R, no, no, "obj_smoke", noLeave},
            {"B", "L21_car_B_moved", 7, "obj_B_locked21_T", inert, "L21_car_B", U, yes, no, "",
             noLeave},
            {"red", "L21_car_red_moved", 9, "obj_red_locked21_D", inert, "L21_car_red", D, no, no,
             "", noLeave},
            {"OR", "L21_car_OR_moved", 18, "obj_OR_locked21_L", active, "L21_car_OR", L, no, no, "",
             delayed},
            {"OB", "L21_car_OB_moved", 37, "obj_OB_locked21_L", active, "L21_car_OB", L, yes, yes,
             "obj_smoke02", delayed},
            {"pink", "L21_car_pink_moved", 7, "obj_Pin_locked21_T", inert, "L21_car_pink", U, no,
             no, "", noLeave},
            {"G", "L21_car_G_moved", 40, "obj_G_locked21_R", active, "L21_car_G", R, no, no,
             "obj_smoke", delayed},
            {"y", "L21_car_y_moved", 7, "obj_car_y_locked21_T", inert, "L21_car_y", U, yes, no, "",
             noLeave},
            {"DP", "L21_car_DP_moved", 20, "obj_Dpink_locked21_L", active, "L21_car_DP", L, yes,
             yes, "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"obj_B_locked21_T", "L21_car_B", "obj_red_locked21_D", "L21_car_red",
              "obj_Pin_locked21_T", "L21_car_pink", "obj_car_y_locked21_T", "L21_car_y"},
             {"L21_car_W", "obj_OB_locked21_L", "L21_car_OB", "obj_G_locked21_R", "L21_car_G",
              "obj_Dpink_locked21_L", "L21_car_DP"}},
            {{"obj_B_locked21_T", "L21_car_B", "obj_red_locked21_D", "L21_car_red",
              "obj_Pin_locked21_T", "L21_car_pink", "obj_car_y_locked21_T", "L21_car_y",
              "obj_Dpink_locked21_L", "L21_car_DP"},
             {"obj_OR_locked21_L", "L21_car_OR"}},
        },
    .layout =
        {
            ".............",
            "...........35",
            "..2.........4",
            "..1..........",
            "..7.........6",
            "..8.........9",
            ".............",
            ".............",
        },
};

}  // namespace levels
