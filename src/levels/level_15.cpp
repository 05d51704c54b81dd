#include "levels/table_terms.h"

namespace levels {

// B waits on red and pink on y; OB, going down, waits on pink and then on W,
// and G on B and then on OR. y, going up, stands clear.
extern const LevelTable kLevel15{
    .level = 15,
    .cars =
        {
            {"red", "L15_car_red_moved", 7, "", none, "L15_car_red", U, yes, no, "", noLeave},
            {"y", "L15_car_y_moved", 7, "obj_car_y_locked15_T", active, "L15_car_y", U, no, no, "",
             delayed},
            {"pink", "L15_car_pink_moved", 40, "obj_Pin_locked15_R", active, "L15_car_pink", R, yes,
             yes, "obj_smoke", delayed},
            {"B", "L15_car_B_moved", 37, "obj_B_locked15_L", active, "L15_car_B", L, no, no, "",
             delayed},
            {"W", "L15_car_W_moved", 40, "obj_W_locked15_R", inert, "L15_car_W", R, yes, no,
             "obj_smoke", noLeave},
            {"OB", "L15_car_OB_moved", 9, "obj_OB_locked15_D", active, "L15_car_OB", D, no, no, "",
             delayed},
            {"OR", "L15_car_OR_moved", 37, "obj_OR_locked15_L", inert, "L15_car_OR", L, yes, no,
             "obj_smoke02", noLeave},
            {"G", "L15_car_G_moved", 9, "obj_G_locked15_D", active, "L15_car_G", D, no, no, "",
             immediate},
        },
    .crashLists =
        {
            {{"obj_Pin_locked15_R", "L15_car_pink", "obj_B_locked15_L", "L15_car_B",
              "obj_W_locked15_R", "L15_car_W", "obj_OR_locked15_L", "L15_car_OR"},
             {"L15_car_red", "obj_car_y_locked15_T", "L15_car_y", "obj_OB_locked15_D", "L15_car_OB",
              "obj_G_locked15_D", "L15_car_G"}},
        },
    .layout =
        {
            ".............",
            ".............",
            "...........8.",
            "..........14.",
            "..6........7.",
            "..32.........",
            "..5..........",
            ".............",
        },
};

}  // namespace levels
