#include "levels/table_terms.h"

namespace levels {

// Pink waits behind W, red above OR, and OB behind red and y in their lane.
// OR and y stand clear.
extern const LevelTable kLevel10{
    .level = 10,
    .cars =
        {
            {"W", "L10_car_W_moved", 9, "", none, "L10_car_W", D, yes, no, "", noLeave},
            {"OR", "L10_car_OR_moved", 37, "obj_OR_locked10_L", active, "L10_car_OR", L, no, yes,
             "obj_smoke02", delayed},
            {"red", "L10_car_red_moved", 9, "obj_red_locked10_D", active, "L10_car_red", D, yes, no,
             "", delayed},
            {"y", "L10_car_y_moved", 7, "obj_car_y_locked10_T", active, "L10_car_y", U, yes, no, "",
             delayed},
            {"OB", "L10_car_OB_moved", 37, "obj_OB_locked10_L", active, "L10_car_OB", L, yes, yes,
             "obj_smoke02", immediate},
            {"pink", "L10_car_pink_moved", 40, "obj_Pin_locked10_R", active, "L10_car_pink", R, yes,
             no, "", immediate},
        },
    .crashLists =
        {
            {{"obj_OR_locked10_L", "L10_car_OR", "obj_OB_locked10_L", "L10_car_OB",
              "obj_Pin_locked10_R", "L10_car_pink"},
             {"L10_car_W", "obj_red_locked10_D", "L10_car_red", "obj_car_y_locked10_T",
              "L10_car_y"}},
        },
    .layout =
        {
            ".............",
            "..61.........",
            "..........435",
            "...........2.",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
