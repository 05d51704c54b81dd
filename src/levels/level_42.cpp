#include "levels/table_terms.h"

namespace levels {

// pink, first, stands right in front of W and goes down an empty column; W
// waits on it to leave left. OR leaves right along a lane of its own, G
// left along another with OB behind it, waiting on G. The horizontal cars'
// locked forms are inert, so one that stands clear cannot be sent off early.
extern const LevelTable kLevel42{
    .level = 42,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L42_car_pink_moved", 9, "", none, "L42_car_pink", D, no, no, "", noLeave},
            {"W", "L42_car_W_moved", 37, "obj_W_locked42_L", inert, "L42_car_W", L, yes, no,
             "obj_smoke02", noLeave},
            {"OR", "L42_car_OR_moved", 40, "obj_OR_locked42_R", inert, "L42_car_OR", R, yes, no,
             "obj_smoke02", noLeave},
            {"G", "L42_car_G_moved", 37, "obj_G_locked42_L", inert, "L42_car_G", L, no, no, "",
             noLeave},
            {"OB", "L42_car_OB_moved", 37, "obj_OB_locked42_L", inert, "L42_car_OB", L, yes, no,
             "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_W_locked42_L", "L42_car_W", "obj_OR_locked42_R", "L42_car_OR",
              "obj_G_locked42_L", "L42_car_G", "obj_OB_locked42_L", "L42_car_OB"},
             {"L42_car_pink"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "..3..........",
            "..........12.",
            "...........45",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
