#include "levels/table_terms.h"

namespace levels {

// y stands in OB's lane, so OB waits for it, and W, going up, waits under
// red, OB and pink in one column. Red and pink stand clear.
extern const LevelTable kLevel08{
    .level = 8,
    .cars =
        {
            {"y", "L8_car_y_moved", 9, "", none, "L8_car_y", D, no, no, "", noLeave},
            {"red", "L8_car_red_moved", 37, "obj_red_locked08_L", active, "L8_car_red", L, no, no,
             "obj_smoke02", delayed},
            {"OB", "L8_car_OB_moved", 37, "obj_OB_locked08_L", active, "L8_car_OB", L, no, yes, "",
             delayed},
            {"pink", "L8_car_pink_moved", 40, "obj_Pin_locked08_R", active, "L8_car_pink", R, yes,
             no, "obj_smoke", immediate},
            {"W", "L8_car_W_moved", 7, "obj_W_locked08_T", active, "L8_car_W", U, yes, yes, "",
             immediate},
        },
    .crashLists =
        {
            {{"L8_car_y", "obj_W_locked08_T", "L8_car_W"},
             {"obj_red_locked08_L", "L8_car_red", "obj_OB_locked08_L", "L8_car_OB",
              "obj_Pin_locked08_R", "L8_car_pink"}},
        },
    .layout =
        {
            ".............",
            "...........4.",
            "..........13.",
            "...........2.",
            "...........5.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
