/*
 * Checks levels 32 to 35 case by case through a shared player, with one table for each test. A
 * case sends the first cars of the chain, may take cars off or set one down in a cell, then taps a
 * car and compares the sounds and the outcome. Setting cars down shows whose list catches whom
 * where the layout alone brings no meeting. Timed cases count from the tap of the car before: in
 * level 32 pink needs 19 steps and is gone in step 18, while OR, tapped in step 10 and needing 55,
 * leaves in step 64 and is changed on its way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   32: y (10,1) DP (11,1); OR (11,2) Gry (12,2); W (11,3); OB (0,4) pink (11,4); red (10,5)
//   33: pink (11,0); OR (2,1) W (11,1); red (11,2); B (2,3); y (11,4); OB (2,5); Gry (2,6)
//   34: column 1, top down: pink, OB, y, Gry, OR, red, G; B (2,7) beside G
//   35: DP (0,1); pink (0,2); OR (12,3); W (12,4); B (12,5); y (12,6); G (2,7)
// clang-format off
const std::vector<Case> kLevel32{
    {"OB's inert locked form ignores a tap", 32, {}, "obj_OB_locked32_R", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 32, {}, "obj_red_locked32_T", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while W still answers", 32, {}, "obj_Pin_locked32_R",
     {"car"}, Then::Delayed, "", "", {"L32_car_W", "horn car obj_smoke02"}},
    {"pink's list names OB: its locked form is caught on OB's inert one, set down in its way", 32,
     {.placed = {"obj_OB_locked32_R", 12, 4}}, "obj_Pin_locked32_R", {"car"}, Then::Crash, "obj_OB_locked32_R"},
    {"OR out of turn honks and runs into the first car", 32, {}, "obj_OR_locked32_D", {"horn car"}, Then::Crash,
     "L32_car_W"},
    {"OR out of turn, 12 steps after W, once W has driven out of its column, runs into pink", 32,
     {.sent = 1, .lead = 11}, "obj_OR_locked32_D", {"horn car"}, Then::Crash, "obj_Pin_locked32_R"},
    {"OR out of turn, once W has gone, runs into pink's free form", 32, {.sent = 1}, "obj_OR_locked32_D",
     {"horn car"}, Then::Crash, "L32_car_pink"},
    {"OR out of turn, once W has gone and pink's free form is taken off the lot, passes over OB's inert locked "
     "form set down in its way", 32,
     {.sent = 1, .cleared = {"L32_car_pink", "obj_OB_locked32_R"}, .placed = {"obj_OB_locked32_R", 11, 5}},
     "obj_OR_locked32_D", {"horn car"}, Then::Delayed, "", "obj_OB_locked32_R"},
    {"but OB's free form lists OR", 32, {.sent = 1, .cleared = {"L32_car_pink"}, .placed = {"L32_car_OB", 11, 5}},
     "obj_OR_locked32_D", {"horn car"}, Then::Crash, "L32_car_OB"},
    {"Gry out of turn honks and runs into OR", 32, {}, "obj_Gry_locked32_L", {"horn car"}, Then::Crash,
     "obj_OR_locked32_D"},
    {"DP out of turn honks and meets no car: a delayed fail", 32, {}, "obj_Dpink_locked32_R", {"horn car"},
     Then::Delayed},
    {"DP out of turn runs into OR set down in its way", 32, {.placed = {"obj_OR_locked32_D", 12, 1}},
     "obj_Dpink_locked32_R", {"horn car"}, Then::Crash, "obj_OR_locked32_D"},
    {"DP out of turn is caught on y's locked form set down in its way, whose list names DP", 32,
     {.placed = {"obj_car_y_locked32_R", 12, 1}}, "obj_Dpink_locked32_R", {"horn car"}, Then::Crash,
     "obj_car_y_locked32_R"},
    {"y out of turn honks and runs into DP", 32, {}, "obj_car_y_locked32_R", {"horn car"}, Then::Crash,
     "obj_Dpink_locked32_R"},
    {"y out of turn runs into DP's free form", 32, {.sent = 4}, "obj_car_y_locked32_R", {"horn car"},
     Then::Crash, "L32_car_DP"},
    {"y out of turn once DP has gone meets no car: a delayed fail, while the free OB still answers", 32,
     {.sent = 5}, "obj_car_y_locked32_R", {"horn car"}, Then::Delayed, "", "", {"L32_car_OB", "horn car obj_smoke"}},
    {"the whole chain: OR's own entries never fire, nor does red's free form hold a list; the clear the moment "
     "the final car has left", 32, {}, kEveryCar,
     {"horn car obj_smoke02", "car", "horn car", "horn car obj_smoke02", "horn car", "horn car obj_smoke", "horn car",
      "car"},
     Then::Clears},
    // Tapped 10 steps after pink, OR crosses pink's lane just behind it and is
    // changed on its way; tapped at once, the two meet.
    {.what = "OR out of turn, released on its way, frees Gry as it leaves", .level = 32, .before = {.sent = 1},
     .tapped = "obj_OR_locked32_D", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 10, .beforeNeeds = 19, .needs = 55}},
};

// Two columns carry this level. In column 2 OB drives up from row 5: it runs into B in row 3, into
// OR in row 1 once B has gone, and meets nothing after five sends, when OR has left as well. In
// column 11 W drives down from row 1 into red in row 2 or, once red has gone, into y in row 4. An
// inert form ignores taps but can still be crashed into: red, driving left along row 2, is stopped
// by pink's at (6,2), though it passes OR in the same cell.
const std::vector<Case> kLevel33{
    {"y's inert locked form ignores a tap", 33, {}, "obj_car_y_locked33_L", {""}, Then::Ignores},
    {"pink's inert locked form ignores a tap", 33, {}, "obj_Pin_locked33_D", {""}, Then::Ignores},
    {"red out of turn meets nothing: a delayed fail, while B still answers", 33, {}, "obj_red_locked33_L",
     {"car"}, Then::Delayed, "", "", {"L33_car_B", "car obj_smoke"}},
    {"red out of turn drives over OR set down in its way, whose list does not name it", 33,
     {.cleared = {"obj_OR_locked33_R"}, .placed = {"obj_OR_locked33_R", 6, 2}}, "obj_red_locked33_L", {"car"},
     Then::Delayed, "", "obj_OR_locked33_R"},
    {"red out of turn is caught on pink's inert locked form set down in its way", 33,
     {.placed = {"obj_Pin_locked33_D", 6, 2}}, "obj_red_locked33_L", {"car"}, Then::Crash, "obj_Pin_locked33_D"},
    {"OR out of turn honks and runs into W", 33, {}, "obj_OR_locked33_R", {"horn car"}, Then::Crash,
     "obj_W_locked33_D"},
    {"W out of turn runs into red", 33, {}, "obj_W_locked33_D", {"car"}, Then::Crash, "obj_red_locked33_L"},
    // red needs 110 steps to leave, W 64: tapped 4 to 75 steps after red, W
    // follows it out of their column and leaves the room before y is free.
    {"W out of turn, 10 steps after red, passes over y's inert locked form and meets nothing: a delayed fail", 33,
     {.sent = 2, .lead = 9}, "obj_W_locked33_D", {"car"}, Then::Delayed, "", "obj_car_y_locked33_L"},
    {"W out of turn, once red has gone, runs into y's free form", 33, {.sent = 2}, "obj_W_locked33_D", {"car"},
     Then::Crash, "L33_car_y"},
    {"OB out of turn runs into B", 33, {}, "obj_OB_locked33_T", {"car"}, Then::Crash, "L33_car_B"},
    {"OB out of turn once B has gone runs into OR", 33, {.sent = 1}, "obj_OB_locked33_T", {"car"}, Then::Crash,
     "obj_OR_locked33_R"},
    {"Gry out of turn honks and runs into OB", 33, {}, "obj_Gry_locked33_T", {"horn car"}, Then::Crash,
     "obj_OB_locked33_T"},
    {"OB out of turn once OR has gone meets nothing: the fail screen the moment it has left, then its crash sound",
     33, {.sent = 5}, "obj_OB_locked33_T", {"car"}, Then::Immediate},
    {"the whole chain, then the clear the moment the final car has left", 33, {}, kEveryCar,
     {"car obj_smoke", "car", "car obj_smoke02", "car", "horn car obj_smoke02", "car", "car", "horn car obj_smoke02"},
     Then::Clears},
    // Tapped right behind the driving OB, Gry never reaches it.
    {.what = "Gry out of turn behind OB, released in the lot, clears the level as its free form does", .level = 33,
     .before = {.sent = 6}, .tapped = "obj_Gry_locked33_T", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 10}},
};

// Five of the eight cars are inert while locked and y starts free, so only pink and B can set off
// out of turn. Pink drives along row 1 and B along row 7, both away from the shared column with
// nothing ahead of them, so a crash needs a car set down in their way. OR at (6,7) gives B one,
// through B's own list. y's free form at (5,1) gives pink none, since neither of those two lists
// the other.
const std::vector<Case> kLevel34{
    {"red's inert locked form ignores a tap", 34, {}, "obj_red_locked34_D", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 34, {}, "obj_G_locked34_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 34, {}, "obj_OR_locked34_D", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 34, {}, "obj_Gry_locked34_D", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 34, {}, "obj_OB_locked34_D", {""}, Then::Ignores},
    {"pink out of turn meets no car: a delayed fail, while the free y still answers", 34, {}, "obj_Pin_locked34_R",
     {"car"}, Then::Delayed, "", "", {"L34_car_y", "horn car obj_smoke"}},
    {"pink out of turn drives over y's free form set down in its way, which does not list it", 34,
     {.cleared = {"L34_car_y"}, .placed = {"L34_car_y", 5, 1}}, "obj_Pin_locked34_R", {"car"}, Then::Delayed, "",
     "L34_car_y"},
    {"B out of turn honks and meets no car: a delayed fail", 34, {}, "obj_B_locked34_R", {"horn car"},
     Then::Delayed},
    {"B's locked form lists OR, set down in its way", 34, {.placed = {"obj_OR_locked34_D", 6, 7}},
     "obj_B_locked34_R", {"horn car"}, Then::Crash, "obj_OR_locked34_D"},
    {"once the horizontal cars have gone nothing lists anything: red drives over OR set down in its way", 34,
     {.sent = 4, .cleared = {"obj_OR_locked34_D"}, .placed = {"obj_OR_locked34_D", 1, 7}}, "L34_car_red",
     {"car"}, Then::Drives, "", "obj_OR_locked34_D"},
    {"the whole chain, then the clear the moment the final car has left", 34, {}, kEveryCar,
     {"horn car obj_smoke", "car", "horn car", "car obj_smoke", "car", "horn car", "horn car", "car"}, Then::Clears},
};

// The seven cars stand one to a row, from DP in row 1 to G in row 7, and drive along their rows,
// so none meets another from where it is parked; every meeting here uses a car set down in column
// 6. The rows tell the lists of the two forms apart: pink crashes on DP at (6,2) when locked and
// drives over it when free, while B crashes on y at (6,5) in both forms. Being in turn is no
// protection: after four sends B is free and still crashes.
const std::vector<Case> kLevel35{
    {"W's inert locked form ignores a tap", 35, {}, "obj_W_locked35_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 35, {}, "obj_Dpink_locked35_R", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 35, {}, "obj_car_y_locked35_L", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while OR still answers", 35, {}, "obj_Pin_locked35_R",
     {"car"}, Then::Delayed, "", "", {"L35_car_OR", "horn car obj_smoke02"}},
    {"pink's locked form lists DP, set down in its way", 35, {.placed = {"obj_Dpink_locked35_R", 6, 2}},
     "obj_Pin_locked35_R", {"car"}, Then::Crash, "obj_Dpink_locked35_R"},
    {"pink's free form does not: it drives over DP set down in its way", 35,
     {.sent = 1, .cleared = {"obj_Dpink_locked35_R"}, .placed = {"obj_Dpink_locked35_R", 6, 2}}, "L35_car_pink",
     {"car"}, Then::Drives, "", "obj_Dpink_locked35_R"},
    {"OR drives over pink's locked form set down in its way", 35,
     {.cleared = {"obj_Pin_locked35_R"}, .placed = {"obj_Pin_locked35_R", 6, 3}}, "L35_car_OR",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Pin_locked35_R"},
    {"B out of turn honks and meets no car: a delayed fail", 35, {}, "obj_B_locked35_L", {"horn car"},
     Then::Delayed},
    {"B out of turn drives over W set down in its way, which neither lists", 35,
     {.cleared = {"obj_W_locked35_L"}, .placed = {"obj_W_locked35_L", 6, 5}}, "obj_B_locked35_L", {"horn car"},
     Then::Delayed, "", "obj_W_locked35_L"},
    {"B's locked form lists y, set down in its way", 35, {.placed = {"obj_car_y_locked35_L", 6, 5}},
     "obj_B_locked35_L", {"horn car"}, Then::Crash, "obj_car_y_locked35_L"},
    {"and so does its free form", 35, {.sent = 4, .placed = {"obj_car_y_locked35_L", 6, 5}}, "L35_car_B",
     {"horn car obj_smoke02"}, Then::Crash, "obj_car_y_locked35_L"},
    {"G out of turn meets no car: a delayed fail", 35, {}, "obj_G_locked35_R", {"car"}, Then::Delayed},
    {"G out of turn drives over B set down in its way, as no list names G", 35,
     {.cleared = {"obj_B_locked35_L"}, .placed = {"obj_B_locked35_L", 6, 7}}, "obj_G_locked35_R", {"car"},
     Then::Delayed, "", "obj_B_locked35_L"},
    {"the whole chain, then the clear the moment the final car has left", 35, {}, kEveryCar,
     {"horn car obj_smoke02", "car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "car obj_smoke02",
      "car obj_smoke"},
     Then::Clears},
    // y needs 119 steps to leave, G 101.
    {.what = "G out of turn, released in the lot", .level = 35, .before = {.sent = 5}, .tapped = "obj_G_locked35_R",
     .heard = {"car"}, .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 30, .beforeNeeds = 119, .needs = 101}},
    {.what = "G out of turn, released after it has left", .level = 35, .before = {.sent = 5},
     .tapped = "obj_G_locked35_R", .heard = {"car"}, .then = Then::ReleasedAfterItLeft,
     .onItsWay = {.after = 5, .beforeNeeds = 119, .needs = 101}},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels32To35, Level32) { testing_support::play(kLevel32); }

// .lead is one less than the distance in a case's title, because the tap takes a step itself:
// .lead = 9 puts W's tap 10 steps after red's. Red needs 110 steps and is gone in step 109, but W
// needs 64 and is out in step 73, so y is still inert when W passes it. Without .lead red has gone
// before the tap, and W meets the free y.
TEST(Levels32To35, Level33) { testing_support::play(kLevel33); }

// The four cars that leave sideways, y, pink, B and G, go first in the chain. G's cell (1,7) lies
// on the way out for the cars left in the column, with red at (1,6) the first of them. After four
// sends that cell is empty, so OR can be set down there, straight below the newly freed red. Red
// drives over it, which shows that standing in the way is not enough for a crash: a list has to
// name the car.
TEST(Levels32To35, Level34) { testing_support::play(kLevel34); }

// y goes just before G and needs 119 steps, so with its tap in step 0 it is gone in step 118. G
// needs 101: tapped in step 30 it would leave in step 130 and is released on its way, but tapped
// in step 5 it is out in step 105, before the release comes. The two taps lie on either side of
// step 18, from which both cars would leave together.
TEST(Levels32To35, Level35) { testing_support::play(kLevel35); }

}  // namespace
