#include "levels/table_terms.h"

namespace levels {

// Red waits behind OR, y and pink in the top lane, and pink, going down, on
// W and OB under it. OB stands clear; OR's and y's locked forms are inert
// and stand clear too.
extern const LevelTable kLevel09{
    .level = 9,
    .cars =
        {
            {"W", "L9_car_W_moved", 37, "", none, "L9_car_W", L, no, no, "obj_smoke02", noLeave},
            {"OB", "L9_car_OB_moved", 40, "obj_OB_locked09_R", active, "L9_car_OB", R, yes, no,
             "obj_smoke", delayed},
            {"OR", "L9_car_OR_moved", 7, "obj_OR_locked09_T", inert, "L9_car_OR", U, yes, no, "",
             noLeave},
            {"y", "L9_car_y_moved", 7, "obj_car_y_locked09_T", inert, "L9_car_y", U, no, no, "",
             noLeave},
            {"pink", "L9_car_pink_moved", 10, "obj_Pin_locked09_D", active, "L9_car_pink", D, no,
             yes, "", immediate},
            {"red", "L9_car_red_moved", 37, "obj_red_locked09_L", active, "L9_car_red", L, yes, no,
             "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"obj_OR_locked09_T", "L9_car_OR", "obj_car_y_locked09_T", "L9_car_y",
              "obj_Pin_locked09_D", "L9_car_pink"},
             {"L9_car_W", "obj_OB_locked09_R", "L9_car_OB", "obj_red_locked09_L", "L9_car_red"}},
        },
    .layout =
        {
            ".............",
            "..543......6.",
            ".............",
            "..1..........",
            "..2..........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
