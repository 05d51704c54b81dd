#include "levels/table_terms.h"

namespace levels {

// Pink, first, stands on a clear way, and so do B, G and y. Gry waits on G in
// its lane, W on Gry over it, red on OR in its lane and OB on red under it;
// DP's lane runs into B, W and OB.
extern const LevelTable kLevel26{
    .level = 26,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L26_car_pink_moved", 37, "", none, "L26_car_pink", L, no, no, "obj_smoke02",
             noLeave},
            {"B", "L26_car_B_moved", 9, "obj_B_locked26_D", inert, "L26_car_B", D, yes, no, "",
             noLeave},
            {"G", "L26_car_G_moved", 20, "obj_G_locked26_R", active, "L26_car_G", R, no, no,
             "obj_smoke", delayed},
            {"y", "L26_car_y_moved", 40, "obj_car_y_locked26_R", active, "L26_car_y", R, no, no, "",
             delayed},
            {"Gry", "L26_car_Gry_moved", 22, "obj_Gry_locked26_R", active, "L26_car_Gry", R, yes,
             yes, "obj_smoke", delayed},
            {"W", "L26_car_W_moved", 7, "obj_W_locked26_T", inert, "L26_car_W", U, no, no, "",
             noLeave},
            {"OR", "L26_car_OR_moved", 9, "obj_OR_locked26_D", inert, "L26_car_OR", D, no, no, "",
             noLeave},
            {"red", "L26_car_red_moved", 20, "obj_red_locked26_R", active, "L26_car_red", R, yes,
             yes, "obj_smoke", delayed},
            {"OB", "L26_car_OB_moved", 9, "obj_OB_locked26_D", inert, "L26_car_OB", D, no, no, "",
             noLeave},
            {"DP", "L26_car_DP_moved", 22, "obj_Dpink_locked26_R", active, "L26_car_DP", R, yes,
             yes, "obj_smoke", immediate},
        },
    .crashLists =
        {
            {{"obj_B_locked26_D", "L26_car_B", "obj_W_locked26_T", "L26_car_W", "obj_OR_locked26_D",
              "L26_car_OR", "obj_OB_locked26_D", "L26_car_OB"},
             {"L26_car_pink", "obj_car_y_locked26_R", "L26_car_y", "obj_Gry_locked26_R",
              "L26_car_Gry", "obj_Dpink_locked26_R", "L26_car_DP"}},
            {{"obj_B_locked26_D", "L26_car_B", "obj_Gry_locked26_R", "L26_car_Gry",
              "obj_W_locked26_T", "L26_car_W", "obj_OR_locked26_D", "L26_car_OR",
              "obj_OB_locked26_D", "L26_car_OB"},
             {"obj_G_locked26_R", "L26_car_G"}},
            {{"obj_B_locked26_D", "L26_car_B", "obj_W_locked26_T", "L26_car_W", "obj_OR_locked26_D",
              "L26_car_OR", "obj_OB_locked26_D", "L26_car_OB", "obj_Dpink_locked26_R",
              "L26_car_DP"},
             {"obj_red_locked26_R", "L26_car_red"}},
        },
    .failScreenBeforeCrashSound = true,
    .layout =
        {
            "..53.........",
            "...........1.",
            ".4...........",
            "026..9.......",
            ".....87......",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
