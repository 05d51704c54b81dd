#include "levels/table_terms.h"

namespace levels {

// One lane, jammed by W standing across it: y with pink behind it wait on
// W's right to leave left, Gry waits on its left to leave right. Every
// horizontal car is held by W, so y passes over the parked Gry and Gry over
// the parked pink on their way out (none of them lists another): the
// picture reads better so than with Gry in a lane of its own.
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
            ".............",
            "..3....1...24",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
