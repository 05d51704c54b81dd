#include "levels/table_terms.h"

namespace levels {

// Pink stands under red and in y's lane: it must wait for red, and y for it.
extern const LevelTable kLevel03{
    .level = 3,
    .cars =
        {
            {"red", "L3_car_red_moved", 40, "", none, "L3_car_red", R, yes, no, "obj_smoke",
             noLeave},
            {"pink", "L3_C_pink_moved", 7, "obj_Pin_locked03_T", active, "L3_car_pink", U, no, no,
             "", immediate},
            {"y", "L3_car_y_moved", 37, "obj_car_y_locked03_L", inert, "L3_car_y", L, yes, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"L3_car_red", "obj_car_y_locked03_L", "L3_car_y"},
             {"obj_Pin_locked03_T", "L3_car_pink"}},
        },
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "..1..........",
            "..2........3.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
