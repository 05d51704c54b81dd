#include "levels/table_terms.h"

namespace levels {

// y holds the only list, and red waits above it. Pink leaves up, against
// red, so it cannot wait on red without one driving through the other: it
// stands clear.
extern const LevelTable kLevel04{
    .level = 4,
    .cars =
        {
            {"y", "L4_car_y_moved", 40, "", none, "L4_car_y", R, no, no, "obj_smoke", noLeave},
            {"red", "L4_car_red_moved", 10, "obj_red_locked04_D", active, "L4_car_red", D, yes, no,
             "", immediate},
            {"pink", "L4_C_pink_moved", 7, "obj_Pin_locked04_T", active, "L4_car_pink", U, no, no,
             "", immediate},
        },
    .crashLists =
        {
            {{"obj_red_locked04_D", "L4_car_red", "obj_Pin_locked04_T", "L4_car_pink"},
             {"L4_car_y"}},
        },
    .layout =
        {
            ".............",
            ".............",
            "..23.........",
            "..1..........",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
