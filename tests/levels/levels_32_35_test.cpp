#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   32: y (0,2) and DP (1,2), OR (11,2), Gry (12,2) in one lane; W (11,3)
//       under OR; OB (0,5) behind pink (1,5); red (12,7) under Gry
//   33: one column 11: B (0), OB (1), Gry (2), pink (3), W (4), red (5),
//       y (6); OR (1,4) in W's lane
//   34: red (0,2), OR (1,2), Gry (2,2), OB (3,2) over the lanes of y (0,3),
//       pink (1,4), B (2,5), G (3,6)
//   35: OR (11,1) before W (12,1); DP (0,3) behind pink (1,3); B (11,5)
//       before y (12,5); G (0,7)
// clang-format off
const std::vector<Case> kLevel32{
    {"OB's inert locked form ignores a tap", 32, {}, "obj_OB_locked32_R", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 32, {}, "obj_red_locked32_T", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while W still answers", 32, {}, "obj_Pin_locked32_R",
     {"car"}, Then::Delayed, "", "", {"L32_car_W", "horn car obj_smoke02"}},
    {"pink's list names OB: its locked form is caught on OB's inert one", 32,
     {.placed = {"obj_OB_locked32_R", 6, 5}}, "obj_Pin_locked32_R", {"car"}, Then::Crash, "obj_OB_locked32_R"},
    {"OR out of turn honks and runs into W", 32, {}, "obj_OR_locked32_D", {"horn car"}, Then::Crash, "L32_car_W"},
    {"OR out of turn, once W has gone, passes over OB's inert locked form", 32,
     {.sent = 1, .cleared = {"obj_OB_locked32_R"}, .placed = {"obj_OB_locked32_R", 11, 5}}, "obj_OR_locked32_D", {"horn car"}, Then::Delayed, "",
     "obj_OB_locked32_R"},
    {"but OB's free form lists OR", 32, {.sent = 1, .placed = {"L32_car_OB", 11, 5}}, "obj_OR_locked32_D",
     {"horn car"}, Then::Crash, "L32_car_OB"},
    {"Gry out of turn honks and runs into OR", 32, {}, "obj_Gry_locked32_L", {"horn car"}, Then::Crash,
     "obj_OR_locked32_D"},
    {"DP out of turn honks and runs into OR", 32, {}, "obj_Dpink_locked32_R", {"horn car"}, Then::Crash,
     "obj_OR_locked32_D"},
    {"DP out of turn is caught on y's locked form, whose list names DP", 32,
     {.placed = {"obj_car_y_locked32_R", 5, 2}}, "obj_Dpink_locked32_R", {"horn car"}, Then::Crash,
     "obj_car_y_locked32_R"},
    {"y out of turn honks and runs into DP", 32, {}, "obj_car_y_locked32_R", {"horn car"}, Then::Crash,
     "obj_Dpink_locked32_R"},
    {"y out of turn runs into DP's free form", 32, {.sent = 4}, "obj_car_y_locked32_R", {"horn car"},
     Then::Crash, "L32_car_DP"},
    {"y out of turn once DP has gone meets nothing, while OB still answers", 32, {.sent = 5},
     "obj_car_y_locked32_R", {"horn car"}, Then::Delayed, "", "", {"L32_car_OB", "horn car obj_smoke"}},
    {"Gry in turn drives over DP, which does not list it", 32, {.sent = 3}, "L32_car_Gry",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Dpink_locked32_R"},
    {"the whole chain: OR's own entries never fire, nor does red's free form hold a list; the clear the moment "
     "the final car has left", 32, {}, kEveryCar,
     {"horn car obj_smoke02", "car", "horn car", "horn car obj_smoke02", "horn car", "horn car obj_smoke", "horn car",
      "car"},
     Then::Clears},
    // Tapped 80 steps after pink, OR crosses pink's lane just behind it and is
    // changed on its way; a little sooner, the two meet.
    {.what = "OR out of turn, released on its way, frees Gry as it leaves", .level = 32, .before = {.sent = 1},
     .tapped = "obj_OR_locked32_D", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 80, .beforeNeeds = 110, .needs = 55}},
};

