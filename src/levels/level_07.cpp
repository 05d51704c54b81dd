#include "levels/table_terms.h"

namespace levels {

// One column on the right holds the jam: pink stands at its head, W and red
// wait under it, so both must wait for pink. OB waits behind W's lane and y
// behind red's, so W and red must go before the last two.
extern const LevelTable kLevel07{
    .level = 7,
    .cars =
        {
            {"pink", "L7_car_pink_moved", 37, "", none, "L7_car_pink", L, no, no, "obj_smoke02",
             noLeave},
            {"W", "L7_car_W_moved", 7, "obj_W_locked07_T", active, "L7_car_W", U, no, no, "",
             delayed},
            {"red", "L7_car_red_moved", 7, "obj_red_locked07_T", inert, "L7_car_red", U, yes, no,
             "", noLeave},
            {"OB", "L7_car_OB_moved", 40, "obj_OB_locked07_R", active, "L7_car_OB", R, no, no,
             "obj_smoke", immediate},
            {"y", "L7_car_y_moved", 37, "obj_car_y_locked07_L", active, "L7_car_y", L, no, no, "",
             immediate},
        },
    .crashLists =
        {
            {{"obj_W_locked07_T", "L7_car_W", "obj_red_locked07_T", "L7_car_red"},
             {"L7_car_pink", "obj_OB_locked07_R", "L7_car_OB", "obj_car_y_locked07_L", "L7_car_y"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "...........1.",
            "..4........2.",
            "...........35",
            ".............",
            ".............",
        },
};

}  // namespace levels
