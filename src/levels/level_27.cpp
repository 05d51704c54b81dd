#include "levels/table_terms.h"

namespace levels {

// W, first, stands over G; pink's lane runs into G, Gry's into W (W lists
// Gry) and DP's into pink (pink lists DP). B waits on DP over it, OB's lane
// runs into B, red waits on OB, OR's lane into red, and y, last, under pink.
extern const LevelTable kLevel27{
    .level = 27,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"W", "L27_car_W_moved", 18, "", none, "L27_car_W", L, no, no, "obj_smoke02", noLeave},
            {"G", "L27_car_G_moved", 7, "obj_G_locked27_T", inert, "L27_car_G", U, yes, no, "",
             noLeave},
            {"pink", "L27_car_pink_moved", 18, "obj_Pin_locked27_L", active, "L27_car_pink", L, no,
             no, "obj_smoke02", delayed},
            {"Gry", "L27_car_Gry_moved", 20, "obj_Gry_locked27_L", active, "L27_car_Gry", L, yes,
             yes, "", delayed},
            {"DP", "L27_car_DP_moved", 20, "obj_Dpink_locked27_L", active, "L27_car_DP", L, no, no,
             "obj_smoke02", delayed},
            {"B", "L27_car_B_moved", 7, "obj_B_locked27_T", inert, "L27_car_B", U, no, no, "",
             noLeave},
            {"OB", "L27_car_OB_moved", 40, "obj_OB_locked27_R", active, "L27_car_OB", R, yes, yes,
             "obj_smoke", delayed},
            {"red", "L27_car_red_moved", 9, "obj_red_locked27_D", inert, "L27_car_red", D, no, no,
             "", noLeave},
            {"OR", "L27_car_OR_moved", 37, "obj_OR_locked27_L", active, "L27_car_OR", L, yes, yes,
             "obj_smoke02", immediate},
            {"y", "L27_car_y_moved", 7, "obj_car_y_locked27_T", inert, "L27_car_y", U, no, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_G_locked27_T", "L27_car_G", "obj_Gry_locked27_L", "L27_car_Gry",
              "obj_B_locked27_T", "L27_car_B", "obj_red_locked27_D", "L27_car_red",
              "obj_car_y_locked27_T", "L27_car_y"},
             {"L27_car_W"}},
            {{"obj_G_locked27_T", "L27_car_G", "obj_Dpink_locked27_L", "L27_car_DP",
              "obj_B_locked27_T", "L27_car_B", "obj_red_locked27_D", "L27_car_red",
              "obj_car_y_locked27_T", "L27_car_y"},
             {"obj_Pin_locked27_L", "L27_car_pink"}},
            {{"obj_G_locked27_T", "L27_car_G", "obj_B_locked27_T", "L27_car_B",
              "obj_red_locked27_D", "L27_car_red", "obj_car_y_locked27_T", "L27_car_y"},
             {"obj_Gry_locked27_L", "L27_car_Gry", "obj_Dpink_locked27_L", "L27_car_DP",
              "obj_OB_locked27_R", "L27_car_OB", "obj_OR_locked27_L", "L27_car_OR"}},
        },
    .failScreenBeforeCrashSound = true,
    .layout =
        {
            ".............",
            ".............",
            "..8........9.",
            "......1.....4",
            "......2....35",
            "..7.........6",
            "...........0.",
            ".............",
        },
};

}  // namespace levels
