#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   20: B (1,3) OR (2,3) y (5,3) G (8,3); pink (4,5) OB (7,5) red (11,5) W (12,5)
//   21: red (2,1) OB (11,1); W (2,3); B (2,5) OR (11,5) DP (12,5); G (1,6) pink (11,6); y (11,7)
//   22: pink (11,2) y (12,2); OR (11,3) B (12,3); W (1,4) G (11,4) OB (12,4); DP (0,5) red (1,5)
// clang-format off
const std::vector<Case> kCases{
    // Level 20: the four horizontal cars list the four vertical ones, and no one else.
    {"OR's locked form honks and is caught on y, which holds no list", 20, {}, "obj_OR_locked20_R", {"horn car"},
     Then::Crash, "L20_car_y"},
    {"OR meeting nothing: a delayed fail", 20, {2}, "obj_OR_locked20_R", {"horn car"}, Then::Delayed},
    {"red's locked form, car alone, crashes on OB", 20, {}, "obj_red_locked20_L", {"car"}, Then::Crash,
     "obj_OB_locked20_D"},
    {"red meeting nothing: a delayed fail", 20, {4}, "obj_red_locked20_L", {"car"}, Then::Delayed},
    {"B passes over OR's locked form and crashes on y", 20, {}, "obj_B_locked20_R", {"horn car"}, Then::Crash,
     "L20_car_y", "obj_OR_locked20_R"},
    {"B passes over OR's free form: an immediate fail", 20, {4}, "obj_B_locked20_R", {"horn car"}, Then::Immediate,
     "", "L20_car_OR"},
    {"W passes over red and crashes on OB", 20, {}, "obj_W_locked20_L", {"car"}, Then::Crash, "obj_OB_locked20_D",
     "obj_red_locked20_L"},
    {"W passes over red: an immediate fail", 20, {4}, "obj_W_locked20_L", {"car"}, Then::Immediate, "",
     "obj_red_locked20_L"},
    {"in chain order, horns and puffs; the clear unlocks 21", 20, {}, kEveryCar,
     {"car", "horn car", "car", "car", "horn car obj_smoke", "car obj_smoke02", "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 21: OR also lists DP, which stands right behind it.
    {"OR's locked form crashes on B", 21, {}, "obj_OR_locked21_L", {"car"}, Then::Crash, "obj_B_locked21_T"},
    {"OR meeting nothing: a delayed fail", 21, {2}, "obj_OR_locked21_L", {"car"}, Then::Delayed},
    {"OB's locked form honks and crashes on red", 21, {}, "obj_OB_locked21_L", {"horn car"}, Then::Crash,
     "obj_red_locked21_D"},
    {"OB meeting nothing: a delayed fail", 21, {3}, "obj_OB_locked21_L", {"horn car"}, Then::Delayed},
    {"G's locked form crashes on pink", 21, {}, "obj_G_locked21_R", {"car"}, Then::Crash, "obj_Pin_locked21_T"},
    {"DP's locked form is caught at once by OR's locked form, which lists it", 21, {}, "obj_Dpink_locked21_L",
     {"horn car"}, Then::Crash, "obj_OR_locked21_L"},
    {"DP is caught by OR's standing free form too", 21, {3}, "obj_Dpink_locked21_L", {"horn car"}, Then::Crash,
     "L21_car_OR"},
    {"DP meeting nothing: an immediate fail", 21, {4}, "obj_Dpink_locked21_L", {"horn car"}, Then::Immediate},
    {"the first car's free form holds a list", 21, {.placed = {"obj_B_locked21_T", 7, 3}}, "L21_car_W",
     {"car obj_smoke"}, Then::Crash, "obj_B_locked21_T"},
    {"in chain order, horns and puffs; the clear unlocks 22", 21, {}, kEveryCar,
     {"car obj_smoke", "horn car", "car", "car", "horn car obj_smoke02", "car", "car obj_smoke", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},

    // Level 22: red also lists DP, which stands right behind it; y's free form holds a list.
    {"DP's locked form honks and is caught by the first car's list", 22, {}, "obj_Dpink_locked22_R", {"horn car"},
     Then::Crash, "L22_car_red"},
    {"DP meeting nothing: a delayed fail", 22, {1}, "obj_Dpink_locked22_R", {"horn car"}, Then::Delayed},
    {"pink's locked form, car alone: a delayed fail", 22, {}, "obj_Pin_locked22_L", {"car"}, Then::Delayed},
    {"OB's locked form honks and crashes on G", 22, {}, "obj_OB_locked22_L", {"horn car"}, Then::Crash,
     "obj_G_locked22_T"},
    {"OB meeting nothing: an immediate fail", 22, {7}, "obj_OB_locked22_L", {"horn car"}, Then::Immediate},
    {"y's inert locked form ignores a tap", 22, {}, "obj_car_y_locked22_L", {""}, Then::Ignores},
    {"y's free form lists the vertical cars", 22, {.sent = 3, .placed = {"obj_W_locked22_D", 6, 2}}, "L22_car_y",
     {"car obj_smoke02"}, Then::Crash, "obj_W_locked22_D"},
    {"the first car's list names DP", 22, {.placed = {"obj_Dpink_locked22_R", 6, 5}}, "L22_car_red", {"car"},
     Then::Crash, "obj_Dpink_locked22_R"},
    {"in chain order, horns and puffs; the clear unlocks 23", 22, {}, kEveryCar,
     {"car", "car obj_smoke02", "horn car", "car obj_smoke02", "car", "horn car", "car", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

TEST(Levels20To22, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
