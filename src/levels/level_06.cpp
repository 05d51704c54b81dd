#include "levels/table_terms.h"

namespace levels {

// Pink waits under W and y behind pink in its lane; red stands clear under
// y. y's free form holds no list: once y is released it crashes with nothing.
extern const LevelTable kLevel06{
    .level = 6,
    .cars =
        {
            {"W", "L6_car_W_moved", 40, "", none, "L6_car_W", R, no, no, "obj_smoke", noLeave},
            {"pink", "L6_car_pink_moved", 7, "obj_Pin_locked06_T", active, "L6_car_pink", U, no, no,
             "", delayed},
            {"y", "L6_car_y_moved", 37, "obj_car_y_locked06_L", active, "L6_car_y", L, yes, no,
             "obj_smoke02", immediate},
            {"red", "L6_car_red_moved", 9, "obj_red_locked06_D", active, "L6_car_red", D, no, no,
             "", immediate},
        },
    .crashLists =
        {
            {{"obj_Pin_locked06_T", "L6_car_pink", "obj_red_locked06_D", "L6_car_red"},
             {"L6_car_W", "obj_car_y_locked06_L"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "..1..........",
            "..2........3.",
            "...........4.",
            ".............",
            ".............",
        },
};

}  // namespace levels
