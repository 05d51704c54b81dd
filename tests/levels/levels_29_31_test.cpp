/*
 * Checks, through tables of taps, how the cars of three levels behave: whether a tap is ignored,
 * or the car drives off, crashes, fails the level or clears it. An entry gives the starting state
 * (cars already sent off, cleared away or set down on a cell), the object tapped, the sounds
 * expected and the outcome, with the car hit or driven over where that matters. Two cars that meet
 * crash if the list of either one names the other, and otherwise the moving car passes over. A car
 * has a locked form before its turn and a free form in it, and the two can hold different lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   29: B (0,1) W (6,1); y (0,2) OR (5,2) Gry (6,2) pink (7,2); red (6,3) DP (11,3) OB (12,3)
//   30: OB (12,1); G (2,2) pink (3,2) Gry (12,2); B (2,3); W (3,4) DP (12,4); y (3,5) OR (4,5)
//   31: B (0,2); pink (6,3) OR (11,3) W (12,3); G (0,4); red (0,5) Gry (5,5) y (6,5); DP (5,6)
// clang-format off
const std::vector<Case> kLevel29{
    {"y's inert locked form ignores a tap", 29, {}, "obj_car_y_locked29_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 29, {}, "obj_OR_locked29_D", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 29, {}, "obj_W_locked29_R", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 29, {}, "obj_Dpink_locked29_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap: the final car never leaves before its turn", 29, {},
     "obj_OB_locked29_L", {""}, Then::Ignores},
    {"Gry out of turn honks, passes over the free red, which neither lists: a delayed fail, while red answers",
     29, {}, "obj_Gry_locked28_D", {"horn car"}, Then::Delayed, "", "L29_car_red", {"L29_car_red", "horn car"}},
    {"pink out of turn honks and meets no car: a delayed fail", 29, {}, "obj_Pin_locked29_T", {"horn car"},
     Then::Delayed},
    {"B out of turn honks and crashes on W, its same-direction pair", 29, {}, "obj_B_locked29_R", {"horn car"},
     Then::Crash, "obj_W_locked29_R"},
    {"B out of turn with W taken off passes over y set down in its way, which lists nothing: a delayed fail", 29,
     {.cleared = {"obj_W_locked29_R", "obj_car_y_locked29_R"}, .placed = {"obj_car_y_locked29_R", 3, 1}},
     "obj_B_locked29_R", {"horn car"}, Then::Delayed, "", "obj_car_y_locked29_R"},
    {"B out of turn is caught by Gry's locked form set down in its way, whose list names B", 29,
     {.cleared = {"obj_Gry_locked28_D"}, .placed = {"obj_Gry_locked28_D", 3, 1}}, "obj_B_locked29_R",
     {"horn car"}, Then::Crash, "obj_Gry_locked28_D"},
    {"B out of turn meeting nothing: a delayed fail, while the free OR still answers", 29,
     {.sent = 2, .cleared = {"obj_W_locked29_R"}}, "obj_B_locked29_R", {"horn car"}, Then::Delayed, "", "",
     {"L29_car_OR", "horn car"}},
    {"the first car's free form lists the horizontal cars", 29,
     {.cleared = {"obj_OB_locked29_L"}, .placed = {"obj_OB_locked29_L", 6, 5}}, "L29_car_red", {"horn car"},
     Then::Crash, "obj_OB_locked29_L"},
    {"OR's free form lists them too, though its locked form is inert", 29,
     {.sent = 2, .cleared = {"obj_W_locked29_R"}, .placed = {"obj_W_locked29_R", 5, 5}}, "L29_car_OR",
     {"horn car"}, Then::Crash, "obj_W_locked29_R"},
    {"once pink has gone only B's list is left: y drives over DP", 29,
     {.sent = 4, .cleared = {"obj_Dpink_locked29_L"}, .placed = {"obj_Dpink_locked29_L", 5, 2}}, "L29_car_y",
     {"horn car"}, Then::Drives, "", "obj_Dpink_locked29_L"},
    {"and W, which lists nothing, is caught by B's locked form", 29,
     {.sent = 5, .cleared = {"obj_B_locked29_R"}, .placed = {"obj_B_locked29_R", 9, 1}}, "L29_car_W",
     {"horn car"}, Then::Crash, "obj_B_locked29_R"},
    {"in chain order every car honks; the clear the moment OB has left", 29, {}, kEveryCar,
     {"horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car obj_smoke02",
      "horn car obj_smoke02"},
     Then::Clears},
};

// The obstacle rows depend on which car is met first. W drives up column 3 from row 4, and pink at
// (3,2) lists it, so OB is set down at (3,3) to be reached before pink; the rows using (3,1) need
// pink gone. Likewise DP, coming left from column 12, reaches OR at (4,4) before W at column 3. In
// the release row y takes 55 steps to leave, and OR, tapped 1 step after it, has then made 54 of
// its 119, so 65 remain. From its own cell (4,5) OR would be far nearer the left edge and its way
// would cross y's.
const std::vector<Case> kLevel30{
    {"OB's inert locked form ignores a tap", 30, {}, "obj_OB_locked30_D", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 30, {}, "obj_car_y_locked30_T", {""}, Then::Ignores},
    {"G out of turn, car alone, meets no car: a delayed fail, while the free B still answers", 30, {},
     "obj_G_locked30_L", {"car"}, Then::Delayed, "", "", {"L30_car_B", "horn car"}},
    {"pink out of turn passes over G, which it does not list: an immediate fail", 30, {}, "obj_Pin_locked30_L",
     {"horn car"}, Then::Immediate, "", "obj_G_locked30_L"},
    {"W out of turn honks and is caught by pink's locked form, whose list names it", 30, {}, "obj_W_locked30_T",
     {"horn car"}, Then::Crash, "obj_Pin_locked30_L"},
    {"W out of turn once B has gone, with pink taken off: a delayed fail, while the free G still answers", 30,
     {.sent = 1, .cleared = {"obj_Pin_locked30_L"}}, "obj_W_locked30_T", {"horn car"}, Then::Delayed, "", "",
     {"L30_car_G", "car"}},
    {"W out of turn crashes on OB's inert locked form, through its own list", 30,
     {.sent = 1, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 3, 3}}, "obj_W_locked30_T",
     {"horn car"}, Then::Crash, "obj_OB_locked30_D"},
    {"W in turn, holding no list, drives over OB's inert locked form", 30,
     {.sent = 3, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 3, 1}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_OB_locked30_D"},
    {"and over y's", 30,
     {.sent = 3, .cleared = {"obj_car_y_locked30_T"}, .placed = {"obj_car_y_locked30_T", 3, 1}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_car_y_locked30_T"},
    {"but is caught by Gry's locked form, whose list names it", 30,
     {.sent = 3, .cleared = {"obj_Gry_locked30_D"}, .placed = {"obj_Gry_locked30_D", 3, 1}}, "L30_car_W",
     {"horn car"}, Then::Crash, "obj_Gry_locked30_D"},
    {"and by DP's", 30,
     {.sent = 3, .cleared = {"obj_Dpink_locked30_L"}, .placed = {"obj_Dpink_locked30_L", 3, 1}}, "L30_car_W",
     {"horn car"}, Then::Crash, "obj_Dpink_locked30_L"},
    {"DP out of turn honks and crashes on W", 30, {}, "obj_Dpink_locked30_L", {"horn car"}, Then::Crash,
     "obj_W_locked30_T"},
    {"DP out of turn crashes on OR's locked form, which it lists", 30,
     {.cleared = {"obj_OR_locked30_L"}, .placed = {"obj_OR_locked30_L", 4, 4}}, "obj_Dpink_locked30_L",
     {"horn car"}, Then::Crash, "obj_OR_locked30_L"},
    {"DP out of turn with W taken away: an immediate fail", 30, {.cleared = {"obj_W_locked30_T"}},
     "obj_Dpink_locked30_L", {"horn car"}, Then::Immediate},
    {"Gry out of turn honks and crashes on DP", 30, {}, "obj_Gry_locked30_D", {"horn car"}, Then::Crash,
     "obj_Dpink_locked30_L"},
    {"OR out of turn honks and crashes on y", 30, {}, "obj_OR_locked30_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked30_T"},
    {"OR out of turn is caught by DP's locked form moved into y's place, which lists it", 30,
     {.cleared = {"obj_car_y_locked30_T", "obj_Dpink_locked30_L"}, .placed = {"obj_Dpink_locked30_L", 3, 5}},
     "obj_OR_locked30_L", {"horn car"}, Then::Crash, "obj_Dpink_locked30_L"},
    // The final car right behind y, and still in the lot when y has gone: OR
    // stands where y's way does not cross its own, and far from its edge.
    {.what = "OR out of turn, moved off y's way, released on its way, clears the level as its free form does",
     .level = 30,
     .before = {.sent = 7, .cleared = {"obj_OR_locked30_L"}, .placed = {"obj_OR_locked30_L", 12, 6}},
     .tapped = "obj_OR_locked30_L", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 1, .beforeNeeds = 55, .needs = 119}},
    {"in chain order, horns and puffs; Gry's release meets its own lists with no crash; the clear at once", 30,
     {}, kEveryCar,
     {"horn car", "car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car", "horn car",
      "horn car", "horn car obj_smoke02"},
     Then::Clears},
};

// The bare {2} and {6} fill the same leading count as .sent: after two cars y has gone and OR is
// free, after six red has gone and DP is free. Gry drives right along row 5 from column 5, so y at
// (6,5) must be gone before anything at (9,5) can be reached; there red makes it crash and W does
// not, because Gry lists red but not W. In the release row G leaves after 37 steps, when B, tapped
// 1 step later, has made 36 of its 55 and has 19 to go. B starts two cells behind G and drives the
// same way.
const std::vector<Case> kLevel31{
    {"W's inert locked form ignores a tap", 31, {}, "obj_W_locked31_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 31, {}, "obj_Dpink_locked31_T", {""}, Then::Ignores},
    {"y out of turn honks and crashes on the first car", 31, {}, "obj_car_y_locked31_T", {"horn car"},
     Then::Crash, "L31_car_pink"},
    {"OR out of turn honks and passes over the first car, which neither lists: a delayed fail", 31, {},
     "obj_OR_locked31_L", {"horn car"}, Then::Delayed, "", "L31_car_pink"},
    {"OR out of turn crashes on y's locked form set down in its way", 31,
     {.cleared = {"obj_car_y_locked31_T"}, .placed = {"obj_car_y_locked31_T", 9, 3}}, "obj_OR_locked31_L",
     {"horn car"}, Then::Crash, "obj_car_y_locked31_T"},
    {"Gry out of turn honks and crashes on y", 31, {}, "obj_Gry_locked31_R", {"horn car"}, Then::Crash,
     "obj_car_y_locked31_T"},
    {"Gry out of turn crashes on red's locked form, which it lists", 31,
     {.sent = 2, .cleared = {"obj_red_locked31_R"}, .placed = {"obj_red_locked31_R", 9, 5}},
     "obj_Gry_locked31_R", {"horn car"}, Then::Crash, "obj_red_locked31_R"},
    {"Gry out of turn once y has gone meets nothing: a delayed fail, while the free OR still answers", 31, {2},
     "obj_Gry_locked31_R", {"horn car"}, Then::Delayed, "", "", {"L31_car_OR", "horn car obj_smoke02"}},
    {"and passes over W's inert locked form set down in its way", 31,
     {.sent = 2, .cleared = {"obj_W_locked31_L"}, .placed = {"obj_W_locked31_L", 9, 5}}, "obj_Gry_locked31_R",
     {"horn car"}, Then::Delayed, "", "obj_W_locked31_L"},
    {"red out of turn, car alone, is caught by Gry's locked form, which lists it", 31, {}, "obj_red_locked31_R",
     {"car"}, Then::Crash, "obj_Gry_locked31_R"},
    {"G out of turn, car alone, crashes on red's locked form, whose list names it", 31, {}, "obj_G_locked31_D",
     {"car"}, Then::Crash, "obj_red_locked31_R"},
    {"G out of turn once red has gone: a delayed fail, while the free DP still answers", 31, {6},
     "obj_G_locked31_D", {"car"}, Then::Delayed, "", "", {"L31_car_DP", "horn car"}},
    {"B out of turn passes over W's inert locked form and crashes on G", 31,
     {.cleared = {"obj_W_locked31_L"}, .placed = {"obj_W_locked31_L", 0, 3}}, "obj_B_locked31_D", {"horn car"},
     Then::Crash, "obj_G_locked31_D", "obj_W_locked31_L"},
    // Tapped right behind the driving G in its column, B never reaches it.
    {.what = "B out of turn right behind G, released on its way, clears the level as its free form does",
     .level = 31, .before = {.sent = 7}, .tapped = "obj_B_locked31_D", .heard = {"horn car"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 1, .beforeNeeds = 37, .needs = 55}},
    {"in chain order, horns and puffs; B's release meets its own lists with no crash; the clear at once", 31, {},
     kEveryCar,
     {"horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car obj_smoke02",
      "car", "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels29To31, Level29) { testing_support::play(kLevel29); }

// The fail timing in this table belongs to the car, not to the level: G and W fail after a delay
// when they meet nothing, while pink and DP fail at once. A new row should therefore take its
// expected outcome from rows about the same car. The delayed rows also name a second car with its
// sounds, B before anything has left and G after one car has, since a free car must still answer
// while the fail is pending. The whole table is one gtest test, so a filter can select this level
// but not a single row of it.
TEST(Levels29To31, Level30) { testing_support::play(kLevel30); }

// No row of this table expects an immediate fail; OR, Gry and G fail after the delay when they hit
// nothing. The chain row taps kEveryCar and gives nine sound strings, one for each of the nine
// cars of the layout, in the order they leave. The third is OR's and matches what OR answers in
// the row where two cars have gone: horn car obj_smoke02. Tapped out of turn, OR gives horn car
// without the puff, so the expected sounds depend on the form as well as the car. A change in the
// order of the chain means reordering these strings too.
TEST(Levels29To31, Level31) { testing_support::play(kLevel31); }

}  // namespace
