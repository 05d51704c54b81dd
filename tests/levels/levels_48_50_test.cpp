/*
 * Plays levels 48 to 50 from tables of taps. Rows written by position cover a tap with one
 * outcome, while rows that need later fields such as onItsWay or andThen name their fields. Level
 * 48 has a second vector for a car sent off out of turn and then released, since there the outcome
 * hangs on how many steps two drives take. Level 49 goes on past its clear into the shell, and
 * clearing level 50 leads to the closing room instead of another level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Level;
using testing_support::Then;

// Layouts, by cell (column, row):
//   48: G (2,2) and B (2,3) over Gry (2,4)
//   49: red (10,3), y (11,3), OB (12,3), all in one lane
//   50: pink (11,3), DP (12,3), in one lane
// clang-format off
const std::vector<Case> kLevel48{
    {"G's inert locked form ignores a tap", 48, {}, "obj_G_locked48_L", {""}, Then::Ignores},
    {"Gry out of turn honks and runs into B's free form", 48, {}, "obj_Gry_locked48_T", {"horn car"}, Then::Crash,
     "L48_car_B"},
    {"Gry out of turn as B drives off runs on into G", 48, {.sent = 1, .lead = 5}, "obj_Gry_locked48_T",
     {"horn car"}, Then::Crash, "obj_G_locked48_L"},
    {"Gry out of turn, once B has gone, runs into G's free form", 48, {.sent = 1}, "obj_Gry_locked48_T",
     {"horn car"}, Then::Crash, "L48_car_G"},
    {"Gry out of turn with G taken off the lot and B set down out of its way, as no play can clear its column: it "
     "meets nothing, a delayed fail, while B still answers", 48,
     {.cleared = {"obj_G_locked48_L", "L48_car_B"}, .placed = {"L48_car_B", 6, 3}}, "obj_Gry_locked48_T",
     {"horn car"}, Then::Delayed, "", "", {"L48_car_B", "horn car"}},
    {"B in turn is caught by Gry's standing locked form, though B holds no list", 48,
     {.placed = {"obj_Gry_locked48_T", 6, 3}}, "L48_car_B", {"horn car"}, Then::Crash, "obj_Gry_locked48_T"},
    {"and so is G", 48, {.sent = 1, .placed = {"obj_Gry_locked48_T", 0, 2}}, "L48_car_G", {"car"}, Then::Crash,
     "obj_Gry_locked48_T"},
    {"the whole chain: Gry's release finds it listing its own forms, and nothing comes of it; the clear the moment "
     "the final car has left", 48, {}, kEveryCar, {"horn car", "car", "horn car obj_smoke02"}, Then::Clears},
};

// Gry sent off out of turn while G drives out, so that G's leaving releases
// it: G needs 28 steps to leave from its place (110 from the far end of its
// lane), Gry 46.
const std::vector<Case> kLevel48GryReleased{
    {.what = "released in the lot, Gry leaves as the final car and clears the level", .level = 48,
     .before = {.sent = 1}, .tapped = "obj_Gry_locked48_T", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 5, .beforeNeeds = 28, .needs = 46}},
    {.what = "with G's free form set down at the far end of its lane, as no play lays it, Gry has left before its "
             "release: it gets no second leaving and its pending fail still comes",
     .level = 48, .before = {.sent = 1, .cleared = {"L48_car_G"}, .placed = {"L48_car_G", 11, 2}},
     .tapped = "obj_Gry_locked48_T", .heard = {"horn car"}, .then = Then::ReleasedAfterItLeft,
     .onItsWay = {.after = 50, .beforeNeeds = 110, .needs = 46}},
};

// The chain is red, y, OB. Both names on red's list are tried one at a time at (10,5), in the
// column red drives along; at their usual cells, (11,3) and (12,3), the locked forms are not in
// its way.
const std::vector<Case> kLevel49{
    {"y's inert locked form ignores a tap", 49, {}, "obj_car_y_locked49_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 49, {}, "obj_OB_locked49_L", {""}, Then::Ignores},
    {"red's list names y", 49, {.placed = {"obj_car_y_locked49_L", 10, 5}}, "L49_car_red", {"car"}, Then::Crash,
     "obj_car_y_locked49_L"},
    {"red's list names OB", 49, {.placed = {"obj_OB_locked49_L", 10, 5}}, "L49_car_red", {"car"}, Then::Crash,
     "obj_OB_locked49_L"},
    {.what = "the whole chain: once red has gone nothing lists anything; the clear the moment the final car has left "
             "opens the last level",
     .level = 49, .tapped = kEveryCar, .heard = {"car", "car obj_smoke02", "horn car obj_smoke02"},
     .then = Then::Clears,
     .andThen =
         [](Level& w) {
             // Goes on in the world the chain leaves behind: the button of level 50 must now lead
             // into its start room, which shows the level open by its effect.
             w.tapAndStep(shell::levelButtonName(50));
             EXPECT_EQ(w.rt.room().name, shell::startRoomName(50));
         }},
};

// There is no Crash row, as nothing here lists anything. DP's form is moved from (12,3) to (6,3),
// which is still pink's row but on the side pink drives towards; left behind pink it would not be
// met.
const std::vector<Case> kLevel50{
    {"DP's inert locked form ignores a tap", 50, {}, "obj_Dpink_locked50_L", {""}, Then::Ignores},
    {"no list: pink drives over DP's locked form set in its way and frees it", 50,
     {.cleared = {"obj_Dpink_locked50_L"}, .placed = {"obj_Dpink_locked50_L", 6, 3}}, "L50_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Dpink_locked50_L"},
    {"the whole chain: the released DP drives off with its horn and puff, and its leaving enters the closing room, "
     "keeping every flag and writing nothing", 50, {}, kEveryCar, {"horn car obj_smoke02", "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels48To50, Level48) { testing_support::play(kLevel48); }

// Which drive ends first decides each row. With Gry tapped 5 steps into G's 28, G leaves 23 steps
// later, within Gry's 46, so the release finds Gry in the lot. Tapped 50 steps into a drive of
// 110, G needs 60 more, and Gry has been gone for 14 of them.
TEST(Levels48To50, Level48GrySentOffOutOfTurnAndThenReleased) {
    testing_support::play(kLevel48GryReleased);
}

TEST(Levels48To50, Level49) { testing_support::play(kLevel49); }

TEST(Levels48To50, Level50) { testing_support::play(kLevel50); }

}  // namespace
