#include "levels/table_terms.h"

namespace levels {

// B, first, red and y stand on clear ways. W waits over red and y, OR's lane
// runs into W, pink waits over W, OB under B and OR, and Gry, the final car,
// under OB.
extern const LevelTable kLevel33{
    .level = 33,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"B", "L33_car_B_moved", 40, "", none, "L33_car_B", R, no, no, "obj_smoke", noLeave},
            {"red", "L33_car_red_moved", 37, "obj_red_locked33_L", active, "L33_car_red", L, no, no,
             "", delayed},
            {"y", "L33_car_y_moved", 37, "obj_car_y_locked33_L", inert, "L33_car_y", L, no, no,
             "obj_smoke02", noLeave},
            {"W", "L33_car_W_moved", 9, "obj_W_locked33_D", active, "L33_car_W", D, no, no, "",
             delayed},
            {"OR", "L33_car_OR_moved", 40, "obj_OR_locked33_R", active, "L33_car_OR", R, yes, yes,
             "obj_smoke02", delayed},
            {"pink", "L33_car_pink_moved", 9, "obj_Pin_locked33_D", inert, "L33_car_pink", D, no,
             no, "", noLeave},
            {"OB", "L33_car_OB_moved", 7, "obj_OB_locked33_T", active, "L33_car_OB", U, no, no, "",
             immediate},
            {"Gry", "L33_car_Gry_moved", 7, "obj_Gry_locked33_T", active, "L33_car_Gry", U, yes,
             yes, "obj_smoke02", delayed},
        },
    // One list of the four vertical cars, held by every form with handlers.
    .crashLists =
        {
            {{"obj_W_locked33_D", "L33_car_W", "obj_Pin_locked33_D", "L33_car_pink",
              "obj_OB_locked33_T", "L33_car_OB", "obj_Gry_locked33_T", "L33_car_Gry"},
             {"L33_car_B", "obj_red_locked33_L", "L33_car_red", "L33_car_y", "obj_W_locked33_D",
              "L33_car_W", "obj_OR_locked33_R", "L33_car_OR", "L33_car_pink", "obj_OB_locked33_T",
              "L33_car_OB", "obj_Gry_locked33_T", "L33_car_Gry"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            "...........6.",
            "..5........4.",
            "...........2.",
            "..1..........",
            "...........3.",
            "..7..........",
            "..8..........",
            ".............",
        },
};

}  // namespace levels
