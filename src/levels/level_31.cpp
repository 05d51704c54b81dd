#include "levels/table_terms.h"

namespace levels {

// Pink, first, y, W and Gry stand on clear ways. OR's lane runs into y and
// red's into Gry (which lists red); DP waits under Gry, G over red, and B,
// the final car, over pink, OR, W and G in their column.
extern const LevelTable kLevel31{
    .level = 31,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L31_car_pink_moved", 37, "", none, "L31_car_pink", L, yes, no, "obj_smoke02",
             noLeave},
            {"y", "L31_car_y_moved", 6, "obj_car_y_locked31_T", active, "L31_car_y", U, yes, yes,
             "", delayed},
            {"OR", "L31_car_OR_moved", 37, "obj_OR_locked31_L", active, "L31_car_OR", L, yes, yes,
             "obj_smoke02", delayed},
            {"W", "L31_car_W_moved", 37, "obj_W_locked31_L", inert, "L31_car_W", L, yes, no,
             "obj_smoke02", noLeave},
            {"Gry", "L31_car_Gry_moved", 20, "obj_Gry_locked31_R", active, "L31_car_Gry", R, yes,
             yes, "obj_smoke02", delayed},
            {"red", "L31_car_red_moved", 22, "obj_red_locked31_R", active, "L31_car_red", R, no, no,
             "", delayed},
            {"DP", "L31_car_DP_moved", 6, "obj_Dpink_locked31_T", inert, "L31_car_DP", U, yes, no,
             "", noLeave},
            {"G", "L31_car_G_moved", 9, "obj_G_locked31_D", active, "L31_car_G", D, no, no, "",
             delayed},
            {"B", "L31_car_B_moved", 9, "obj_B_locked31_D", active, "L31_car_B", D, yes, yes, "",
             delayed},
        },
    // The lists name their holder's own car too; a car never meets itself.
    .crashLists =
        {
            {{"obj_car_y_locked31_T", "L31_car_y", "obj_Dpink_locked31_T", "L31_car_DP",
              "obj_G_locked31_D", "L31_car_G", "obj_B_locked31_D", "L31_car_B"},
             {"L31_car_pink", "obj_car_y_locked31_T", "L31_car_y", "obj_OR_locked31_L",
              "L31_car_OR", "L31_car_W", "obj_red_locked31_R", "L31_car_red", "L31_car_DP",
              "obj_G_locked31_D", "L31_car_G", "obj_B_locked31_D", "L31_car_B"}},
            {{"obj_car_y_locked31_T", "L31_car_y", "obj_red_locked31_R", "L31_car_red",
              "obj_Dpink_locked31_T", "L31_car_DP", "obj_G_locked31_D", "L31_car_G",
              "obj_B_locked31_D", "L31_car_B"},
             {"obj_Gry_locked31_R", "L31_car_Gry"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            "...9.........",
            "...1.........",
            "..23.........",
            "...4.........",
            "...8.........",
            "...65........",
            "....7........",
            ".............",
        },
};

}  // namespace levels
