#include "levels/table_terms.h"

namespace levels {

// Each car waits on the one before it: pink under G, y behind pink, W above
// y, red behind W, B under red and OR behind B.
extern const LevelTable kLevel13{
    .level = 13,
    .cars =
        {
            {"G", "L13_car_G_moved", 40, "", none, "L13_car_G", R, no, no, "", noLeave},
            {"pink", "L13_car_pink_moved", 7, "obj_Pin_locked13_T", inert, "L13_car_pink", U, yes,
             no, "", noLeave},
            {"y", "L13_car_y_moved", 40, "obj_car_y_locked13_R", active, "L13_car_y", R, no, no,
             "obj_smoke", delayed},
            {"W", "L13_car_W_moved", 9, "obj_W_locked13_D", inert, "L13_car_W", D, no, no, "",
             noLeave},
            {"red", "L13_car_red_moved", 37, "obj_red_locked13_L", active, "L13_car_red", L, yes,
             yes, "obj_smoke02", quitRoom13},
            {"B", "L13_car_B_moved", 7, "obj_B_locked13_T", inert, "L13_car_B", U, no, no, "",
             noLeave},
            {"OR", "L13_car_OR_moved", 40, "obj_OR_locked13_R", active, "L13_car_OR", R, yes, yes,
             "", immediate},
        },
    .crashLists =
        {
            {{"obj_Pin_locked13_T", "L13_car_pink", "obj_W_locked13_D", "L13_car_W",
              "obj_B_locked13_T", "L13_car_B"},
             {"L13_car_G", "obj_car_y_locked13_R", "L13_car_y", "obj_red_locked13_L", "L13_car_red",
              "obj_OR_locked13_R", "L13_car_OR"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".4.........5.",
            "..1..........",
            ".32..........",
            "..7........6.",
            ".............",
            ".............",
        },
};

}  // namespace levels
