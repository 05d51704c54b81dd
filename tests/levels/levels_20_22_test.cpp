#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   20: B (2,1) OB (6,1); OR (2,2) pink (6,2); G (6,3) red (11,3); y (6,4) W (11,4)
//   21: red (11,1) OB (12,1); B (2,2) OR (12,2); W (2,3); G (2,4) pink (12,4); y (2,5) DP (12,5)
//   22: DP (2,0) red (11,0); pink (11,1) y (12,1); OR (6,2); G (6,3); B (6,4) W (7,4) OB (12,4)
// A car taken off the lot, or set down, only for what no play of the lot shows.
// clang-format off
const std::vector<Case> kCases{
    // Level 20: the four horizontal cars list the four vertical ones, and no one else.
    {"OR out of turn honks, into pink", 20, {}, "obj_OR_locked20_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked20_D"},
    {"OR out of turn once pink has gone meets nobody: a delayed fail", 20, {3}, "obj_OR_locked20_R", {"horn car"},
     Then::Delayed},
    {"red out of turn, car alone, into G", 20, {}, "obj_red_locked20_L", {"car"}, Then::Crash, "obj_G_locked20_D"},
    {"red out of turn once y has gone, into G's free form", 20, {1}, "obj_red_locked20_L", {"car"}, Then::Crash,
     "L20_car_G"},
    {"red out of turn once G has gone meets nobody: a delayed fail", 20, {2}, "obj_red_locked20_L", {"car"},
     Then::Delayed},
    {"B out of turn honks, into OB", 20, {}, "obj_B_locked20_R", {"horn car"}, Then::Crash, "obj_OB_locked20_D"},
    {"B out of turn once OB has gone meets nobody: an immediate fail", 20, {4}, "obj_B_locked20_R", {"horn car"},
     Then::Immediate},
    {"W out of turn into the first car, which holds no list", 20, {}, "obj_W_locked20_L", {"car"}, Then::Crash,
     "L20_car_y"},
    {"W out of turn once y has gone meets nobody: an immediate fail", 20, {1}, "obj_W_locked20_L", {"car"},
     Then::Immediate},
    {"in chain order, horns and puffs; the clear unlocks 21", 20, {}, kEveryCar,
     {"car", "horn car", "car", "car", "horn car obj_smoke", "car obj_smoke02", "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 21: OR also lists DP, which stands in no lane of OR's.
    {"OR out of turn into B", 21, {}, "obj_OR_locked21_L", {"car"}, Then::Crash, "obj_B_locked21_T"},
    {"OR out of turn once B has gone meets nobody: a delayed fail", 21, {2}, "obj_OR_locked21_L", {"car"},
     Then::Delayed},
    {"OB out of turn honks, into red", 21, {}, "obj_OB_locked21_L", {"horn car"}, Then::Crash, "obj_red_locked21_D"},
    {"OB out of turn once B has gone, into red's free form", 21, {2}, "obj_OB_locked21_L", {"horn car"},
     Then::Crash, "L21_car_red"},
    {"OB out of turn once red has gone meets nobody: a delayed fail", 21, {3}, "obj_OB_locked21_L", {"horn car"},
     Then::Delayed},
    {"G out of turn into pink", 21, {}, "obj_G_locked21_R", {"car"}, Then::Crash, "obj_Pin_locked21_T"},
    {"DP out of turn honks, into y", 21, {}, "obj_Dpink_locked21_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked21_T"},
    {"DP out of turn into OR's locked form set down in its way, whose list names DP", 21,
     {.placed = {"obj_OR_locked21_L", 7, 5}}, "obj_Dpink_locked21_L", {"horn car"}, Then::Crash,
     "obj_OR_locked21_L"},
    {"and into OR's free form set down there", 21, {.placed = {"L21_car_OR", 7, 5}}, "obj_Dpink_locked21_L",
     {"horn car"}, Then::Crash, "L21_car_OR"},
    // y stands in DP's way until DP's turn.
    {"DP out of turn with y taken off the lot meets nobody: an immediate fail", 21,
     {.cleared = {"obj_car_y_locked21_T"}}, "obj_Dpink_locked21_L", {"horn car"}, Then::Immediate},
    {"the first car's free form crashes on B's locked form set down in its way", 21,
     {.placed = {"obj_B_locked21_T", 7, 3}}, "L21_car_W", {"car obj_smoke"}, Then::Crash, "obj_B_locked21_T"},
    {"in chain order, horns and puffs; the clear unlocks 22", 21, {}, kEveryCar,
     {"car obj_smoke", "horn car", "car", "car", "horn car obj_smoke02", "car", "car obj_smoke", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},

    // Level 22: red also lists DP, which stands behind it in its lane; y's free form holds a list.
    {"pink out of turn, car alone, meets nobody: a delayed fail", 22, {}, "obj_Pin_locked22_L", {"car"},
     Then::Delayed},
    {"DP out of turn honks, into the first car, whose list names DP", 22, {}, "obj_Dpink_locked22_R",
     {"horn car"}, Then::Crash, "L22_car_red"},
    {"DP out of turn once red has gone meets nobody: a delayed fail", 22, {1}, "obj_Dpink_locked22_R",
     {"horn car"}, Then::Delayed},
    {"OB out of turn honks, into W", 22, {}, "obj_OB_locked22_L", {"horn car"}, Then::Crash, "obj_W_locked22_D"},
    {"OB out of turn once W has gone, into B", 22, {5}, "obj_OB_locked22_L", {"horn car"}, Then::Crash,
     "obj_B_locked22_T"},
    {"OB out of turn once G has gone, into B's free form", 22, {7}, "obj_OB_locked22_L", {"horn car"},
     Then::Crash, "L22_car_B"},
    // B stands in OB's way until OB's turn.
    {"OB out of turn with B taken off the lot meets nobody: an immediate fail", 22,
     {.sent = 7, .cleared = {"L22_car_B"}}, "obj_OB_locked22_L", {"horn car"}, Then::Immediate},
    {"y's inert locked form ignores a tap", 22, {}, "obj_car_y_locked22_L", {""}, Then::Ignores},
    // No vertical car stands in y's lane.
    {"y's free form crashes on W's locked form set down in its way", 22,
     {.sent = 3, .placed = {"obj_W_locked22_D", 6, 1}}, "L22_car_y", {"car obj_smoke02"}, Then::Crash,
     "obj_W_locked22_D"},
    {"in chain order, horns and puffs; the clear unlocks 23", 22, {}, kEveryCar,
     {"car", "car obj_smoke02", "horn car", "car obj_smoke02", "car", "horn car", "car", "horn car",
      "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

TEST(Levels20To22, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
