#include "levels/table_terms.h"

namespace levels {

// A column of four: DP, Gry and red, first, each leave along an empty lane
// (Gry right, the others left), and pink at the bottom goes up once all
// three have; OB waits on pink in its lane. A wrong tap on pink runs it into
// the nearest still there.
extern const LevelTable kLevel43{
    .level = 43,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"red", "L43_car_red_moved", 37, "", none, "L43_car_red", L, no, no, "", noLeave},
            {"Gry", "L43_car_Gry_moved", 40, "obj_Gry_locked43_R", inert, "L43_car_Gry", R, yes, no,
             "obj_smoke02", noLeave},
            {"DP", "L43_car_DP_moved", 37, "obj_Dpink_locked43_L", inert, "L43_car_DP", L, yes, no,
             "obj_smoke02", noLeave},
            {"pink", "L43_car_pink_moved", 6, "obj_Pin_locked43_T", active, "L43_car_pink", U, yes,
             yes, "", delayed},
            {"OB", "L43_car_OB_moved", 40, "obj_OB_locked43_R", inert, "L43_car_OB", R, yes, no,
             "obj_smoke", noLeave},
        },
    .crashLists =
        {
            {{"L43_car_red", "obj_Gry_locked43_R", "L43_car_Gry", "obj_Dpink_locked43_L",
              "L43_car_DP", "obj_OB_locked43_R", "L43_car_OB"},
             {"obj_Pin_locked43_T", "L43_car_pink"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "...........3.",
            "...........2.",
            "...........1.",
            "..5........4.",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
