#include "levels/table_terms.h"

namespace levels {

// red, first, stands right in front of OB and goes down an empty column;
// OB waits on it to leave left. pink leaves left and B right, each along a
// lane of its own: their locked forms are inert, so standing clear they
// cannot be sent off early.
extern const LevelTable kLevel46{
    .level = 46,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L46_car_red_moved", 9, "", none, "L46_car_red", D, no, no, "", noLeave},
            {"pink", "L46_car_pink_moved", 37, "obj_Pin_locked46_L", inert, "L46_car_pink", L, yes,
             no, "obj_smoke02", noLeave},
            {"OB", "L46_car_OB_moved", 37, "obj_OB_locked46_L", inert, "L46_car_OB", L, yes, no,
             "obj_smoke02", noLeave},
            {"B", "L46_car_B_moved", 40, "obj_B_locked46_R", inert, "L46_car_B", R, yes, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_Pin_locked46_L", "L46_car_pink", "obj_OB_locked46_L", "L46_car_OB",
              "obj_B_locked46_R", "L46_car_B"},
             {"L46_car_red"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "..........13.",
            "...........2.",
            "..4..........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
