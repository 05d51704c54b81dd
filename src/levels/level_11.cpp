#include "levels/table_terms.h"

namespace levels {

// Red waits under B, W behind red and y in their lane, and OB behind pink's
// inert form. y and OR stand clear.
extern const LevelTable kLevel11{
    .level = 11,
    .cars =
        {
            {"B", "L11_car_B_moved", 40, "", none, "L11_car_B", R, no, no, "obj_smoke", noLeave},
            {"red", "L11_car_red_moved", 7, "obj_red_locked11_T", active, "L11_car_red", U, yes,
             yes, "", delayed},
            {"y", "L11_car_y_moved", 9, "obj_car_y_locked11_D", active, "L11_car_y", D, no, no, "",
             delayed},
            {"pink", "L11_car_pink_moved", 7, "obj_Pin_locked11_T", inert, "L11_car_pink", U, no,
             no, "", noLeave},
            {"W", "L11_car_W_moved", 37, "obj_W_locked11_L", active, "L11_car_W", L, yes, yes,
             "obj_smoke02", delayed},
            {"OB", "L11_car_OB_moved", 37, "obj_OB_locked11_L", active, "L11_car_OB", L, no, no, "",
             immediate},
            {"OR", "L11_car_OR_moved", 37, "obj_OR_locked11_L", active, "L11_car_OR", L, yes, yes,
             "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"obj_red_locked11_T", "L11_car_red", "obj_car_y_locked11_D", "L11_car_y",
              "obj_Pin_locked11_T", "L11_car_pink"},
             {"L11_car_B", "obj_W_locked11_L", "L11_car_W", "obj_OB_locked11_L", "L11_car_OB",
              "obj_OR_locked11_L", "L11_car_OR"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "..1..........",
            ".32........5.",
            "..........46.",
            "...........7.",
            ".............",
        },
};

}  // namespace levels
