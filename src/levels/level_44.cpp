#include "levels/table_terms.h"

namespace levels {

// G, first, leaves left from under Gry. DP with OB and B behind it queue to
// leave right; Gry waits over G and B, the last of the queue, to leave down.
// A wrong tap on Gry runs it into G, or once G has gone into B.
extern const LevelTable kLevel44{
    .level = 44,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"G", "L44_car_G_moved", 37, "", none, "L44_car_G", L, no, no, "", noLeave},
            {"DP", "L44_car_DP_moved", 40, "obj_Dpink_locked44_R", inert, "L44_car_DP", R, yes, no,
             "", noLeave},
            {"OB", "L44_car_OB_moved", 40, "obj_OB_locked44_R", inert, "L44_car_OB", R, yes, no,
             "obj_smoke", noLeave},
            {"B", "L44_car_B_moved", 40, "obj_B_locked44_R", inert, "L44_car_B", R, yes, no, "",
             noLeave},
            {"Gry", "L44_car_Gry_moved", 9, "obj_Gry_locked44_D", active, "L44_car_Gry", D, yes,
             yes, "", delayed},
        },
    .crashLists =
        {
            {{"L44_car_G", "obj_Dpink_locked44_R", "L44_car_DP", "obj_OB_locked44_R", "L44_car_OB",
              "obj_B_locked44_R", "L44_car_B"},
             {"obj_Gry_locked44_D", "L44_car_Gry"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "5............",
            "1............",
            "432..........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
