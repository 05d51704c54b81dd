#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   23: OB (2,1); pink (0,2) OR (12,2); G (11,3); y (0,4) red (11,4); B (2,5) DP (10,5) W (11,5)
//   24: W (2,2) red (11,2); pink (6,3) B (11,3); G (6,4) y (7,4) DP (8,4); OB (8,5) OR (12,5)
//   25: W (11,0); pink (2,1); G (12,2); red (11,3); y (10,4) DP (11,4) Gry (12,4); OR (12,5);
//   B (12,6); OB (12,7)
// clang-format off
const std::vector<Case> kCases{
    // Level 23: y also lists DP, which never stands in its way: it is set down there.
    {"y's locked form honks and crashes on red", 23, {}, "obj_car_y_locked23_R", {"horn car"}, Then::Crash,
     "obj_red_locked23_T"},
    {"DP's locked form honks and crashes on W", 23, {}, "obj_Dpink_locked23_R", {"horn car"}, Then::Crash,
     "obj_W_locked23_T"},
    {"DP is caught by y's locked form moved into W's place, which lists it", 23,
     {.cleared = {"obj_W_locked23_T", "obj_car_y_locked23_R"}, .placed = {"obj_car_y_locked23_R", 11, 5}},
     "obj_Dpink_locked23_R", {"horn car"}, Then::Crash, "obj_car_y_locked23_R"},
    {"and by y's standing free form moved there too", 23,
     {.sent = 2, .cleared = {"obj_W_locked23_T", "L23_car_y"}, .placed = {"L23_car_y", 11, 5}},
     "obj_Dpink_locked23_R", {"horn car"}, Then::Crash, "L23_car_y"},
    {"DP with W taken off meets nothing: a delayed fail", 23, {.cleared = {"obj_W_locked23_T"}},
     "obj_Dpink_locked23_R", {"horn car"}, Then::Delayed},
    {"OR's locked form, car alone, crashes on pink", 23, {}, "obj_OR_locked23_L", {"car"}, Then::Crash,
     "obj_Pin_locked23_D"},
    {"OR meeting nothing once pink has gone: a delayed fail", 23, {4}, "obj_OR_locked23_L", {"car"},
     Then::Delayed},
    {"B's locked form honks, passes over DP, which neither lists, and crashes on W", 23, {}, "obj_B_locked23_R",
     {"horn car"}, Then::Crash, "obj_W_locked23_T", "obj_Dpink_locked23_R"},
    {"B once W has gone passes over the free DP and meets nothing: an immediate fail", 23, {5},
     "obj_B_locked23_R", {"horn car"}, Then::Immediate, "", "L23_car_DP"},
    {"in chain order, horns and puffs; the clear unlocks 24", 23, {}, kEveryCar,
     {"car obj_smoke02", "car", "horn car obj_smoke", "car", "car", "horn car", "car obj_smoke02",
      "horn car obj_smoke", "car"},
     Then::Clears},

    // Level 24: y also lists DP, which stands right behind it.
    {"B's locked form honks and crashes on pink, which holds no list", 24, {}, "obj_B_locked24_L", {"horn car"},
     Then::Crash, "L24_car_pink"},
    {"W's locked form honks and crashes on red", 24, {}, "obj_W_locked24_R", {"horn car"}, Then::Crash,
     "obj_red_locked24_D"},
    {"W once red has gone meets nothing: a delayed fail", 24, {3}, "obj_W_locked24_R", {"horn car"}, Then::Delayed},
    {"y's locked form crashes on G", 24, {}, "obj_car_y_locked24_L", {"car"}, Then::Crash, "obj_G_locked24_T"},
    {"y with G taken off meets nothing: a delayed fail", 24, {.cleared = {"obj_G_locked24_T"}},
     "obj_car_y_locked24_L", {"car"}, Then::Delayed},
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
    {"Gry's locked form honks, passes over DP and y, which neither lists: a delayed fail", 25, {},
     "obj_Gry_locked25_L", {"horn car"}, Then::Delayed, "", "obj_car_y_locked25_L"},
    {"Gry's locked form crashes on G's locked form set down in its way, with a sound", 25,
     {.cleared = {"obj_G_locked25_L"}, .placed = {"obj_G_locked25_L", 9, 4}}, "obj_Gry_locked25_L", {"horn car"},
     Then::Crash, "obj_G_locked25_L"},
    {"and on G's free form set down there, with a sound", 25,
     {.sent = 1, .cleared = {"L25_car_G"}, .placed = {"L25_car_G", 9, 4}}, "obj_Gry_locked25_L", {"horn car"},
     Then::Crash, "L25_car_G"},
    {"G's free form crashes in silence", 25, {.sent = 1, .placed = {"obj_B_locked25_T", 5, 2}}, "L25_car_G",
     {"horn car obj_smoke02"}, Then::SilentCrash, "obj_B_locked25_T"},
    {"the first car crashes with a sound", 25, {.placed = {"obj_W_locked25_D", 5, 3}}, "L25_car_red", {"car"},
     Then::Crash, "obj_W_locked25_D"},
    {"in chain order, horns and puffs; the clear unlocks 26", 25, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "horn car obj_smoke02", "car obj_smoke02", "horn car obj_smoke02", "car",
      "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels23To25, PlayAsTheirTablesSay) { testing_support::play(kCases); }

}  // namespace
