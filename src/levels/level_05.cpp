#include "levels/table_terms.h"

namespace levels {

// Red waits under y and W behind red in its lane. Pink's locked form is
// inert, so it may stand clear: a tap on it does nothing.
extern const LevelTable kLevel05{
    .level = 5,
    .cars =
        {
            {"y", "L5_car_y_moved", 40, "", none, "L5_car_y", R, no, no, "obj_smoke", noLeave},
            {"red", "L5_car_red_moved", 7, "obj_red_locked05_T", active, "L5_car_red", U, no, no,
             "", delayed},
            {"W", "L5_W_red_moved", 40, "obj_W_locked05_R", active, "L5_car_W", R, yes, no, "",
             immediate},
            {"pink", "L5_C_pink_moved", 37, "obj_Pin_locked05_L", inert, "L5_car_pink", L, no, no,
             "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"L5_car_y", "obj_W_locked05_R", "L5_car_W", "obj_Pin_locked05_L", "L5_car_pink"},
             {"obj_red_locked05_T", "L5_car_red"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "..1..........",
            ".32..........",
            "...........4.",
            ".............",
            ".............",
        },
};

}  // namespace levels
