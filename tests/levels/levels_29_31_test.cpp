/*
 * Plays levels 29 to 31 tap by tap in a running room and checks what is heard and how each attempt
 * ends. The first three tests hand tables of cases to a shared player; a case says how many cars
 * of the chain to send first, which car to tap and what follows, naming the car met when that is a
 * crash. A car that leaves changes the next locked one into its free form, so the result of a tap
 * depends on how far the chain has run. The last two tests step level 30 by hand, because their
 * results turn on single steps.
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
//   29: y (1,2); B (0,3) red (1,3) Gry (2,3) OR (8,3) pink (9,3) W (12,3); DP (11,4) OB (12,4)
//   30: OB (11,0); pink (2,1) Gry (11,1); G (11,2); B (2,3); W (2,4) DP (11,4); y (2,5) OR (12,5)
//   31: B (3,0); pink (3,1); y (2,2) OR (3,2); W (3,3); G (3,4); red (3,5) Gry (4,5); DP (4,6)
// clang-format off
const std::vector<Case> kLevel29{
    {"y's inert locked form ignores a tap", 29, {}, "obj_car_y_locked29_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 29, {}, "obj_OR_locked29_D", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 29, {}, "obj_W_locked29_R", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 29, {}, "obj_Dpink_locked29_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap: the final car never leaves before its turn", 29, {},
     "obj_OB_locked29_L", {""}, Then::Ignores},
    {"Gry out of turn honks and meets no car: a delayed fail, while the free red still answers", 29, {},
     "obj_Gry_locked28_D", {"horn car"}, Then::Delayed, "", "", {"L29_car_red", "horn car"}},
    {"pink out of turn honks and meets no car: a delayed fail", 29, {}, "obj_Pin_locked29_T", {"horn car"},
     Then::Delayed},
    {"B out of turn honks and is caught by the first car's free form, whose list names it", 29, {},
     "obj_B_locked29_R", {"horn car"}, Then::Crash, "L29_car_red"},
    {"B out of turn once red has gone is caught by Gry's free form", 29, {1}, "obj_B_locked29_R", {"horn car"},
     Then::Crash, "L29_car_Gry"},
    {"B out of turn once Gry has gone is caught by OR's free form, which lists it though OR's locked form is inert",
     29, {2}, "obj_B_locked29_R", {"horn car"}, Then::Crash, "L29_car_OR"},
    {"B out of turn once pink has gone crashes on W, its same-direction pair", 29, {4}, "obj_B_locked29_R",
     {"horn car"}, Then::Crash, "obj_W_locked29_R"},
    {"and on W's free form, though W lists nothing", 29, {5}, "obj_B_locked29_R", {"horn car"}, Then::Crash,
     "L29_car_W"},
    {"B out of turn once pink has gone, with W taken off, passes over y's inert locked form set down in its way: a "
     "delayed fail, while the free y still answers", 29,
     {.sent = 4, .cleared = {"obj_W_locked29_R"}, .placed = {"obj_car_y_locked29_R", 5, 3}}, "obj_B_locked29_R",
     {"horn car"}, Then::Delayed, "", "obj_car_y_locked29_R", {"L29_car_y", "horn car"}},
    {"once pink has gone only B's list is left: y drives over DP set down in its way", 29,
     {.sent = 4, .cleared = {"obj_Dpink_locked29_L"}, .placed = {"obj_Dpink_locked29_L", 5, 2}}, "L29_car_y",
     {"horn car"}, Then::Drives, "", "obj_Dpink_locked29_L"},
    {"in chain order every car honks; the clear the moment OB has left", 29, {}, kEveryCar,
     {"horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car obj_smoke02",
      "horn car obj_smoke02"},
     Then::Clears},
};

// One car's list is enough for a crash, so the rows pin down whose list does it. W drives up from
// (2,4): B at (2,3) stops it first, then pink at (2,1) once B has gone, and after three sends its
// way is clear. A car set down at (2,2) is therefore the first one met. For releases on the way, a
// car tapped in step t has left in step t + needs - 1. With y tapped in step 0 and gone in 54, OR
// tapped at -63 leaves in 55, still in time; tapped at -65 it leaves in 53, too early.
const std::vector<Case> kLevel30{
    {"OB's inert locked form ignores a tap", 30, {}, "obj_OB_locked30_D", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 30, {}, "obj_car_y_locked30_T", {""}, Then::Ignores},
    {"G out of turn, car alone, meets no car: a delayed fail, while the free B still answers", 30, {},
     "obj_G_locked30_L", {"car"}, Then::Delayed, "", "", {"L30_car_B", "horn car"}},
    {"pink out of turn honks and meets no car: an immediate fail", 30, {}, "obj_Pin_locked30_L", {"horn car"},
     Then::Immediate},
    {"W out of turn honks and is caught by the first car's free form, whose list names it", 30, {},
     "obj_W_locked30_T", {"horn car"}, Then::Crash, "L30_car_B"},
    {"W out of turn once B has gone is caught by pink's locked form", 30, {1}, "obj_W_locked30_T", {"horn car"},
     Then::Crash, "obj_Pin_locked30_L"},
    {"W out of turn once B has gone, with pink taken off: a delayed fail, while the free G still answers", 30,
     {.sent = 1, .cleared = {"obj_Pin_locked30_L"}}, "obj_W_locked30_T", {"horn car"}, Then::Delayed, "", "",
     {"L30_car_G", "car"}},
    {"W out of turn crashes on OB's inert locked form set down in its way, through its own list", 30,
     {.sent = 1, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 2, 2}}, "obj_W_locked30_T",
     {"horn car"}, Then::Crash, "obj_OB_locked30_D"},
    {"W in turn, holding no list, drives over OB's inert locked form set down in its way", 30,
     {.sent = 3, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 2, 2}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_OB_locked30_D"},
    {"and over y's", 30,
     {.sent = 3, .cleared = {"obj_car_y_locked30_T"}, .placed = {"obj_car_y_locked30_T", 2, 2}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_car_y_locked30_T"},
    {"but is caught by Gry's locked form set down there, whose list names it", 30,
     {.sent = 3, .cleared = {"obj_Gry_locked30_D"}, .placed = {"obj_Gry_locked30_D", 2, 2}}, "L30_car_W",
     {"horn car"}, Then::Crash, "obj_Gry_locked30_D"},
    {"DP out of turn honks and crashes on W", 30, {}, "obj_Dpink_locked30_L", {"horn car"}, Then::Crash,
     "obj_W_locked30_T"},
    {"DP out of turn once pink has gone crashes on W's free form, which lists nothing", 30, {3},
     "obj_Dpink_locked30_L", {"horn car"}, Then::Crash, "L30_car_W"},
    {"DP out of turn crashes on OR's locked form set down in its way, which it lists", 30,
     {.cleared = {"obj_OR_locked30_L"}, .placed = {"obj_OR_locked30_L", 6, 4}}, "obj_Dpink_locked30_L",
     {"horn car"}, Then::Crash, "obj_OR_locked30_L"},
    {"Gry out of turn honks and crashes on G's locked form, whose list names it", 30, {}, "obj_Gry_locked30_D",
     {"horn car"}, Then::Crash, "obj_G_locked30_L"},
    {"Gry out of turn once pink has gone crashes on DP", 30, {2}, "obj_Gry_locked30_D", {"horn car"},
     Then::Crash, "obj_Dpink_locked30_L"},
    {"OR out of turn honks and crashes on y", 30, {}, "obj_OR_locked30_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked30_T"},
    {"OR out of turn is caught by DP's locked form set down in its way, which lists it", 30,
     {.cleared = {"obj_Dpink_locked30_L"}, .placed = {"obj_Dpink_locked30_L", 6, 5}}, "obj_OR_locked30_L",
     {"horn car"}, Then::Crash, "obj_Dpink_locked30_L"},
    // The final car and y, the car before it: y needs 55 steps to leave, OR
    // 119. OR tapped from 63 steps before y to 54 steps after it is still in
    // the lot when y's leaving releases it, and clears the level as its free
    // form does. Tapped 64 steps before y it is released in the step it
    // leaves (a test of its own below); 65 to 78 steps before, after it has
    // left, and its fail still comes; earlier still it meets y.
    {.what = "OR out of turn 54 steps after y, tapped in the step y has gone, released on its way, clears the level",
     .level = 30, .before = {.sent = 7}, .tapped = "obj_OR_locked30_L",
     .heard = {"horn car [destroy L30_car_y] [change obj_OR_locked30_L L30_car_OR]"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 54, .beforeNeeds = 55, .needs = 119}},
    {"OR tapped 55 steps after y is free already: it leaves in its turn and clears the level", 30,
     {.sent = 8, .lead = 54}, "L30_car_OR", {"horn car obj_smoke02"}, Then::Clears},
    {.what = "OR out of turn 63 steps before y, released on its way, clears the level", .level = 30,
     .before = {.sent = 7}, .tapped = "obj_OR_locked30_L", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = -63, .beforeNeeds = 55, .needs = 119}},
    {.what = "OR out of turn 65 steps before y has left when y's release reaches it: its delayed fail still comes",
     .level = 30, .before = {.sent = 7}, .tapped = "obj_OR_locked30_L", .heard = {"horn car"},
     .then = Then::ReleasedAfterItLeft, .onItsWay = {.after = -65, .beforeNeeds = 55, .needs = 119}},
    {"in chain order, horns and puffs; Gry's release meets its own lists with no crash; the clear at once", 30,
     {}, kEveryCar,
     {"horn car", "car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car", "horn car",
      "horn car", "horn car obj_smoke02"},
     Then::Clears},
};

// B drives down from (3,0) in a column it shares with pink, OR, W and G in rows 1 to 4, so the
// number of cars sent decides which it meets: none, pink's free form; three, W's free form; four,
// G. W is freed when OR leaves, so three sends find the form that lists B and not the inert one.
// In the timed row G is tapped in step 0 and gone in step 36, while B, tapped one step later,
// leaves in step 74 and is released well before that. Gry's way right from (4,5) is empty, hence
// the cars set down at (6,5).
const std::vector<Case> kLevel31{
    {"W's inert locked form ignores a tap", 31, {}, "obj_W_locked31_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 31, {}, "obj_Dpink_locked31_T", {""}, Then::Ignores},
    {"y out of turn honks and meets no car: a delayed fail, while the free pink still answers", 31, {},
     "obj_car_y_locked31_T", {"horn car"}, Then::Delayed, "", "", {"L31_car_pink", "horn car obj_smoke02"}},
    {"OR out of turn honks and crashes on y", 31, {}, "obj_OR_locked31_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked31_T"},
    {"Gry out of turn crashes on red's locked form set down in its way, which it lists", 31,
     {.sent = 2, .cleared = {"obj_red_locked31_R"}, .placed = {"obj_red_locked31_R", 6, 5}},
     "obj_Gry_locked31_R", {"horn car"}, Then::Crash, "obj_red_locked31_R"},
    {"Gry out of turn once y has gone meets nothing: a delayed fail, while the free OR still answers", 31, {2},
     "obj_Gry_locked31_R", {"horn car"}, Then::Delayed, "", "", {"L31_car_OR", "horn car obj_smoke02"}},
    {"and passes over W's inert locked form set down in its way", 31,
     {.sent = 2, .cleared = {"obj_W_locked31_L"}, .placed = {"obj_W_locked31_L", 6, 5}}, "obj_Gry_locked31_R",
     {"horn car"}, Then::Delayed, "", "obj_W_locked31_L"},
    {"red out of turn, car alone, is caught by Gry's locked form, which lists it", 31, {}, "obj_red_locked31_R",
     {"car"}, Then::Crash, "obj_Gry_locked31_R"},
    {"G out of turn, car alone, crashes on red's locked form, whose list names it", 31, {}, "obj_G_locked31_D",
     {"car"}, Then::Crash, "obj_red_locked31_R"},
    {"G out of turn once red has gone: a delayed fail, while the free DP still answers", 31, {6},
     "obj_G_locked31_D", {"car"}, Then::Delayed, "", "", {"L31_car_DP", "horn car"}},
    {"B out of turn honks and is caught by the first car's free form", 31, {}, "obj_B_locked31_D", {"horn car"},
     Then::Crash, "L31_car_pink"},
    {"B out of turn once OR has gone crashes on W's free form, which lists it though W's locked form is inert", 31,
     {3}, "obj_B_locked31_D", {"horn car"}, Then::Crash, "L31_car_W"},
    {"B out of turn once W has gone crashes on G", 31, {4}, "obj_B_locked31_D", {"horn car"}, Then::Crash,
     "obj_G_locked31_D"},
    // Tapped right behind the driving G in its column, B never reaches it.
    {.what = "B out of turn right behind G, released on its way, clears the level as its free form does",
     .level = 31, .before = {.sent = 7}, .tapped = "obj_B_locked31_D", .heard = {"horn car"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 1, .beforeNeeds = 37, .needs = 74}},
    {"in chain order, horns and puffs; B's release meets its own lists with no crash; the clear at once", 31, {},
     kEveryCar,
     {"horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car obj_smoke02",
      "car", "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels29To31, Level29) { testing_support::play(kLevel29); }

// The row at 54 steps is the late edge of OR's window: its tap falls in the very step in which y
// has gone, so the expected sounds are followed by y's destroy and OR's change. One step later,
// written as .lead = 54 because the tap itself is the 55th step, OR must be tapped by its free
// name.
TEST(Levels29To31, Level30) { testing_support::play(kLevel30); }

// The chain row needs one entry for each of the nine cars, in the order they are freed. Red and G,
// sixth and eighth, drive off without a horn, and B comes last, so its leaving clears the level.
TEST(Levels29To31, Level31) { testing_support::play(kLevel31); }

// OR sent off out of turn, then y in its turn 64 steps later: y's leaving
// releases OR in the very step in which OR leaves the room. y leaves first
// in that step, so OR leaves as its free form and clears the level.
TEST(Levels29To31, Level30sFinalCarReleasedInTheStepItLeavesClearsTheLevel) {
    Level w(30);
    w.settle();
    // Sends the first seven cars, each only once it stands free. That leaves y next in turn and
    // OR, the final car, still locked.
    for (int i = 0; i < 7; ++i) {
        const std::string& free = w.table.cars[i].free;
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(free); }));
        w.tapAndStep(free);
    }
    ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree("L30_car_y"); }));
    // Set to "0" beforehand so that the unlock check at the end can pass only through the clear
    // made here.
    w.rt.globals()[shell::flagName(31)] = "0";
    // Marked before OR's tap, so the count of crash sounds below covers the whole of both drives.
    const std::size_t from = w.mark();
    w.tapAndStep("obj_OR_locked30_L");
    // tapAndStep has already run the step of the tap, so OR's 119 steps include this one and end
    // at tapped + 118.
    const long tapped = w.now();
    // Runs 63 steps, and the tap that follows takes the 64th. y needs 55 steps counting its own
    // tap, so it is gone at tapped + 64 + 54, which is also tapped + 118.
    for (int i = 1; i < 64; ++i) w.step();
    w.tapAndStep("L30_car_y");
    // Waits for the room to change and not for a fixed number of steps, so the exact step is left
    // to the check that follows.
    ASSERT_TRUE(w.stepsUntil([&] { return w.rt.room().name != shell::playRoomName(30); }));
    EXPECT_EQ(w.now(), tapped + 118) << "the step OR has left";
    // The order matters: y's destroy comes first and changes OR, so the car destroyed next already
    // has its free name, and the save and the room change follow from that. With OR handled first,
    // it would have left under its locked name.
    EXPECT_EQ(w.heardAt(w.now()),
              (std::vector<std::string>{"destroy L30_car_y", "change obj_OR_locked30_L L30_car_OR",
                                        "destroy L30_car_OR", "write leveldata.txt",
                                        "room LEVELS_ROOM"}));
    // A fail sounds out_crash, so zero shows that the out-of-turn start left no fail behind once
    // OR was released.
    EXPECT_EQ(w.countSince(from, "sound out_crash"), 0);
    EXPECT_TRUE(shell::isUnlocked(w.rt, 31));
}

// DP sent off out of turn, then W, the car in its lane, in its turn: tapped
// 65 to 69 steps later, W leaves DP's lane before DP reaches it but is still
// driving when DP, which needs 110 steps, has left the room. No release
// reaches DP, and its immediate fail comes the moment it has left.
TEST(Levels29To31, Level30sDpLeavingBeforeWHasGoneFailsAtOnce) {
    // Both ends of the range are tried. When DP leaves, W has had 45 steps with a gap of 65 and 41
    // with a gap of 69, and in both it must still be in the room.
    for (const int gap : {65, 69}) {
        SCOPED_TRACE("W tapped " + std::to_string(gap) + " steps after DP");
        Level w(30);
        w.settle();
        // B, G and pink go first, which frees W and leaves DP locked behind it in the chain.
        for (int i = 0; i < 3; ++i) {
            const std::string& free = w.table.cars[i].free;
            ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(free); }));
            w.tapAndStep(free);
        }
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree("L30_car_W"); }));
        const std::size_t from = w.mark();
        w.tapAndStep("obj_Dpink_locked30_L");
        const long tapped = w.now();
        // Held from here on because the checks below read this same car after it has left the
        // room.
        const engine::Instance* dp = w.find("obj_Dpink_locked30_L");
        // One step fewer than the gap, as W's tap takes a step of its own and so lands at tapped +
        // gap.
        for (int i = 1; i < gap; ++i) w.step();
        w.tapAndStep("L30_car_W");
        ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
        // DP's 110 steps include the step of its tap. The fail must come in the last of them, with
        // no delay after it.
        EXPECT_EQ(w.now(), tapped + 109);
        EXPECT_FALSE(dp->inRoom);
        EXPECT_EQ(dp->name(), "obj_Dpink_locked30_L") << "no release reached it";
        // The whole list is compared in order, so a release or any other extra event in this step
        // would fail the check too. The crash sound has to come last, after the restart and menu
        // objects.
        EXPECT_EQ(w.heardAt(w.now()),
                  (std::vector<std::string>{"create obj_restart_L1 416 224", "stop car",
                                            "create obj_menu 416 288", "sound out_crash"}));
        // Counted from before DP's tap: the one crash sound is that of the fail, and W crossing
        // the same lane added none of its own.
        EXPECT_EQ(w.countSince(from, "sound out_crash"), 1);
        const engine::Instance* wCar = w.find("L30_car_W");
        ASSERT_NE(wCar, nullptr);
        EXPECT_TRUE(wCar->inRoom) << "W still drives";
    }
}

}  // namespace
