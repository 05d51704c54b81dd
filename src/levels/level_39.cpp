#include "levels/table_terms.h"

namespace levels {

// G leaves first, down an empty column; pink waits on it in their lane, Gry
// under pink and y, OR on Gry in their lane and W under OR. y, inert, stands
// on an empty lane; a wrong tap on Gry runs it into pink.
extern const LevelTable kLevel39{
    .level = 39,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"G", "L39_car_G_moved", 9, "", none, "L39_car_G", D, no, no, "", noLeave},
            {"pink", "L39_car_pink_moved", 37, "obj_Pin_locked39_L", inert, "L39_car_pink", L, yes,
             no, "obj_smoke02", noLeave},
            {"y", "L39_car_y_moved", 40, "obj_car_y_locked39_R", inert, "L39_car_y", R, yes, no, "",
             noLeave},
            {"Gry", "L39_car_Gry_moved", 7, "obj_Gry_locked39_T", active, "L39_car_Gry", U, yes,
             yes, "obj_smoke02", delayed},
            {"OR", "L39_car_OR_moved", 37, "obj_OR_locked39_L", inert, "L39_car_OR", L, yes, no,
             "obj_smoke02", noLeave},
            {"W", "L39_car_W_moved", 6, "obj_W_locked39_T", inert, "L39_car_W", U, yes, no, "",
             noLeave},
        },
    .crashLists =
        {
            {{"obj_Pin_locked39_L", "L39_car_pink", "obj_car_y_locked39_R", "L39_car_y",
              "obj_OR_locked39_L", "L39_car_OR"},
             {"L39_car_G", "obj_Gry_locked39_T", "L39_car_Gry", "L39_car_W"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            ".............",
            "...........3.",
            "..........12.",
            "...........45",
            "............6",
            ".............",
            ".............",
        },
};

}  // namespace levels
