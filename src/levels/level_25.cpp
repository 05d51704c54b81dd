#include "levels/table_terms.h"

namespace levels {

// Red, first, and G, pink, y and W stand clear. DP waits on y and Gry on G,
// in their lanes; OR, B and OB, going up, queue in the last column below DP
// and Gry.
extern const LevelTable kLevel25{
    .level = 25,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L25_car_red_moved", 37, "", none, "L25_car_red", L, no, no, "", noLeave},
            {"G", "L25_car_G_moved", 18, "obj_G_locked25_L", inert, "L25_car_G", L, yes, no,
             "obj_smoke02", noLeave},
            {"pink", "L25_car_pink_moved", 40, "obj_Pin_locked25_R", active, "L25_car_pink", R, no,
             no, "", delayed},
            {"y", "L25_car_y_moved", 18, "obj_car_y_locked25_L", active, "L25_car_y", L, yes, yes,
             "obj_smoke02", delayed},
            {"DP", "L25_car_DP_moved", 20, "obj_Dpink_locked25_L", active, "L25_car_DP", L, no, no,
             "obj_smoke02", delayed},
            {"Gry", "L25_car_Gry_moved", 20, "obj_Gry_locked25_L", active, "L25_car_Gry", L, yes,
             yes, "obj_smoke02", delayed},
            {"W", "L25_car_W_moved", 9, "obj_W_locked25_D", inert, "L25_car_W", D, no, no, "",
             noLeave},
            {"OR", "L25_car_OR_moved", 7, "obj_OR_locked25_T", inert, "L25_car_OR", U, yes, no, "",
             noLeave},
            {"B", "L25_car_B_moved", 7, "obj_B_locked25_T", inert, "L25_car_B", U, no, no, "",
             noLeave},
            {"OB", "L25_car_OB_moved", 7, "obj_OB_locked25_T", inert, "L25_car_OB", U, yes, no, "",
             noLeave},
        },
    // Gry's locked form lists G's two forms besides the first list; its
    // free form holds the first list only.
    .crashLists =
        {
            {{"obj_W_locked25_D", "L25_car_W", "obj_OR_locked25_T", "L25_car_OR",
              "obj_B_locked25_T", "L25_car_B", "obj_OB_locked25_T", "L25_car_OB"},
             {"L25_car_red", "L25_car_G", "obj_Pin_locked25_R", "L25_car_pink",
              "obj_Dpink_locked25_L", "L25_car_DP", "L25_car_Gry"}},
            {{"obj_Dpink_locked25_L", "L25_car_DP", "obj_W_locked25_D", "L25_car_W",
              "obj_OR_locked25_T", "L25_car_OR", "obj_B_locked25_T", "L25_car_B",
              "obj_OB_locked25_T", "L25_car_OB"},
             {"obj_car_y_locked25_L", "L25_car_y"}},
            {{"obj_G_locked25_L", "L25_car_G", "obj_W_locked25_D", "L25_car_W", "obj_OR_locked25_T",
              "L25_car_OR", "obj_B_locked25_T", "L25_car_B", "obj_OB_locked25_T", "L25_car_OB"},
             {"obj_Gry_locked25_L"}},
        },
    // G's crashes play no sound.
    .silent = {"L25_car_G"},
    .layout =
        {
            ".............",
            "..3..........",
            "...........26",
            "...........1.",
            "...........45",
            "...........78",
            "............9",
            "............0",
        },
};

}  // namespace levels
