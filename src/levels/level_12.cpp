#include "levels/table_terms.h"

namespace levels {

// y waits behind W's inert form, OB under pink and y, B above red and OR
// behind B. Red leaves against pink, the only car before it, so its lane is
// clear.
extern const LevelTable kLevel12{
    .level = 12,
    .cars =
        {
            {"pink", "L12_car_pink_moved", 37, "", none, "L12_car_pink", L, yes, no, "obj_smoke02",
             noLeave},
            {"red", "L12_car_red_moved", 40, "obj_red_locked12_R", active, "L12_car_red", R, yes,
             yes, "obj_smoke", delayed},
            {"W", "L12_car_W_moved", 7, "obj_W_locked12_T", inert, "L12_car_W", U, no, no, "",
             noLeave},
            {"y", "L12_car_y_moved", 37, "obj_car_y_locked12_L", active, "L12_car_y", L, no, no, "",
             delayed},
            {"B", "L12_car_B_moved", 9, "obj_B_locked12_D", active, "L12_car_B", D, yes, yes, "",
             delayed},
            {"OB", "L12_car_OB_moved", 7, "obj_OB_locked12_T", active, "L12_car_OB", U, no, no, "",
             immediate},
            {"OR", "L12_car_OR_moved", 40, "obj_OR_locked12_R", active, "L12_car_OR", R, yes, yes,
             "obj_smoke", immediate},
        },
    .crashLists =
        {
            {{"obj_W_locked12_T", "L12_car_W", "obj_B_locked12_D", "L12_car_B", "obj_OB_locked12_T",
              "L12_car_OB"},
             {"L12_car_pink", "obj_red_locked12_R", "L12_car_red", "obj_car_y_locked12_L",
              "L12_car_y", "obj_OR_locked12_R", "L12_car_OR"}},
        },
    .layout =
        {
            ".............",
            ".............",
            "..........34.",
            "...........1.",
            ".75........6.",
            "..2..........",
            ".............",
            ".............",
        },
};

}  // namespace levels
