#include "levels/table_terms.h"

namespace levels {

// W, first, stands right in front of y and goes down an empty column; y
// waits on it to leave left. Gry leaves right along a lane of its own,
// pink left along another: their locked forms are inert, so standing clear
// they cannot be sent off early.
extern const LevelTable kLevel47{
    .level = 47,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"W", "L47_car_W_moved", 9, "", none, "L47_car_W", D, no, no, "", noLeave},
            {"y", "L47_car_y_moved", 37, "obj_car_y_locked47_L", inert, "L47_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"Gry", "L47_car_Gry_moved", 40, "obj_Gry_locked47_R", inert, "L47_car_Gry", R, yes, no,
             "obj_smoke02", noLeave},
            {"pink", "L47_car_pink_moved", 37, "obj_Pin_locked47_L", inert, "L47_car_pink", L, yes,
             no, "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_car_y_locked47_L", "L47_car_y", "obj_Gry_locked47_R", "L47_car_Gry",
              "obj_Pin_locked47_L", "L47_car_pink"},
             {"L47_car_W"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "..3..........",
            "..........12.",
            "...........4.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
