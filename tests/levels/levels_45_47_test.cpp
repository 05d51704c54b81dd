/*
 * Plays levels 45 to 47 from tables in which a row is one tap and what comes of it. A row gives
 * the level, a setup (how many cars of the chain have gone, what is taken off, what is put down at
 * which cell), the object tapped, the sounds expected and a Then value; names after that say what
 * is hit, driven over or still answers. Each vector goes whole to testing_support::play. Crash
 * rows pin down whom a car's list names, Drives rows whom it leaves out, and the last row of each
 * vector runs the chain to its clear.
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
//   45: OR (2,1) over y (2,2), Gry (3,1) beside OR; pink (11,3)
//   46: red (10,2) in front of OB (11,2); pink (11,3); B (2,4)
//   47: Gry (2,2); W (10,3) in front of y (11,3); pink (11,4)
// clang-format off
const std::vector<Case> kLevel45{
    {"OR's inert locked form ignores a tap", 45, {}, "obj_OR_locked45_D", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 45, {}, "obj_Gry_locked45_T", {""}, Then::Ignores},
    {"y out of turn honks and meets nothing: a delayed fail, while pink still answers", 45, {},
     "obj_car_y_locked45_R", {"horn car"}, Then::Delayed, "", "", {"L45_car_pink", "horn car obj_smoke02"}},
    {"y out of turn drives over pink, which it does not list", 45,
     {.cleared = {"L45_car_pink"}, .placed = {"L45_car_pink", 6, 2}}, "obj_car_y_locked45_R", {"horn car"},
     Then::Delayed, "", "L45_car_pink"},
    {"pink drives over y, which does not list it, and frees it", 45,
     {.cleared = {"obj_car_y_locked45_R"}, .placed = {"obj_car_y_locked45_R", 6, 3}}, "L45_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_car_y_locked45_R"},
    {"pink's free form lists OR", 45, {.placed = {"obj_OR_locked45_D", 6, 3}}, "L45_car_pink",
     {"horn car obj_smoke02"}, Then::Crash, "obj_OR_locked45_D"},
    {"y's locked form lists Gry", 45, {.placed = {"obj_Gry_locked45_T", 6, 2}}, "obj_car_y_locked45_R",
     {"horn car"}, Then::Crash, "obj_Gry_locked45_T"},
    {"y's free form lists Gry", 45, {.sent = 1, .placed = {"obj_Gry_locked45_T", 6, 2}}, "L45_car_y", {"horn car"},
     Then::Crash, "obj_Gry_locked45_T"},
    {"once y has gone nothing lists anything: OR drives over Gry's locked form set in its way", 45,
     {.sent = 2, .cleared = {"obj_Gry_locked45_T"}, .placed = {"obj_Gry_locked45_T", 2, 4}}, "L45_car_OR",
     {"horn car"}, Then::Drives, "", "obj_Gry_locked45_T"},
    {"the whole chain, then the clear the moment the final car has left", 45, {}, kEveryCar,
     {"horn car obj_smoke02", "horn car", "horn car", "horn car obj_smoke02"}, Then::Clears},
};

// The chain runs red, pink, OB, B, in the order of the last row's four sound strings, so sent = 1
// leaves pink next and sent = 2 leaves OB. Red stands at (10,2), and each Crash row puts one
// locked form at (10,6), in red's own column. For the Drives rows B's form is cleared from (2,4)
// and put at (6,3) for pink or (6,2) for OB, the row of the car that is tapped; anywhere else
// nothing would be met.
const std::vector<Case> kLevel46{
    {"pink's inert locked form ignores a tap", 46, {}, "obj_Pin_locked46_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 46, {}, "obj_OB_locked46_L", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 46, {}, "obj_B_locked46_R", {""}, Then::Ignores},
    {"red's list names pink", 46, {.placed = {"obj_Pin_locked46_L", 10, 6}}, "L46_car_red", {"car"}, Then::Crash,
     "obj_Pin_locked46_L"},
    {"red's list names OB", 46, {.placed = {"obj_OB_locked46_L", 10, 6}}, "L46_car_red", {"car"}, Then::Crash,
     "obj_OB_locked46_L"},
    {"red's list names B", 46, {.placed = {"obj_B_locked46_R", 10, 6}}, "L46_car_red", {"car"}, Then::Crash,
     "obj_B_locked46_R"},
    {"once red has gone nothing lists anything: pink drives over B's locked form set in its way", 46,
     {.sent = 1, .cleared = {"obj_B_locked46_R"}, .placed = {"obj_B_locked46_R", 6, 3}}, "L46_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_B_locked46_R"},
    {"and OB over B's", 46, {.sent = 2, .cleared = {"obj_B_locked46_R"}, .placed = {"obj_B_locked46_R", 6, 2}},
     "L46_car_OB", {"horn car obj_smoke02"}, Then::Drives, "", "obj_B_locked46_R"},
    {"the whole chain, then the clear the moment the final car has left", 46, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car"}, Then::Clears},
};

// The chain is W, y, Gry, pink. W, at (10,3), drives along column 10, so the forms its list names
// go to (10,5); y leaves along row 3 and Gry along row 2, hence (6,3) and (6,2). With sent = 2
// both W and y have gone, which is why Gry is tapped as L47_car_Gry: the free form is a different
// object from the locked one.
const std::vector<Case> kLevel47{
    {"y's inert locked form ignores a tap", 47, {}, "obj_car_y_locked47_L", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 47, {}, "obj_Gry_locked47_R", {""}, Then::Ignores},
    {"pink's inert locked form ignores a tap", 47, {}, "obj_Pin_locked47_L", {""}, Then::Ignores},
    {"W's list names y", 47, {.placed = {"obj_car_y_locked47_L", 10, 5}}, "L47_car_W", {"car"}, Then::Crash,
     "obj_car_y_locked47_L"},
    {"W's list names Gry", 47, {.placed = {"obj_Gry_locked47_R", 10, 5}}, "L47_car_W", {"car"}, Then::Crash,
     "obj_Gry_locked47_R"},
    {"W's list names pink", 47, {.placed = {"obj_Pin_locked47_L", 10, 5}}, "L47_car_W", {"car"}, Then::Crash,
     "obj_Pin_locked47_L"},
    {"once W has gone nothing lists anything: y drives over Gry's locked form set in its way", 47,
     {.sent = 1, .cleared = {"obj_Gry_locked47_R"}, .placed = {"obj_Gry_locked47_R", 6, 3}}, "L47_car_y",
     {"car obj_smoke02"}, Then::Drives, "", "obj_Gry_locked47_R"},
    {"and Gry over pink's", 47, {.sent = 2, .cleared = {"obj_Pin_locked47_L"}, .placed = {"obj_Pin_locked47_L", 6, 2}},
     "L47_car_Gry", {"horn car obj_smoke02"}, Then::Drives, "", "obj_Pin_locked47_L"},
    {"the whole chain, then the clear the moment the final car has left", 47, {}, kEveryCar,
     {"car", "car obj_smoke02", "horn car obj_smoke02", "horn car obj_smoke02"}, Then::Clears},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels45To47, Level45) { testing_support::play(kLevel45); }

// One test for each level, so that a failure names its level and Levels45To47.Level46 can be run
// alone through the filter.
TEST(Levels45To47, Level46) { testing_support::play(kLevel46); }

TEST(Levels45To47, Level47) { testing_support::play(kLevel47); }

}  // namespace
