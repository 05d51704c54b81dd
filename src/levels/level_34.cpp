#include "levels/table_terms.h"

namespace levels {

// y, first, pink and B stand on clear ways; G waits on B in the bottom lane.
// The down-going cars stand in G's column, each over the car before it, OB
// over y too.
extern const LevelTable kLevel34{
    .level = 34,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"y", "L34_car_y_moved", 40, "", none, "L34_car_y", R, yes, no, "obj_smoke", noLeave},
            {"pink", "L34_car_pink_moved", 40, "obj_Pin_locked34_R", active, "L34_car_pink", R, no,
             no, "", delayed},
            {"B", "L34_car_B_moved", 40, "obj_B_locked34_R", active, "L34_car_B", R, yes, yes, "",
             delayed},
            {"G", "L34_car_G_moved", 40, "obj_G_locked34_R", inert, "L34_car_G", R, no, no,
             "obj_smoke", noLeave},
            {"red", "L34_car_red_moved", 9, "obj_red_locked34_D", inert, "L34_car_red", D, no, no,
             "", noLeave},
            {"OR", "L34_car_OR_moved", 9, "obj_OR_locked34_D", inert, "L34_car_OR", D, yes, no, "",
             noLeave},
            {"Gry", "L34_car_Gry_moved", 9, "obj_Gry_locked34_D", inert, "L34_car_Gry", D, yes, no,
             "", noLeave},
            {"OB", "L34_car_OB_moved", 9, "obj_OB_locked34_D", inert, "L34_car_OB", D, no, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_red_locked34_D", "L34_car_red", "obj_OR_locked34_D", "L34_car_OR",
              "obj_Gry_locked34_D", "L34_car_Gry", "obj_OB_locked34_D", "L34_car_OB"},
             {"L34_car_y", "obj_Pin_locked34_R", "L34_car_pink", "obj_B_locked34_R", "L34_car_B",
              "L34_car_G"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".2...........",
            ".8...........",
            ".1...........",
            ".7...........",
            ".6...........",
            ".5...........",
            ".43..........",
        },
};

}  // namespace levels
