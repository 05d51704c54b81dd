#include "levels/table_terms.h"

namespace levels {

// Red has an open lane; G stands over red, OR waits in G's lane, y under OR
// (W queued behind it), OB waits in y's lane, pink over OB, B in W's lane.
extern const LevelTable kLevel18{
    .level = 18,
    .cars =
        {
            {"red", "L18_car_red_moved", 37, "", none, "L18_car_red", L, no, no, "obj_smoke02",
             noLeave},
            {"G", "L18_car_G_moved", 9, "obj_G_locked18_D", inert, "L18_car_G", D, yes, no, "",
             noLeave},
            {"OR", "L18_car_OR_moved", 37, "obj_OR_locked18_L", active, "L18_car_OR", L, no, no,
             "obj_smoke02", delayed},
            {"y", "L18_car_y_moved", 7, "obj_car_y_locked18_T", inert, "L18_car_y", U, yes, no, "",
             noLeave},
            {"OB", "L18_car_OB_moved", 40, "obj_OB_locked18_R", active, "L18_car_OB", R, no, no, "",
             delayed},
            {"pink", "L18_car_pink_moved", 9, "obj_Pin_locked18_D", inert, "L18_car_pink", D, no,
             no, "", noLeave},
            {"W", "L18_car_W_moved", 7, "obj_W_locked18_T", inert, "L18_car_W", U, yes, no, "",
             noLeave},
            {"B", "L18_car_B_moved", 37, "obj_B_locked18_L", active, "L18_car_B", L, no, no,
             "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"obj_G_locked18_D", "L18_car_G", "obj_car_y_locked18_T", "L18_car_y",
              "obj_Pin_locked18_D", "L18_car_pink", "obj_W_locked18_T", "L18_car_W"},
             {"L18_car_red", "obj_OR_locked18_L", "L18_car_OR", "obj_OB_locked18_R", "L18_car_OB",
              "obj_B_locked18_L", "L18_car_B"}},
        },
    .layout =
        {
            ".............",
            "..6..........",
            "......2....3.",
            "......1......",
            "..5........4.",
            "...........78",
            ".............",
            ".............",
        },
};

}  // namespace levels
