#include "levels/table_terms.h"

namespace levels {

// One lane: y with OB behind it wait on red, standing in front of them,
// to leave left once red has gone down.
extern const LevelTable kLevel49{
    .level = 49,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L49_car_red_moved", 9, "", none, "L49_car_red", D, no, no, "", noLeave},
            {"y", "L49_car_y_moved", 37, "obj_car_y_locked49_L", inert, "L49_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"OB", "L49_car_OB_moved", 37, "obj_OB_locked49_L", inert, "L49_car_OB", L, yes, no,
             "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_car_y_locked49_L", "L49_car_y", "obj_OB_locked49_L", "L49_car_OB"},
             {"L49_car_red"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "..........123",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
