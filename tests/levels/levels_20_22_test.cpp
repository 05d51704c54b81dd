#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   20: OB (6,1) red (11,1) W (12,1); B (1,2) OR (2,2) pink (6,2); G (6,3); y (6,4)
//   21: red (1,2) B (2,2) OR (3,2) OB (11,2); W (2,3); G (2,4) pink (11,4); y (2,5) DP (12,5)
//   22: OR (10,0); red (0,3); DP (0,4); G (10,5); B (10,6) W (11,6) OB (12,6); pink (11,7) y (12,7)
// clang-format off
const std::vector<Case> kCases{
    // Level 20: the four horizontal cars list the four vertical ones, and no one else.
    {"OR's locked form honks and crashes on pink", 20, {}, "obj_OR_locked20_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked20_D"},
    {"OR is caught on a y set down in its way, which holds no list", 20, {.placed = {"L20_car_y", 4, 2}},
     "obj_OR_locked20_R", {"horn car"}, Then::Crash, "L20_car_y"},
    {"OR meeting nothing: a delayed fail", 20, {3}, "obj_OR_locked20_R", {"horn car"}, Then::Delayed},
    {"red's locked form, car alone, crashes on OB", 20, {}, "obj_red_locked20_L", {"car"}, Then::Crash,
     "obj_OB_locked20_D"},
    {"red meeting nothing: a delayed fail", 20, {4}, "obj_red_locked20_L", {"car"}, Then::Delayed},
    {"B passes over OR's locked form and crashes on pink", 20, {}, "obj_B_locked20_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked20_D", "obj_OR_locked20_R"},
    {"B passes over OR's free form: an immediate fail", 20, {4}, "obj_B_locked20_R", {"horn car"}, Then::Immediate,
     "", "L20_car_OR"},
    {"W passes over red and crashes on OB", 20, {}, "obj_W_locked20_L", {"car"}, Then::Crash, "obj_OB_locked20_D",
     "obj_red_locked20_L"},
    {"W passes over red: an immediate fail", 20, {4}, "obj_W_locked20_L", {"car"}, Then::Immediate, "",
     "obj_red_locked20_L"},
    {"in chain order, horns and puffs; the clear unlocks 21", 20, {}, kEveryCar,
     {"car", "horn car", "car", "car", "horn car obj_smoke", "car obj_smoke02", "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 21: OR also lists DP, which stands in no lane of OR's.
    {"OR's locked form crashes on B", 21, {}, "obj_OR_locked21_L", {"car"}, Then::Crash, "obj_B_locked21_T"},
    {"OR, with W and B gone, crashes on red's free form", 21, {2}, "obj_OR_locked21_L", {"car"}, Then::Crash,
     "L21_car_red"},
    {"OR meeting nothing (red taken off the lot too): a delayed fail", 21, {.sent = 2, .cleared = {"L21_car_red"}},
     "obj_OR_locked21_L", {"car"}, Then::Delayed},
    {"OB's locked form honks, passes over OR and crashes on B", 21, {}, "obj_OB_locked21_L", {"horn car"},
     Then::Crash, "obj_B_locked21_T", "obj_OR_locked21_L"},
    {"OB meeting nothing: a delayed fail, over OR's free form", 21, {3}, "obj_OB_locked21_L", {"horn car"},
     Then::Delayed, "", "L21_car_OR"},
    {"G's locked form crashes on pink", 21, {}, "obj_G_locked21_R", {"car"}, Then::Crash, "obj_Pin_locked21_T"},
    {"DP's locked form honks and crashes on y", 21, {}, "obj_Dpink_locked21_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked21_T"},
    {"DP is caught by an OR locked form set down in its way, which lists it", 21,
     {.placed = {"obj_OR_locked21_L", 7, 5}}, "obj_Dpink_locked21_L", {"horn car"}, Then::Crash,
     "obj_OR_locked21_L"},
    {"DP is caught by an OR free form set down in its way too", 21, {.placed = {"L21_car_OR", 7, 5}},
     "obj_Dpink_locked21_L", {"horn car"}, Then::Crash, "L21_car_OR"},
    {"DP meeting nothing: an immediate fail", 21, {.cleared = {"obj_car_y_locked21_T"}}, "obj_Dpink_locked21_L",
     {"horn car"}, Then::Immediate},
    {"the first car's free form holds a list", 21, {.placed = {"obj_B_locked21_T", 7, 3}}, "L21_car_W",
     {"car obj_smoke"}, Then::Crash, "obj_B_locked21_T"},
    {"in chain order, horns and puffs; the clear unlocks 22", 21, {}, kEveryCar,
     {"car obj_smoke", "horn car", "car", "car", "horn car obj_smoke02", "car", "car obj_smoke", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},

    // Level 22: red also lists DP, which stands in no lane of red's; y's free form holds a list.
    {"DP's locked form honks and meets nobody: a delayed fail", 22, {}, "obj_Dpink_locked22_R", {"horn car"},
     Then::Delayed},
    {"DP is caught by the first car's list on a red set down in its way", 22, {.placed = {"L22_car_red", 6, 4}},
     "obj_Dpink_locked22_R", {"horn car"}, Then::Crash, "L22_car_red"},
    {"pink's locked form, car alone: a delayed fail", 22, {}, "obj_Pin_locked22_L", {"car"}, Then::Delayed},
    {"OB's locked form honks and crashes on W", 22, {}, "obj_OB_locked22_L", {"horn car"}, Then::Crash,
     "obj_W_locked22_D"},
    {"OB, every car but B gone, crashes on B's free form", 22, {7}, "obj_OB_locked22_L", {"horn car"}, Then::Crash,
     "L22_car_B"},
    {"OB meeting nothing (B taken off the lot too): an immediate fail", 22, {.sent = 7, .cleared = {"L22_car_B"}},
     "obj_OB_locked22_L", {"horn car"}, Then::Immediate},
    {"y's inert locked form ignores a tap", 22, {}, "obj_car_y_locked22_L", {""}, Then::Ignores},
    {"y's free form lists the vertical cars", 22, {.sent = 3, .placed = {"obj_W_locked22_D", 6, 7}}, "L22_car_y",
     {"car obj_smoke02"}, Then::Crash, "obj_W_locked22_D"},
    {"the first car's list names DP", 22, {.placed = {"obj_Dpink_locked22_R", 6, 3}}, "L22_car_red", {"car"},
     Then::Crash, "obj_Dpink_locked22_R"},
    {"in chain order, horns and puffs; the clear unlocks 23", 22, {}, kEveryCar,
     {"car", "car obj_smoke02", "horn car", "car obj_smoke02", "car", "horn car", "car", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

TEST(Levels20To22, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
