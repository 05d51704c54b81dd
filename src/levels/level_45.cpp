#include "levels/table_terms.h"

namespace levels {

// pink, first, leaves left along a lane of its own; y leaves right along
// another, with OR right over it waiting on y to go from under it, and Gry
// beside OR going up (its locked form is inert). Nothing can hold y at the
// first release: pink leaves the other way and the vertical cars, later in
// the chain, are on y's list, so a wrong tap on y drives it out untouched.
extern const LevelTable kLevel45{
    .level = 45,
    .cars =
        {
            // colour, arrival form, steps, locked form, kind, free form, exit,
            // horn free, horn locked, smoke, locked form leaving
            {"pink", "L45_car_pink_moved", 37, "", none, "L45_car_pink", L, yes, no, "obj_smoke02",
             noLeave},
            {"y", "L45_car_y_moved", 40, "obj_car_y_locked45_R", active, "L45_car_y", R, yes, yes,
             "", delayed},
            {"OR", "L45_car_OR_moved", 9, "obj_OR_locked45_D", inert, "L45_car_OR", D, yes, no, "",
             noLeave},
            {"Gry", "L45_car_Gry_moved", 7, "obj_Gry_locked45_T", inert, "L45_car_Gry", U, yes, no,
             "obj_smoke02", noLeave},
        },
    .crashLists =
        {
            {{"obj_OR_locked45_D", "L45_car_OR", "obj_Gry_locked45_T", "L45_car_Gry"},
             {"L45_car_pink", "obj_car_y_locked45_R", "L45_car_y"}},
        },
    .failScreenBeforeCrashSound = true,
    .clearDelay = 0,
    .layout =
        {
            ".............",
            "..34.........",
            "..2..........",
            "...........1.",
            ".............",
            ".............",
            ".............",
            ".............",
        },
};

}  // namespace levels
