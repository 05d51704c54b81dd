#include "levels/table_terms.h"

namespace levels {

// G goes up first and frees W's lane; OR goes down and frees OB's; W stands
// over B, B waits in pink's lane, pink under y, and y in red's lane.
extern const LevelTable kLevel16{
    .level = 16,
    .cars =
        {
            {"G", "L16_car_G_moved", 7, "", none, "L16_car_G", U, yes, no, "", noLeave},
            {"OR", "L16_car_OR_moved", 9, "obj_OR_locked16_D", inert, "L16_car_OR", D, no, no, "",
             noLeave},
            {"OB", "L16_car_OB_moved", 40, "obj_OB_locked16_R", active, "L16_car_OB", R, no, no,
             "obj_smoke", delayed},
            {"W", "L16_car_W_moved", 37, "obj_W_locked16_L", active, "L16_car_W", L, yes, yes,
             "obj_smoke02", delayed},
            {"B", "L16_car_B_moved", 7, "obj_B_locked16_T", inert, "L16_car_B", U, yes, no, "",
             noLeave},
            {"pink", "L16_car_pink_moved", 37, "obj_Pin_locked16_L", active, "L16_car_pink", L, no,
             no, "", delayed},
            {"y", "L16_car_y_moved", 9, "obj_car_y_locked16_D", inert, "L16_car_y", D, yes, no, "",
             noLeave},
            {"red", "L16_car_red_moved", 37, "obj_red_locked16_L", active, "L16_car_red", L, no, no,
             "obj_smoke02", immediate},
        },
    .crashLists =
        {
            {{"L16_car_G", "obj_OR_locked16_D", "L16_car_OR", "obj_B_locked16_T", "L16_car_B",
              "obj_car_y_locked16_D", "L16_car_y"},
             {"obj_OB_locked16_R", "L16_car_OB", "obj_W_locked16_L", "L16_car_W",
              "obj_Pin_locked16_L", "L16_car_pink", "obj_red_locked16_L", "L16_car_red"}},
        },
    // OR has no earlier car that could block it: its column is simply clear.
    .layout =
        {
            ".............",
            ".............",
            "..32.........",
            "......14...78",
            ".......5...6.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
