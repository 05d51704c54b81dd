#include "levels/table_terms.h"

namespace levels {

// G, first, stands over red and red over W in one column: red waits on G and
// W on red. y waits on red, DP (behind y in its lane) on y, pink (going down)
// on y, OR on W, B on pink and OB (going down) on B.
extern const LevelTable kLevel23{
    .level = 23,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"G", "L23_car_G_moved", 37, "", none, "L23_car_G", L, no, no, "obj_smoke02", noLeave},
            {"red", "L23_car_red_moved", 7, "obj_red_locked23_T", inert, "L23_car_red", U, no, no,
             "", noLeave},
            {"y", "L23_car_y_moved", 20, "obj_car_y_locked23_R", active, "L23_car_y", R, yes, yes,
             "obj_smoke", delayed},
            {"pink", "L23_car_pink_moved", 9, "obj_Pin_locked23_D", inert, "L23_car_pink", D, no,
             no, "", noLeave},
            {"W", "L23_car_W_moved", 7, "obj_W_locked23_T", inert, "L23_car_W", U, no, no, "",
             noLeave},
            {"DP", "L23_car_DP_moved", 22, "obj_Dpink_locked23_R", active, "L23_car_DP", R, yes,
             yes, "", delayed},
            {"OR", "L23_car_OR_moved", 37, "obj_OR_locked23_L", active, "L23_car_OR", L, no, no,
             "obj_smoke02", delayed},
            {"B", "L23_car_B_moved", 40, "obj_B_locked23_R", active, "L23_car_B", R, yes, yes,
             "obj_smoke", immediate},
            {"OB", "L23_car_OB_moved", 7, "obj_OB_locked23_D", inert, "L23_car_OB", D, no, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_red_locked23_T", "L23_car_red", "obj_Pin_locked23_D", "L23_car_pink",
              "obj_W_locked23_T", "L23_car_W", "obj_OB_locked23_D", "L23_car_OB"},
             {"L23_car_G", "obj_Dpink_locked23_R", "L23_car_DP", "obj_OR_locked23_L", "L23_car_OR",
              "obj_B_locked23_R", "L23_car_B"}},
            {{"obj_red_locked23_T", "L23_car_red", "obj_Pin_locked23_D", "L23_car_pink",
              "obj_W_locked23_T", "L23_car_W", "obj_Dpink_locked23_R", "L23_car_DP",
              "obj_OB_locked23_D", "L23_car_OB"},
             {"obj_car_y_locked23_R", "L23_car_y"}},
        },
    .layout =
        {
            ".............",
            "..9..........",
            "..8.......4..",
            "...........1.",
            "6.........32.",
            "...........57",
            ".............",
            ".............",
        },
};

}  // namespace levels
