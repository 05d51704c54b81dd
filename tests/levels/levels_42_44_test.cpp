/*
 * Holds levels 42 to 44 to their expected play and, through level 42, checks what clearing a level
 * again does to the saved progress. The table rows go to testing_support::play, while the
 * clear-again test steps a Level itself: it waits for each car's free form, taps it, and at the
 * end waits for the levels room. Both rest on the order of the chain, since a waiting car gets its
 * free form only when its turn comes. Level 44 has a second table for a car tapped out of turn
 * whose release comes during or after its drive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Level;
using testing_support::Then;

// Layouts, by cell (column, row):
//   42: OR (2,2); pink (10,3) in front of W (11,3); G (11,4) in front of
//       OB (12,4)
//   43: DP (11,1), Gry (11,2) and red (11,3) over pink (11,4); OB (2,4) in
//       pink's lane
//   44: Gry (0,2) over G (0,3); B (0,4), OB (1,4), DP (2,4) in one lane, DP
//       in front, and B under G
// clang-format off
const std::vector<Case> kLevel42{
    {"the whole chain: once pink has gone no car lists anything, and the clear comes at once", 42, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "horn car obj_smoke02", "car", "horn car obj_smoke02"}, Then::Clears},
    {"W's inert locked form ignores a tap", 42, {}, "obj_W_locked42_L", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 42, {}, "obj_OR_locked42_R", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 42, {}, "obj_G_locked42_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 42, {}, "obj_OB_locked42_L", {""}, Then::Ignores},
    {"pink fails by its own list on W's locked form", 42, {.placed = {"obj_W_locked42_L", 10, 5}}, "L42_car_pink",
     {"car"}, Then::Crash, "obj_W_locked42_L"},
    {"and on OB's", 42, {.placed = {"obj_OB_locked42_L", 10, 6}}, "L42_car_pink", {"car"}, Then::Crash,
     "obj_OB_locked42_L"},
    {"no horizontal car lists another: W in turn drives over OR's locked form set in its way", 42,
     {.sent = 1, .cleared = {"obj_OR_locked42_R"}, .placed = {"obj_OR_locked42_R", 6, 3}}, "L42_car_W",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_OR_locked42_R"},
    {"OR in turn, with a puff though it leaves right, drives over G's locked form set in its way", 42,
     {.sent = 2, .cleared = {"obj_G_locked42_L"}, .placed = {"obj_G_locked42_L", 6, 2}}, "L42_car_OR",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_G_locked42_L"},
    {"and over OB's", 42, {.sent = 2, .cleared = {"obj_OB_locked42_L"}, .placed = {"obj_OB_locked42_L", 6, 2}},
     "L42_car_OR", {"horn car obj_smoke02"}, Then::Drives, "", "obj_OB_locked42_L"},
};

// The cars go red, Gry, DP, pink, OB. pink drives up column 11 from (11,4) and hits the nearest
// car left: red at (11,3), then Gry at (11,2), then DP at (11,1). In play its locked form finds
// the column clear just while DP is driving out, hence .sent = 3 with .lead = 1; once DP has left,
// pink is released and the tap would be in turn. The car that still answers in that row is DP
// itself, already moving. After its release pink has only OB left to meet, so OB's locked form is
// set down at (11,1).
const std::vector<Case> kLevel43{
    {"the whole chain, then the clear the moment the final car has left", 43, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car", "horn car obj_smoke"}, Then::Clears},
    {"Gry's inert locked form ignores a tap", 43, {}, "obj_Gry_locked43_R", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 43, {}, "obj_Dpink_locked43_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 43, {}, "obj_OB_locked43_R", {""}, Then::Ignores},
    {"pink out of turn honks and runs into red's free form, which its locked form lists", 43, {},
     "obj_Pin_locked43_T", {"horn car"}, Then::Crash, "L43_car_red"},
    {"pink out of turn as red drives off runs on into Gry", 43, {.sent = 1, .lead = 5}, "obj_Pin_locked43_T",
     {"horn car"}, Then::Crash, "obj_Gry_locked43_R"},
    {"pink out of turn, once red has gone, runs into Gry's free form", 43, {.sent = 1}, "obj_Pin_locked43_T",
     {"horn car"}, Then::Crash, "L43_car_Gry"},
    {"pink out of turn, once Gry has gone, runs into DP's free form", 43, {.sent = 2}, "obj_Pin_locked43_T",
     {"horn car"}, Then::Crash, "L43_car_DP"},
    {"pink out of turn as DP drives off finds its column clear: a delayed fail, while DP still answers", 43,
     {.sent = 3, .lead = 1}, "obj_Pin_locked43_T", {"horn car"}, Then::Delayed, "", "",
     {"L43_car_DP", "horn car obj_smoke02"}},
    {"red in turn is caught by pink's standing locked form, though red holds no list", 43,
     {.placed = {"obj_Pin_locked43_T", 8, 3}}, "L43_car_red", {"car"}, Then::Crash, "obj_Pin_locked43_T"},
    {"and so is Gry", 43, {.sent = 1, .placed = {"obj_Pin_locked43_T", 12, 2}}, "L43_car_Gry",
     {"horn car obj_smoke02"}, Then::Crash, "obj_Pin_locked43_T"},
    {"and so is DP", 43, {.sent = 2, .placed = {"obj_Pin_locked43_T", 8, 1}}, "L43_car_DP",
     {"horn car obj_smoke02"}, Then::Crash, "obj_Pin_locked43_T"},
    {"no horizontal car lists another: Gry in turn drives over OB's locked form set in its way", 43,
     {.sent = 1, .cleared = {"obj_OB_locked43_R"}, .placed = {"obj_OB_locked43_R", 12, 2}}, "L43_car_Gry",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_OB_locked43_R"},
    {"pink's free form, its listed cars gone, can still meet OB's locked form", 43,
     {.sent = 3, .placed = {"obj_OB_locked43_R", 11, 1}}, "L43_car_pink", {"horn car"}, Then::Crash,
     "obj_OB_locked43_R"},
};

// The cars go G, DP, OB, B, Gry. Gry drives down column 0 from (0,2), so it hits G at (0,3) first
// and, once G has gone, B at (0,4), which stays locked until .sent = 3. To have G caught, the row
// moves G and not Gry: G drives towards column 0, where it already stands, so no piece fits ahead
// of it, but from (6,2) it runs along row 2 into Gry. OB drives the other way along row 4, so
// Gry's form can be set down ahead of it at (6,4).
const std::vector<Case> kLevel44{
    {"the whole chain: Gry, released once B has gone, finds every car it lists gone, and clears at once", 44, {},
     kEveryCar, {"car", "horn car", "horn car obj_smoke", "horn car", "horn car"}, Then::Clears},
    {"DP's inert locked form ignores a tap", 44, {}, "obj_Dpink_locked44_R", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 44, {}, "obj_OB_locked44_R", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 44, {}, "obj_B_locked44_R", {""}, Then::Ignores},
    {"Gry out of turn honks and runs into G's free form", 44, {}, "obj_Gry_locked44_D", {"horn car"}, Then::Crash,
     "L44_car_G"},
    {"Gry out of turn, once G has gone, runs into B", 44, {.sent = 1}, "obj_Gry_locked44_D", {"horn car"},
     Then::Crash, "obj_B_locked44_R"},
    {"Gry out of turn, once OB has gone, runs into B's free form", 44, {.sent = 3}, "obj_Gry_locked44_D",
     {"horn car"}, Then::Crash, "L44_car_B"},
    {"Gry out of turn as B drives off finds its column clear: a delayed fail, while B still answers", 44,
     {.sent = 4, .lead = 1}, "obj_Gry_locked44_D", {"horn car"}, Then::Delayed, "", "", {"L44_car_B", "horn car"}},
    {"G, set down in Gry's lane as no play lays it, is caught by Gry's standing locked form, though G holds no "
     "list", 44, {.cleared = {"L44_car_G"}, .placed = {"L44_car_G", 6, 2}}, "L44_car_G", {"car"}, Then::Crash,
     "obj_Gry_locked44_D"},
    {"and so is OB", 44, {.sent = 2, .placed = {"obj_Gry_locked44_D", 6, 4}}, "L44_car_OB", {"horn car obj_smoke"},
     Then::Crash, "obj_Gry_locked44_D"},
    {"OB in turn drives over B's locked form set in its way, which lists nothing of it", 44,
     {.sent = 2, .cleared = {"obj_B_locked44_R"}, .placed = {"obj_B_locked44_R", 6, 4}}, "L44_car_OB",
     {"horn car obj_smoke"}, Then::Drives, "", "obj_B_locked44_R"},
};

// Gry sent off out of turn while B drives out, so that B's leaving releases
// it on its way: B needs 119 steps to leave, Gry 55.
const std::vector<Case> kLevel44GryReleased{
    {.what = "released in the lot, Gry leaves as the final car and clears the level", .level = 44,
     .before = {.sent = 3}, .tapped = "obj_Gry_locked44_D", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 80, .beforeNeeds = 119, .needs = 55}},
    {.what = "released after it has left, Gry gets no second leaving and its pending fail still comes", .level = 44,
     .before = {.sent = 3}, .tapped = "obj_Gry_locked44_D", .heard = {"horn car"}, .then = Then::ReleasedAfterItLeft,
     .onItsWay = {.after = 60, .beforeNeeds = 119, .needs = 55}},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels42To44, Level42) { testing_support::play(kLevel42); }

// Clearing a level whose successor is open already stores "1" again and
// writes the same fifty lines.
TEST(Levels42To44, Level42ClearedAgain) {
    Level w(42);
    // Level 43 has to be open before the first tap, or this would be a first clear and not a
    // repeated one.
    ASSERT_TRUE(shell::isUnlocked(w.rt, 43));
    const std::string before = w.file();
    // The mark is taken before the chain starts, so the count at the end leaves out anything
    // logged while the level was being set up.
    const std::size_t mark = w.mark();
    // The table's order has to be the order of turns: each wait is for a free form, and a car
    // whose turn has not come still stands locked.
    for (const puzzle::CarRow& car : w.table.cars) {
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(car.free); }));
        w.tapAndStep(car.free);
    }
    ASSERT_TRUE(w.stepsUntil([&] { return w.rt.room().name == shell::kLevelsRoom; }));
    // An unchanged file could also mean that nothing was saved, so the single write is checked as
    // well as the contents.
    EXPECT_EQ(w.countSince(mark, "write leveldata.txt"), 1);
    EXPECT_EQ(w.file(), before);
    EXPECT_TRUE(shell::isUnlocked(w.rt, 43));
}

TEST(Levels42To44, Level43) { testing_support::play(kLevel43); }

TEST(Levels42To44, Level44) { testing_support::play(kLevel44); }

// With .sent = 3 the car being timed is B, which is gone at step 119. Gry started at step 80 has
// then driven 39 of its 55 steps, so the release finds it in the lot. Started at step 60 it is out
// at step 115, 4 steps before B, and the release comes too late to stop the fail.
TEST(Levels42To44, Level44GrySentOffOutOfTurnAndThenReleased) {
    testing_support::play(kLevel44GryReleased);
}

}  // namespace