const std::vector<Case> kLevel33{
    {"y's inert locked form ignores a tap", 33, {}, "obj_car_y_locked33_L", {""}, Then::Ignores},
    {"pink's inert locked form ignores a tap", 33, {}, "obj_Pin_locked33_D", {""}, Then::Ignores},
    {"red out of turn meets nothing: a delayed fail, while B still answers", 33, {}, "obj_red_locked33_L",
     {"car"}, Then::Delayed, "", "", {"L33_car_B", "car obj_smoke"}},
    {"red out of turn drives over OR, whose list does not name it", 33,
     {.cleared = {"obj_OR_locked33_R"}, .placed = {"obj_OR_locked33_R", 6, 5}}, "obj_red_locked33_L", {"car"}, Then::Delayed, "",
     "obj_OR_locked33_R"},
    {"red out of turn is caught on pink's inert locked form", 33, {.placed = {"obj_Pin_locked33_D", 6, 5}},
     "obj_red_locked33_L", {"car"}, Then::Crash, "obj_Pin_locked33_D"},
    {"OR out of turn honks and runs into W", 33, {}, "obj_OR_locked33_R", {"horn car"}, Then::Crash,
     "obj_W_locked33_D"},
    {"W out of turn runs into red", 33, {}, "obj_W_locked33_D", {"car"}, Then::Crash, "obj_red_locked33_L"},
    {"W out of turn, once red has gone, runs into y's free form", 33, {.sent = 2}, "obj_W_locked33_D", {"car"},
     Then::Crash, "L33_car_y"},
    {"W out of turn passes over y's inert locked form", 33, {.cleared = {"obj_red_locked33_L"}},
     "obj_W_locked33_D", {"car"}, Then::Delayed, "", "obj_car_y_locked33_L"},
    {"OB out of turn runs into B", 33, {}, "obj_OB_locked33_T", {"car"}, Then::Crash, "L33_car_B"},
    {"Gry out of turn honks and runs into OB", 33, {}, "obj_Gry_locked33_T", {"horn car"}, Then::Crash,
     "obj_OB_locked33_T"},
    {"OB out of turn once B has gone meets nothing: the fail screen the moment it has left, then its crash sound",
     33, {.sent = 1}, "obj_OB_locked33_T", {"car"}, Then::Immediate},
    {"the whole chain, then the clear the moment the final car has left", 33, {}, kEveryCar,
     {"car obj_smoke", "car", "car obj_smoke02", "car", "horn car obj_smoke02", "car", "car", "horn car obj_smoke02"},
     Then::Clears},
    // Tapped right behind the driving OB, Gry never reaches it.
    {.what = "Gry out of turn behind OB, released in the lot, clears the level as its free form does", .level = 33,
     .before = {.sent = 6}, .tapped = "obj_Gry_locked33_T", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 10}},
};

const std::vector<Case> kLevel34{
    {"red's inert locked form ignores a tap", 34, {}, "obj_red_locked34_D", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 34, {}, "obj_G_locked34_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 34, {}, "obj_OR_locked34_D", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 34, {}, "obj_Gry_locked34_D", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 34, {}, "obj_OB_locked34_D", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while y still answers", 34, {}, "obj_Pin_locked34_R",
     {"car"}, Then::Delayed, "", "", {"L34_car_y", "horn car obj_smoke"}},
    {"pink out of turn drives over y's free form", 34, {.cleared = {"L34_car_y"}, .placed = {"L34_car_y", 6, 4}},
     "obj_Pin_locked34_R", {"car"}, Then::Delayed, "", "L34_car_y"},
    {"B out of turn honks and meets nothing", 34, {}, "obj_B_locked34_R", {"horn car"}, Then::Delayed},
    {"B's locked form lists OR", 34, {.placed = {"obj_OR_locked34_D", 6, 5}}, "obj_B_locked34_R", {"horn car"},
     Then::Crash, "obj_OR_locked34_D"},
    {"once the horizontal cars have gone nothing lists anything: red drives over OR", 34,
     {.sent = 4, .cleared = {"obj_OR_locked34_D"}, .placed = {"obj_OR_locked34_D", 0, 5}}, "L34_car_red",
     {"car"}, Then::Drives, "", "obj_OR_locked34_D"},
    {"the whole chain, then the clear the moment the final car has left", 34, {}, kEveryCar,
     {"horn car obj_smoke", "car", "horn car", "car obj_smoke", "car", "horn car", "horn car", "car"}, Then::Clears},
};

