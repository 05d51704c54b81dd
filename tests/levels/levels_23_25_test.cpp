#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   23: G (11,1); B (0,2) pink (1,2); OB (0,3); DP (0,4) y (1,4) red (11,4); W (11,6) OR (12,6)
//   24: red (10,2); pink (5,4) B (10,4) y (11,4) DP (12,4); W (2,5) G (10,5); OB (11,6) OR (12,6)
//   25: red (10,2) G (11,2) Gry (12,2); OR (10,3) B (11,3); y (11,4) DP (12,4); W (2,5) OB (11,5);
//   pink (2,6)
// clang-format off
const std::vector<Case> kCases{
    // Level 23: y also lists DP, which stands right behind it.
    {"y's locked form honks and crashes on red", 23, {}, "obj_car_y_locked23_R", {"horn car"}, Then::Crash,
     "obj_red_locked23_T"},
    {"DP's locked form is caught at once by y's locked form, which lists it", 23, {}, "obj_Dpink_locked23_R",
     {"horn car"}, Then::Crash, "obj_car_y_locked23_R"},
    {"DP is caught by y's standing free form too", 23, {2}, "obj_Dpink_locked23_R", {"horn car"}, Then::Crash,
     "L23_car_y"},
    {"DP meeting nothing: a delayed fail", 23, {3}, "obj_Dpink_locked23_R", {"horn car"}, Then::Delayed},
    {"OR's locked form, car alone, crashes on W", 23, {}, "obj_OR_locked23_L", {"car"}, Then::Crash,
     "obj_W_locked23_T"},
    {"OR meeting nothing: a delayed fail", 23, {5}, "obj_OR_locked23_L", {"car"}, Then::Delayed},
    {"B's locked form honks and crashes on pink", 23, {}, "obj_B_locked23_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked23_D"},
    {"B meeting nothing: an immediate fail", 23, {4}, "obj_B_locked23_R", {"horn car"}, Then::Immediate},
    {"in chain order, horns and puffs; the clear unlocks 24", 23, {}, kEveryCar,
     {"car obj_smoke02", "car", "horn car obj_smoke", "car", "car", "horn car", "car obj_smoke02",
      "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 24: y also lists DP, which stands right behind it.
    {"B's locked form honks and crashes on pink, which holds no list", 24, {}, "obj_B_locked24_L", {"horn car"},
     Then::Crash, "L24_car_pink"},
    {"W's locked form honks and crashes on G", 24, {}, "obj_W_locked24_R", {"horn car"}, Then::Crash,
     "obj_G_locked24_T"},
    {"W meeting nothing: a delayed fail", 24, {4}, "obj_W_locked24_R", {"horn car"}, Then::Delayed},
    {"y's locked form passes over B and crashes on pink", 24, {}, "obj_car_y_locked24_L", {"car"}, Then::Crash,
     "L24_car_pink", "obj_B_locked24_L"},
    {"y meeting nothing: a delayed fail", 24, {2}, "obj_car_y_locked24_L", {"car"}, Then::Delayed},
    {"DP's locked form is caught at once by y's locked form", 24, {}, "obj_Dpink_locked24_L", {"car"}, Then::Crash,
     "obj_car_y_locked24_L"},
    {"DP is caught by y's standing free form too", 24, {4}, "obj_Dpink_locked24_L", {"car"}, Then::Crash, "L24_car_y"},
    {"DP meeting nothing: a delayed fail", 24, {5}, "obj_Dpink_locked24_L", {"car"}, Then::Delayed},
    {"OR's locked form crashes on OB", 24, {}, "obj_OR_locked24_L", {"car"}, Then::Crash, "obj_OB_locked24_T"},
    {"in chain order, horns and puffs; the clear unlocks 25", 24, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "horn car", "car obj_smoke02", "horn car", "car obj_smoke02", "horn car",
      "car obj_smoke02"},
     Then::Clears},

    // Level 25: y lists DP, Gry's locked form lists G, and G crashes in silence.
    {"pink's locked form, car alone: a delayed fail", 25, {}, "obj_Pin_locked25_R", {"car"}, Then::Delayed},
    {"y's locked form honks: a delayed fail", 25, {}, "obj_car_y_locked25_L", {"horn car"}, Then::Delayed},
    {"DP's locked form is caught at once by y's locked form", 25, {}, "obj_Dpink_locked25_L", {"car"}, Then::Crash,
     "obj_car_y_locked25_L"},
    {"Gry's locked form honks and crashes on G's locked form, with a sound", 25, {}, "obj_Gry_locked25_L", {"horn car"},
     Then::Crash, "obj_G_locked25_L"},
    {"Gry's locked form crashes on G's free form, with a sound", 25, {1}, "obj_Gry_locked25_L", {"horn car"},
     Then::Crash, "L25_car_G"},
    {"Gry meeting nothing: a delayed fail", 25, {2}, "obj_Gry_locked25_L", {"horn car"}, Then::Delayed},
    {"G's free form crashes in silence", 25, {.sent = 1, .placed = {"obj_B_locked25_T", 5, 2}}, "L25_car_G",
     {"horn car obj_smoke02"}, Then::SilentCrash, "obj_B_locked25_T"},
    {"the first car crashes with a sound", 25, {.placed = {"obj_W_locked25_D", 5, 2}}, "L25_car_red", {"car"},
     Then::Crash, "obj_W_locked25_D"},
    {"in chain order, horns and puffs; the clear unlocks 26", 25, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "horn car obj_smoke02", "car obj_smoke02", "horn car obj_smoke02", "car",
      "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels23To25, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
