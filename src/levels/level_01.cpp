#include "levels/table_terms.h"

namespace levels {

// Two cars and no crash lists: yellow can only fail by leaving out of turn.
// Both free forms also remove the settled hint. Red and yellow leave in
// opposite directions in lanes of their own, below the hint: neither can wait
// on the other without one driving through the other.
extern const LevelTable kLevel01{
    .level = 1,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "obj_car_red_moved", 40, "", none, "obj_car_red", R, no, no, "obj_smoke",
             noLeave},
            {"yellow", "obj_car_y_moved", 37, "obj_car_y_locked01_L", active, "obj_car_yellow", L,
             yes, no, "", immediate},
        },
    .crashLists = {},
    .hintRemoval = {"obj_car_red", "obj_car_yellow"},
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
