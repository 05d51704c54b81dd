#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Then;

// Every form of levels 7 to 10 tapped in turn and out of turn.
TEST(Levels7To10, EveryFormTappedDoesWhatItsTableSays) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 7: only red honks; pink and OB leave puffs.
        {"pink, first", 7, {}, "L7_car_pink", {"car obj_smoke02"}, Then::Drives},
        {"W in turn", 7, {1}, "L7_car_W", {"car"}, Then::Drives},
        {"red in turn honks", 7, {2}, "L7_car_red", {"horn car"}, Then::Drives},
        {"OB in turn", 7, {3}, "L7_car_OB", {"car obj_smoke"}, Then::Drives},
        {"y, the final car", 7, {4}, "L7_car_y", {"car"}, Then::Clears},
        {"W out of turn into the first car", 7, {}, "obj_W_locked07_T", {"car"}, Then::Crash, "L7_car_pink"},
        {"W out of turn behind pink, clear of it", 7, {1, 5}, "obj_W_locked07_T", {"car"}, Then::Delayed},
        {"red's locked form is inert", 7, {}, "obj_red_locked07_T", {""}, Then::Ignores},
        {"OB out of turn into W", 7, {}, "obj_OB_locked07_R", {"car"}, Then::Crash, "obj_W_locked07_T"},
        {"OB out of turn once W has gone", 7, {2}, "obj_OB_locked07_R", {"car"}, Then::Immediate},
        {"y out of turn into red's inert form", 7, {}, "obj_car_y_locked07_L", {"car"}, Then::Crash,
         "obj_red_locked07_T"},
        {"y out of turn into red's free form", 7, {2}, "obj_car_y_locked07_L", {"car"}, Then::Crash, "L7_car_red"},
        {"y out of turn once red has gone", 7, {3}, "obj_car_y_locked07_L", {"car"}, Then::Immediate},

        // Level 8: W honks from both forms, OB only locked, pink only free.
        {"y, first", 8, {}, "L8_car_y", {"car"}, Then::Drives},
        {"red in turn", 8, {1}, "L8_car_red", {"car obj_smoke02"}, Then::Drives},
        {"OB in turn", 8, {2}, "L8_car_OB", {"car"}, Then::Drives},
        {"pink in turn honks", 8, {3}, "L8_car_pink", {"horn car obj_smoke"}, Then::Drives},
        {"W, the final car, honks", 8, {4}, "L8_car_W", {"horn car"}, Then::Clears},
        {"red out of turn meets nobody", 8, {}, "obj_red_locked08_L", {"car"}, Then::Delayed},
        {"red out of turn into the first car's form set down in its lane", 8, {.placed = {"L8_car_y", 6, 3}},
         "obj_red_locked08_L", {"car"}, Then::Crash, "L8_car_y"},
        {"OB out of turn honks, into the first car", 8, {}, "obj_OB_locked08_L", {"horn car"}, Then::Crash, "L8_car_y"},
        {"OB out of turn once the first car has gone meets nobody", 8, {1}, "obj_OB_locked08_L", {"horn car"},
         Then::Delayed},
        {"pink out of turn meets nobody", 8, {}, "obj_Pin_locked08_R", {"car"}, Then::Immediate},
        {"pink out of turn into the first car's form set down in its lane", 8, {.placed = {"L8_car_y", 6, 4}},
         "obj_Pin_locked08_R", {"car"}, Then::Crash, "L8_car_y"},
        {"W out of turn honks, into pink", 8, {}, "obj_W_locked08_T", {"horn car"}, Then::Crash, "obj_Pin_locked08_R"},
        {"W out of turn behind pink, clear of it", 8, {4, 10}, "obj_W_locked08_T", {"horn car"}, Then::Immediate},

        // Level 9: OB honks only free, pink only locked; the final car's puff and clear.
        {"W, first", 9, {}, "L9_car_W", {"car obj_smoke02"}, Then::Drives},
        {"OB in turn honks", 9, {1}, "L9_car_OB", {"horn car obj_smoke"}, Then::Drives},
        {"OR in turn honks", 9, {2}, "L9_car_OR", {"horn car"}, Then::Drives},
        {"y in turn", 9, {3}, "L9_car_y", {"car"}, Then::Drives},
        {"pink in turn", 9, {4}, "L9_car_pink", {"car"}, Then::Drives},
        {"red, the final car, honks and leaves a puff", 9, {5}, "L9_car_red", {"horn car obj_smoke02"}, Then::Clears},
        {"OB out of turn meets nobody", 9, {}, "obj_OB_locked09_R", {"car"}, Then::Delayed},
        {"OR's locked form is inert", 9, {}, "obj_OR_locked09_T", {""}, Then::Ignores},
        {"y's locked form is inert", 9, {}, "obj_car_y_locked09_T", {""}, Then::Ignores},
        {"pink out of turn honks, into OB", 9, {}, "obj_Pin_locked09_D", {"horn car"}, Then::Crash,
         "obj_OB_locked09_R"},
        {"pink out of turn once OB has gone", 9, {2}, "obj_Pin_locked09_D", {"horn car"}, Then::Immediate},
        {"red out of turn into pink", 9, {}, "obj_red_locked09_L", {"car"}, Then::Crash, "obj_Pin_locked09_D"},

        // Level 10: the vertical cars hold the list; OR honks only locked, OB from both forms.
        {"W, first, honks", 10, {}, "L10_car_W", {"horn car"}, Then::Drives},
        {"OR in turn", 10, {1}, "L10_car_OR", {"car obj_smoke02"}, Then::Drives},
        {"red in turn honks", 10, {2}, "L10_car_red", {"horn car"}, Then::Drives},
        {"y in turn honks", 10, {3}, "L10_car_y", {"horn car"}, Then::Drives},
        {"OB in turn honks", 10, {4}, "L10_car_OB", {"horn car obj_smoke02"}, Then::Drives},
        {"pink, the final car, honks", 10, {5}, "L10_car_pink", {"horn car"}, Then::Clears},
        {"OR out of turn honks, into the first car", 10, {}, "obj_OR_locked10_L", {"horn car"}, Then::Crash,
         "L10_car_W"},
        {"red out of turn over the first car, meeting nobody", 10, {}, "obj_red_locked10_D", {"car"}, Then::Delayed,
         "", "L10_car_W"},
        {"red out of turn over the first car, into OR's form set down in its column", 10,
         {.placed = {"obj_OR_locked10_L", 6, 5}}, "obj_red_locked10_D", {"car"}, Then::Crash, "obj_OR_locked10_L",
         "L10_car_W"},
        {"y out of turn into OR", 10, {}, "obj_car_y_locked10_T", {"car"}, Then::Crash, "obj_OR_locked10_L"},
        {"OB out of turn honks, over OR, into the first car", 10, {}, "obj_OB_locked10_L", {"horn car"}, Then::Crash,
         "L10_car_W", "obj_OR_locked10_L"},
        {"OB out of turn over OR's free form", 10, {1}, "obj_OB_locked10_L", {"horn car"}, Then::Immediate, "",
         "L10_car_OR"},
        {"pink out of turn into red", 10, {}, "obj_Pin_locked10_R", {"car"}, Then::Crash, "obj_red_locked10_D"},
        {"pink out of turn once red has gone", 10, {3}, "obj_Pin_locked10_R", {"car"}, Then::Immediate},
    };
    // clang-format on
    testing_support::play(cases);
}

}  // namespace
