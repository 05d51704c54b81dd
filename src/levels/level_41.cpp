#include "levels/table_terms.h"

namespace levels {

// Gry leaves first, down an empty column, and pink waits on it in their
// lane; y waits on W in its. W goes down an empty column of its own, so a
// wrong tap on W drives it out of the lot untouched; DP and red, inert,
// stand on empty lanes.
extern const LevelTable kLevel41{
    .level = 41,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"Gry", "L41_car_Gry_moved", 9, "", none, "L41_car_Gry", D, yes, no, "", noLeave},
            {"W", "L41_car_W_moved", 9, "obj_W_locked41_D", active, "L41_car_W", D, no, no, "",
             delayed},
            {"y", "L41_car_y_moved", 40, "obj_car_y_locked41_R", inert, "L41_car_y", R, yes, no, "",
             noLeave},
            {"DP", "L41_car_DP_moved", 37, "obj_Dpink_locked41_L", inert, "L41_car_DP", L, yes, no,
             "obj_smoke02", noLeave},
            {"red", "L41_car_red_moved", 40, "obj_red_locked41_R", inert, "L41_car_red", R, no, no,
             "", noLeave},
            {"pink", "L41_car_pink_moved", 37, "obj_Pin_locked41_L", inert, "L41_car_pink", L, yes,
             no, "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_car_y_locked41_R", "L41_car_y", "obj_Dpink_locked41_L", "L41_car_DP",
              "obj_red_locked41_R", "L41_car_red", "obj_Pin_locked41_L", "L41_car_pink"},
             {"L41_car_Gry", "obj_W_locked41_D", "L41_car_W"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "..........16.",
            "...........4.",
            "..32.........",
            "..5..........",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