const std::vector<Case> kLevel35{
    {"W's inert locked form ignores a tap", 35, {}, "obj_W_locked35_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 35, {}, "obj_Dpink_locked35_R", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 35, {}, "obj_car_y_locked35_L", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while OR still answers", 35, {}, "obj_Pin_locked35_R",
     {"car"}, Then::Delayed, "", "", {"L35_car_OR", "horn car obj_smoke02"}},
    {"pink's locked form lists DP", 35, {.placed = {"obj_Dpink_locked35_R", 6, 3}}, "obj_Pin_locked35_R",
     {"car"}, Then::Crash, "obj_Dpink_locked35_R"},
    {"pink's free form does not: it drives over DP", 35, {.sent = 1, .cleared = {"obj_Dpink_locked35_R"}, .placed = {"obj_Dpink_locked35_R", 6, 3}},
     "L35_car_pink", {"car"}, Then::Drives, "", "obj_Dpink_locked35_R"},
    {"OR drives over pink's locked form", 35, {.cleared = {"obj_Pin_locked35_R"}, .placed = {"obj_Pin_locked35_R", 6, 1}}, "L35_car_OR",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Pin_locked35_R"},
    {"B out of turn honks and meets nothing", 35, {}, "obj_B_locked35_L", {"horn car"}, Then::Delayed},
    {"B's locked form lists y", 35, {.placed = {"obj_car_y_locked35_L", 6, 5}}, "obj_B_locked35_L",
     {"horn car"}, Then::Crash, "obj_car_y_locked35_L"},
    {"and so does its free form", 35, {.sent = 4, .placed = {"obj_car_y_locked35_L", 6, 5}}, "L35_car_B",
     {"horn car obj_smoke02"}, Then::Crash, "obj_car_y_locked35_L"},
    {"B out of turn drives over W", 35, {.cleared = {"obj_W_locked35_L"}, .placed = {"obj_W_locked35_L", 6, 5}}, "obj_B_locked35_L",
     {"horn car"}, Then::Delayed, "", "obj_W_locked35_L"},
    {"G out of turn meets nothing: a delayed fail", 35, {}, "obj_G_locked35_R", {"car"}, Then::Delayed},
    {"G out of turn drives over B, as no list names G", 35, {.cleared = {"obj_B_locked35_L"}, .placed = {"obj_B_locked35_L", 6, 7}},
     "obj_G_locked35_R", {"car"}, Then::Delayed, "", "obj_B_locked35_L"},
    {"the whole chain, then the clear the moment the final car has left", 35, {}, kEveryCar,
     {"horn car obj_smoke02", "car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "car obj_smoke02",
      "car obj_smoke"},
     Then::Clears},
    // y and G both need 119 steps to leave.
    {.what = "G out of turn, released in the lot", .level = 35, .before = {.sent = 5}, .tapped = "obj_G_locked35_R",
     .heard = {"car"}, .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 20, .beforeNeeds = 119, .needs = 119}},
    {.what = "G out of turn, released after it has left", .level = 35, .before = {.sent = 5},
     .tapped = "obj_G_locked35_R", .heard = {"car"}, .then = Then::ReleasedAfterItLeft,
     .onItsWay = {.after = -5, .beforeNeeds = 119, .needs = 119}},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels32To35, Level32) { testing_support::play(kLevel32, testing_support::kFromLevel29); }

TEST(Levels32To35, Level33) { testing_support::play(kLevel33, testing_support::kFromLevel29); }

TEST(Levels32To35, Level34) { testing_support::play(kLevel34, testing_support::kFromLevel29); }

TEST(Levels32To35, Level35) { testing_support::play(kLevel35, testing_support::kFromLevel29); }

}  // namespace
