#include "levels/table_terms.h"

namespace levels {

// B goes down first and frees OB's lane; G's lane is open from the start
// (red queued behind it); pink stands under G, y waits in pink's lane, and W,
// then OR, under y.
extern const LevelTable kLevel19{
    .level = 19,
    .cars =
        {
            {"B", "L19_car_B_moved", 9, "", none, "L19_car_B", D, no, no, "", noLeave},
            {"OB", "L19_car_OB_moved", 37, "obj_OB_locked19_L", active, "L19_car_OB", L, no, no,
             "obj_smoke02", delayed},
            {"G", "L19_car_G_moved", 40, "obj_G_locked19_R", active, "L19_car_G", R, yes, yes, "",
             delayed},
            {"pink", "L19_car_pink_moved", 7, "obj_Pin_locked19_T", inert, "L19_car_pink", U, no,
             no, "", noLeave},
            {"red", "L19_car_red_moved", 40, "obj_red_locked19_R", inert, "L19_car_red", R, no, no,
             "obj_smoke", noLeave},
            {"y", "L19_car_y_moved", 37, "obj_car_y_locked19_L", inert, "L19_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"W", "L19_car_W_moved", 7, "obj_W_locked19_T", inert, "L19_car_W", U, yes, no, "",
             noLeave},
            {"OR", "L19_car_OR_moved", 7, "obj_OR_locked19_T", inert, "L19_car_OR", U, yes, no, "",
             noLeave},
        },
    // Red's and y's locked forms are inert and hold no list; their free forms
    // hold the level's list.
    .crashLists =
        {
            {{"L19_car_B", "obj_Pin_locked19_T", "L19_car_pink", "obj_W_locked19_T", "L19_car_W",
              "obj_OR_locked19_T", "L19_car_OR"},
             {"obj_OB_locked19_L", "L19_car_OB", "obj_G_locked19_R", "L19_car_G", "L19_car_red",
              "L19_car_y"}},
        },
    // B is the only earlier car that could block OB and G, which leave in
    // opposite directions: waiting on it from either side of one lane, OB
    // would drive through G. So only OB waits on B, and G stands clear (a tap
    // on it before its turn still fails). B parks high enough to still be
    // leaving when OB parks.
    .layout =
        {
            ".............",
            ".............",
            ".53..........",
            ".1.........2.",
            "..4........6.",
            "...........7.",
            "...........8.",
            ".............",
        },
};

}  // namespace levels
