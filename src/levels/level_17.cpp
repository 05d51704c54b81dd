#include "levels/table_terms.h"

namespace levels {

// W has an open lane; pink stands under W; y waits in pink's lane, red over y,
// B in red's lane, OB over B, OR in OB's lane, and G under OR.
extern const LevelTable kLevel17{
    .level = 17,
    .cars =
        {
            {"W", "L17_car_W_moved", 40, "", none, "L17_car_W", R, yes, no, "obj_smoke", noLeave},
            {"pink", "L17_car_pink_moved", 7, "obj_Pin_locked17_T", inert, "L17_car_pink", U, no,
             no, "", noLeave},
            {"y", "L17_car_y_moved", 37, "obj_car_y_locked17_L", active, "L17_car_y", L, yes, yes,
             "", delayed},
            {"red", "L17_car_red_moved", 9, "obj_red_locked17_D", inert, "L17_car_red", D, no, no,
             "", noLeave},
            {"B", "L17_car_B_moved", 37, "obj_B_locked17_L", active, "L17_car_B", L, no, no,
             "obj_smoke02", delayed},
            {"OB", "L17_car_OB_moved", 9, "obj_OB_locked17_D", inert, "L17_car_OB", D, yes, no, "",
             noLeave},
            {"OR", "L17_car_OR_moved", 40, "obj_OR_locked17_R", active, "L17_car_OR", R, no, no,
             "obj_smoke", immediate},
            {"G", "L17_car_G_moved", 7, "obj_G_locked17_T", active, "L17_car_G", U, yes, yes, "",
             immediate},
        },
    .crashLists =
        {
            {{"obj_Pin_locked17_T", "L17_car_pink", "obj_red_locked17_D", "L17_car_red",
              "obj_OB_locked17_D", "L17_car_OB", "obj_G_locked17_T", "L17_car_G"},
             {"L17_car_W", "obj_car_y_locked17_L", "L17_car_y", "obj_B_locked17_L", "L17_car_B",
              "obj_OR_locked17_R", "L17_car_OR"}},
        },
    .layout =
        {
            ".............",
            "..........7.6",
            "...........45",
            "..1..........",
            "..2........3.",
            "..........8..",
            ".............",
            ".............",
        },
};

}  // namespace levels
