#include "levels/table_terms.h"

namespace levels {

// Red and pink leave in opposite directions in lanes of their own: neither
// can wait on the other without one driving through the other.
extern const LevelTable kLevel02{
    .level = 2,
    .cars =
        {
            {"red", "L2_car_red_moved", 40, "", none, "L2_car_red", R, no, no, "", noLeave},
            {"pink", "L2_C_pink_moved", 37, "obj_Pin_locked02_L", active, "L2_car_pink", L, yes, no,
             "obj_smoke02", immediate},
        },
    .crashLists = {},
    .layout =
        {
            ".............",
            ".............",
            "...........2.",
            "..1..........",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
