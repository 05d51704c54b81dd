#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   23: OB (2,1); B (2,2) pink (10,2); G (11,3); DP (0,4) y (10,4) red (11,4); W (11,5) OR (12,5)
//   24: W (2,2) red (11,2); pink (6,3) B (11,3); G (6,4) y (7,4) DP (8,4); OB (8,5) OR (12,5)
//   25: pink (2,1); G (11,2) Gry (12,2); red (11,3); y (11,4) DP (12,4); W (11,5) OR (12,5);
//   B (12,6); OB (12,7)
// A car taken off the lot, or set down, only for what no play of the lot shows.
// clang-format off
const std::vector<Case> kCases{
    // Level 23: y also lists DP, which stands behind it in its lane.
    {"y out of turn honks, into red", 23, {}, "obj_car_y_locked23_R", {"horn car"}, Then::Crash,
     "obj_red_locked23_T"},
    {"DP out of turn honks, into y, whose list names DP", 23, {}, "obj_Dpink_locked23_R", {"horn car"},
     Then::Crash, "obj_car_y_locked23_R"},
    {"DP out of turn once red has gone, into y's free form", 23, {2}, "obj_Dpink_locked23_R", {"horn car"},
     Then::Crash, "L23_car_y"},
    {"DP out of turn once y has gone meets nobody: a delayed fail", 23, {3}, "obj_Dpink_locked23_R",
     {"horn car"}, Then::Delayed},
    {"OR out of turn, car alone, into W", 23, {}, "obj_OR_locked23_L", {"car"}, Then::Crash, "obj_W_locked23_T"},
    {"OR out of turn once W has gone meets nobody: a delayed fail", 23, {5}, "obj_OR_locked23_L", {"car"},
     Then::Delayed},
    {"B out of turn honks, into pink", 23, {}, "obj_B_locked23_R", {"horn car"}, Then::Crash, "obj_Pin_locked23_D"},
    {"B out of turn once pink has gone meets nobody: an immediate fail", 23, {4}, "obj_B_locked23_R",
     {"horn car"}, Then::Immediate},
    {"in chain order, horns and puffs; the clear unlocks 24", 23, {}, kEveryCar,
     {"car obj_smoke02", "car", "horn car obj_smoke", "car", "car", "horn car", "car obj_smoke02",
      "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 24: y also lists DP, which stands right behind it.
    {"B's locked form honks and crashes on pink, which holds no list", 24, {}, "obj_B_locked24_L", {"horn car"},
     Then::Crash, "L24_car_pink"},
    {"W's locked form honks and crashes on red", 24, {}, "obj_W_locked24_R", {"horn car"}, Then::Crash,
     "obj_red_locked24_D"},
    {"W once red has gone meets nobody: a delayed fail", 24, {3}, "obj_W_locked24_R", {"horn car"}, Then::Delayed},
    {"y's locked form crashes on G", 24, {}, "obj_car_y_locked24_L", {"car"}, Then::Crash, "obj_G_locked24_T"},
    // G stands in y's way until y's turn.
    {"y with G taken off the lot meets nobody: a delayed fail", 24, {.cleared = {"obj_G_locked24_T"}},
     "obj_car_y_locked24_L", {"car"}, Then::Delayed},
    {"DP's locked form is caught at once by y's locked form", 24, {}, "obj_Dpink_locked24_L", {"car"}, Then::Crash,
     "obj_car_y_locked24_L"},
    {"DP is caught by y's standing free form too", 24, {4}, "obj_Dpink_locked24_L", {"car"}, Then::Crash, "L24_car_y"},
    {"DP once y has gone meets nobody: a delayed fail", 24, {5}, "obj_Dpink_locked24_L", {"car"}, Then::Delayed},
    {"OR's locked form crashes on OB", 24, {}, "obj_OR_locked24_L", {"car"}, Then::Crash, "obj_OB_locked24_T"},
    {"in chain order, horns and puffs; the clear unlocks 25", 24, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "horn car", "car obj_smoke02", "horn car", "car obj_smoke02", "horn car",
      "car obj_smoke02"},
     Then::Clears},

    // Level 25: y lists DP, Gry's locked form lists G, and G crashes in silence.
    {"pink out of turn, car alone, meets nobody: a delayed fail", 25, {}, "obj_Pin_locked25_R", {"car"},
     Then::Delayed},
    {"y out of turn honks and meets nobody: a delayed fail", 25, {}, "obj_car_y_locked25_L", {"horn car"},
     Then::Delayed},
    {"DP out of turn is caught at once by y's locked form", 25, {}, "obj_Dpink_locked25_L", {"car"}, Then::Crash,
     "obj_car_y_locked25_L"},
    {"Gry out of turn honks, into G's locked form, which it lists, with a sound", 25, {}, "obj_Gry_locked25_L",
     {"horn car"}, Then::Crash, "obj_G_locked25_L"},
    {"Gry out of turn once red has gone, into G's free form, with a sound", 25, {1}, "obj_Gry_locked25_L",
     {"horn car"}, Then::Crash, "L25_car_G"},
    {"Gry out of turn once G has gone meets nobody: a delayed fail", 25, {2}, "obj_Gry_locked25_L", {"horn car"},
     Then::Delayed},
    // No car the first car or G lists stands in their lanes.
    {"G's free form crashes in silence on B's locked form set down in its way", 25,
     {.sent = 1, .placed = {"obj_B_locked25_T", 5, 2}}, "L25_car_G", {"horn car obj_smoke02"}, Then::SilentCrash,
     "obj_B_locked25_T"},
    {"the first car crashes with a sound on W's locked form set down in its way", 25,
     {.placed = {"obj_W_locked25_D", 5, 3}}, "L25_car_red", {"car"}, Then::Crash, "obj_W_locked25_D"},
    {"in chain order, horns and puffs; the clear unlocks 26", 25, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "horn car obj_smoke02", "car obj_smoke02", "horn car obj_smoke02", "car",
      "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels23To25, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
