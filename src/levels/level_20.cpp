#include "levels/table_terms.h"

namespace levels {

// The four down-going cars go first, from the bottom of one column up: y, G,
// pink, OB. W waits on y, red on G, OR on pink and B on OB, each in its lane.
extern const LevelTable kLevel20{
    .level = 20,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"y", "L20_car_y_moved", 9, "", none, "L20_car_y", D, no, no, "", noLeave},
            {"G", "L20_car_G_moved", 9, "obj_G_locked20_D", inert, "L20_car_G", D, yes, no, "",
             noLeave},
            {"pink", "L20_car_pink_moved", 9, "obj_Pin_locked20_D", inert, "L20_car_pink", D, no,
             no, "", noLeave},
            {"OB", "L20_car_OB_moved", 9, "obj_OB_locked20_D", inert, "L20_car_OB", D, no, no, "",
             noLeave},
            {"OR", "L20_car_OR_moved", 40, "obj_OR_locked20_R", active, "L20_car_OR", R, yes, yes,
             "obj_smoke", delayed},
            {"red", "L20_car_red_moved", 37, "obj_red_locked20_L", active, "L20_car_red", L, no, no,
             "obj_smoke02", delayed},
            {"B", "L20_car_B_moved", 40, "obj_B_locked20_R", active, "L20_car_B", R, yes, yes,
             "obj_smoke", immediate},
            {"W", "L20_car_W_moved", 37, "obj_W_locked20_L", active, "L20_car_W", L, no, no, "",
             immediate},
        },
    .crashLists =
        {
            {{"L20_car_y", "obj_G_locked20_D", "L20_car_G", "obj_Pin_locked20_D", "L20_car_pink",
              "obj_OB_locked20_D", "L20_car_OB"},
             {"obj_OR_locked20_R", "L20_car_OR", "obj_red_locked20_L", "L20_car_red",
              "obj_B_locked20_R", "L20_car_B", "obj_W_locked20_L", "L20_car_W"}},
        },
    .layout =
        {
            ".............",
            "..7...4......",
            "..5...3......",
            "......2....6.",
            "......1....8.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
