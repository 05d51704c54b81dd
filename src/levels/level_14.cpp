#include "levels/table_terms.h"

namespace levels {

// y waits on G and then on B, which stand in its lane, and pink on OB; OR
// and W stand clear of every car.
extern const LevelTable kLevel14{
    .level = 14,
    .cars =
        {
            {"G", "L14_car_G_moved", 9, "", none, "L14_car_G", D, no, no, "", noLeave},
            {"OR", "L14_car_OR_moved", 37, "obj_OR_locked14_L", active, "L14_car_OR", L, no, no,
             "obj_smoke02", delayed},
            {"OB", "L14_car_OB_moved", 9, "obj_OB_locked14_D", inert, "L14_car_OB", D, yes, no, "",
             noLeave},
            {"W", "L14_car_W_moved", 40, "obj_W_locked14_R", active, "L14_car_W", R, no, no,
             "obj_smoke", delayed},
            {"B", "L14_car_B_moved", 9, "obj_B_locked14_D", inert, "L14_car_B", D, no, no, "",
             noLeave},
            {"pink", "L14_car_pink_moved", 37, "obj_Pin_locked14_L", active, "L14_car_pink", L, yes,
             yes, "obj_smoke02", immediate},
            {"y", "L14_car_y_moved", 40, "obj_car_y_locked14_R", active, "L14_car_y", R, yes, yes,
             "", immediate},
        },
    .crashLists =
        {
            {{"L14_car_G", "obj_OB_locked14_D", "L14_car_OB", "obj_B_locked14_D", "L14_car_B"},
             {"obj_OR_locked14_L", "L14_car_OR", "obj_W_locked14_R", "L14_car_W",
              "obj_Pin_locked14_L", "L14_car_pink", "obj_car_y_locked14_R", "L14_car_y"}},
        },
    // G parks high enough to still be leaving when OR parks.
    .layout =
        {
            ".............",
            "..715........",
            "..4..........",
            "...........2.",
            "..........36.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
