#include "levels/table_terms.h"

namespace levels {

// red leaves first, down an empty column, and G waits on it in their lane.
// Gry waits under OB, G and y in its column, OR over W in its; OB, y and W,
// inert, stand on empty lanes.
extern const LevelTable kLevel36{
    .level = 36,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L36_car_red_moved", 9, "", none, "L36_car_red", D, no, no, "", noLeave},
            {"OB", "L36_car_OB_moved", 37, "obj_OB_locked36_L", inert, "L35_car_OB", L, yes, no,
             "obj_smoke02", noLeave},
            {"G", "L36_car_G_moved", 37, "obj_G_locked36_L", inert, "L36_car_G", L, no, no, "",
             noLeave},
            {"y", "L36_car_y_moved", 37, "obj_car_y_locked36_L", inert, "L36_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"W", "L36_car_W_moved", 40, "obj_W_locked36_R", inert, "L36_car_W", R, yes, no, "",
             noLeave},
            {"OR", "L36_car_OR_moved", 9, "obj_OR_locked36_D", active, "L36_car_OR", D, yes, yes,
             "", delayed},
            {"Gry", "L36_car_Gry_moved", 7, "obj_Gry_locked36_T", active, "L36_car_Gry", U, yes,
             yes, "obj_smoke02", delayed},
        },
    // OB's free form carries another level's number in its name.
    .crashLists =
        {
            {{"obj_OB_locked36_L", "L35_car_OB", "obj_G_locked36_L", "L36_car_G",
              "obj_car_y_locked36_L", "L36_car_y", "obj_W_locked36_R", "L36_car_W"},
             {"L36_car_red", "obj_OR_locked36_D", "L36_car_OR", "obj_Gry_locked36_T",
              "L36_car_Gry"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            "..6..........",
            "...........4.",
            "..........13.",
            "...........2.",
            "..5..........",
            "...........7.",
            ".............",
            ".............",
        },
};

}  // namespace levels
