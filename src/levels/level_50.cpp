#include "levels/table_terms.h"

namespace levels {

// The last level: two cars queue in one lane to leave left, pink in front
// and DP behind it. Nothing lists anything, so nothing can fail.
extern const LevelTable kLevel50{
    .level = 50,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L50_car_pink_moved", 37, "", none, "L50_car_pink", L, yes, no, "obj_smoke02",
             noLeave},
            {"DP", "L50_car_DP_moved", 37, "obj_Dpink_locked50_L", inert, "L50_car_DP", L, yes, no,
             "obj_smoke02", noLeave},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            ".............",
            "...........12",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
