/*
 * Plays three ten-car levels, each through a table of cases run by testing_support::play: taps out
 * of turn, forms set down in a car's way, and the whole chain in order. Two tests at the end drive
 * a Level step by step instead, because they turn on how two moving cars overlap in time and on
 * what stays true after one of them has left. Every table run and test stands on its own; the
 * hand-driven ones build a fresh Level and read its trace from a mark onwards. The step counts in
 * rows and tests depend on each other: a car needs a fixed number of steps to leave, and its fail
 * comes either in that step or 20 steps later, so a change to a lane, a speed or a delay means
 * working the gaps out again.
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
//   26: Gry (2,0) G (3,0); pink (11,1); y (1,2); DP (0,3) B (1,3) W (2,3) OB (5,3); red (5,4)
//   OR (6,4)
//   27: red (2,2) OR (11,2); W (6,3) Gry (12,3); G (6,4) pink (11,4) DP (12,4); OB (2,5) B (12,5);
//   y (11,6)
//   28: red (0,1) G (12,1); OB (12,2); B (2,3); y (1,4) pink (2,4); Gry (0,5) W (2,5); OR (3,6)
//   DP (4,6)
// clang-format off
const std::vector<Case> kLevel26{
    {"W's inert locked form ignores a tap", 26, {}, "obj_W_locked26_T", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 26, {}, "obj_B_locked26_D", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 26, {}, "obj_OR_locked26_D", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 26, {}, "obj_OB_locked26_D", {""}, Then::Ignores},
    {"G out of turn, car alone, meets no car: a delayed fail, while the free pink still answers", 26, {},
     "obj_G_locked26_R", {"car"}, Then::Delayed, "", "", {"L26_car_pink", "car obj_smoke02"}},
    {"y out of turn meets no car: a delayed fail, while the free G still answers", 26, {2},
     "obj_car_y_locked26_R", {"car"}, Then::Delayed, "", "", {"L26_car_G", "car obj_smoke"}},
    {"Gry out of turn honks and is caught by G's locked form, which lists it", 26, {}, "obj_Gry_locked26_R",
     {"horn car"}, Then::Crash, "obj_G_locked26_R"},
    {"and by G's standing free form too", 26, {2}, "obj_Gry_locked26_R", {"horn car"}, Then::Crash, "L26_car_G"},
    {"red out of turn honks and crashes on OR", 26, {}, "obj_red_locked26_R", {"horn car"}, Then::Crash,
     "obj_OR_locked26_D"},
    {"DP out of turn honks and crashes on B", 26, {}, "obj_Dpink_locked26_R", {"horn car"}, Then::Crash,
     "obj_B_locked26_D"},
    {"DP out of turn once B has gone crashes on W", 26, {2}, "obj_Dpink_locked26_R", {"horn car"}, Then::Crash,
     "obj_W_locked26_T"},
    {"DP out of turn once W has gone crashes on OB", 26, {6}, "obj_Dpink_locked26_R", {"horn car"}, Then::Crash,
     "obj_OB_locked26_D"},
    {"DP out of turn is caught by red's locked form set down in its way, which lists it", 26,
     {.sent = 2, .cleared = {"obj_red_locked26_R"}, .placed = {"obj_red_locked26_R", 1, 3}},
     "obj_Dpink_locked26_R", {"horn car"}, Then::Crash, "obj_red_locked26_R"},
    {"DP out of turn once W has gone, with OB taken off, meets nothing: an immediate fail", 26,
     {.sent = 6, .cleared = {"obj_OB_locked26_D"}}, "obj_Dpink_locked26_R", {"horn car"}, Then::Immediate},
    {"the first car's free form lists the vertical cars: it crashes on OB set down in its way", 26,
     {.placed = {"obj_OB_locked26_D", 5, 1}}, "L26_car_pink", {"car obj_smoke02"}, Then::Crash,
     "obj_OB_locked26_D"},
    {"B in turn is caught by y's locked form set down in its way, though B lists nothing", 26,
     {.sent = 1, .cleared = {"obj_car_y_locked26_R"}, .placed = {"obj_car_y_locked26_R", 1, 5}}, "L26_car_B",
     {"horn car"}, Then::Crash, "obj_car_y_locked26_R"},
    // OB needs 46 steps to leave, DP 119: tapped from 32 steps before OB to
    // 45 after it, DP is still in the lot when OB's leaving releases it.
    {.what = "DP out of turn right after OB, released on its way, clears the level 20 steps after it left",
     .level = 26, .before = {.sent = 8}, .tapped = "obj_Dpink_locked26_R", .heard = {"horn car"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 1, .beforeNeeds = 46, .needs = 119}},
    {"in chain order, horns and puffs; DP's puff goes on its own timer, the clear 20 steps after it left", 26, {},
     kEveryCar,
     {"car obj_smoke02", "horn car", "car obj_smoke", "car", "horn car obj_smoke", "car", "car",
      "horn car obj_smoke", "car", "horn car obj_smoke"},
     Then::Clears},
};

// A crash needs only one of the two cars to list the other, which is why cars that list nothing
// still appear in crash rows. For G in turn, sent = 1 both frees G and empties W's cell (6,3); OR
// is then moved from (11,2) to (6,2), straight up G's lane. The OB row works by arithmetic: OB
// leaves after 101 steps, B after 50 + 55 = 105, so the release lands 4 steps into the 20-step
// wait. The limits follow: a gap of 47 gives 102, just after OB has left, and 65 gives 120, just
// before the fail at 121.
const std::vector<Case> kLevel27{
    {"y's inert locked form ignores a tap: the final car never leaves before its turn", 27, {},
     "obj_car_y_locked27_T", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 27, {}, "obj_G_locked27_T", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 27, {}, "obj_B_locked27_T", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 27, {}, "obj_red_locked27_D", {""}, Then::Ignores},
    {"pink out of turn, car alone, crashes on G", 27, {}, "obj_Pin_locked27_L", {"car"}, Then::Crash,
     "obj_G_locked27_T"},
    {"Gry out of turn honks and is caught by the first car's free form, which lists it", 27, {},
     "obj_Gry_locked27_L", {"horn car"}, Then::Crash, "L27_car_W"},
    {"Gry out of turn once W has gone meets no car: a delayed fail, while the free G still answers", 27, {1},
     "obj_Gry_locked27_L", {"horn car"}, Then::Delayed, "", "", {"L27_car_G", "horn car"}},
    {"DP out of turn is caught by pink's locked form, which lists it", 27, {}, "obj_Dpink_locked27_L", {"car"},
     Then::Crash, "obj_Pin_locked27_L"},
    {"and by pink's standing free form too", 27, {2}, "obj_Dpink_locked27_L", {"car"}, Then::Crash,
     "L27_car_pink"},
    {"OB out of turn honks and crashes on B", 27, {}, "obj_OB_locked27_R", {"horn car"}, Then::Crash,
     "obj_B_locked27_T"},
    // B needs 55 steps to leave, OB 101; B clears OB's lane in time when it is
    // tapped up to 78 steps after OB. Tapped 47 to 65 steps after OB, B is
    // still driving when OB leaves and releases it during its pending fail.
    {.what = "OB out of turn, B in its turn 50 steps later: OB leaves first, and its delayed fail still comes",
     .level = 27, .before = {.sent = 5}, .tapped = "obj_OB_locked27_R", .heard = {"horn car"},
     .then = Then::ReleasedAfterItLeft, .onItsWay = {.after = -50, .beforeNeeds = 55, .needs = 101}},
    {"OR out of turn honks and crashes on red", 27, {}, "obj_OR_locked27_L", {"horn car"}, Then::Crash,
     "obj_red_locked27_D"},
    {"G in turn is caught by OR's locked form set down in its way, though G lists nothing", 27,
     {.sent = 1, .cleared = {"obj_OR_locked27_L"}, .placed = {"obj_OR_locked27_L", 6, 2}}, "L27_car_G",
     {"horn car"}, Then::Crash, "obj_OR_locked27_L"},
    {"in chain order, horns and puffs; the final car leaves no puff, the clear 20 steps after it left", 27, {},
     kEveryCar,
     {"car obj_smoke02", "horn car", "car obj_smoke02", "horn car", "car obj_smoke02", "car",
      "horn car obj_smoke", "car", "horn car obj_smoke02", "car"},
     Then::Clears},
};

// Rows that set a form down first take the car's own form off its parking cell, so that only one
// of it is on the lot. For DP, OR has to go as well: it stands at (3,6), next to DP at (4,6), and
// would be hit in place of the OB set down there. In the row with OB released on its way, B leaves
// after 101 steps and OB after 1 + 119 = 120, so the release finds OB with 19 steps still to
// drive. Rows with named fields must keep the order in which Case declares them, and cannot mix
// named and positional fields within the same braces.
const std::vector<Case> kLevel28{
    {"pink's inert locked form ignores a tap", 28, {}, "obj_Pin_locked28_T", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 28, {}, "obj_G_locked28_D", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 28, {}, "obj_W_locked28_T", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 28, {}, "obj_OR_locked28_D", {""}, Then::Ignores},
    {"OB out of turn honks and meets no car: a delayed fail, while the free B still answers", 28, {},
     "obj_OB_locked28_L", {"horn car"}, Then::Delayed, "", "", {"L28_car_B", "car obj_smoke"}},
    // B needs 101 steps to leave, OB 119.
    {.what = "OB out of turn right after B, released on its way, frees G as it leaves", .level = 28,
     .tapped = "obj_OB_locked28_L", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
     .onItsWay = {.after = 1, .beforeNeeds = 101, .needs = 119}},
    {"red out of turn, car alone, crashes on G", 28, {}, "obj_red_locked28_R", {"car"}, Then::Crash,
     "obj_G_locked28_D"},
    {"red out of turn once G has gone meets no car: a delayed fail, while the free pink still answers", 28, {3},
     "obj_red_locked28_R", {"car"}, Then::Delayed, "", "", {"L28_car_pink", "horn car"}},
    {"y out of turn honks and crashes on pink", 28, {}, "obj_car_y_locked28_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked28_T"},
    {"y out of turn once pink has gone meets no car: a delayed fail", 28, {4}, "obj_car_y_locked28_R",
     {"horn car"}, Then::Delayed},
    {"Gry out of turn, car alone, crashes on W", 28, {}, "obj_Gry_locked28_R", {"car"}, Then::Crash,
     "obj_W_locked28_T"},
    {"Gry out of turn is caught by red's locked form set down in its way, which lists it", 28,
     {.cleared = {"obj_red_locked28_R"}, .placed = {"obj_red_locked28_R", 1, 5}}, "obj_Gry_locked28_R", {"car"},
     Then::Crash, "obj_red_locked28_R"},
    {"Gry out of turn once W has gone meets no car: an immediate fail", 28, {7}, "obj_Gry_locked28_R", {"car"},
     Then::Immediate},
    {"DP out of turn honks and crashes on OR", 28, {}, "obj_Dpink_locked28_L", {"horn car"}, Then::Crash,
     "obj_OR_locked28_D"},
    {"DP out of turn is caught by OB's locked form set down in OR's place, which lists it", 28,
     {.cleared = {"obj_OB_locked28_L", "obj_OR_locked28_D"}, .placed = {"obj_OB_locked28_L", 3, 6}},
     "obj_Dpink_locked28_L", {"horn car"}, Then::Crash, "obj_OB_locked28_L"},
    {"and by OB's standing free form set down there too", 28,
     {.sent = 1, .cleared = {"L28_car_OB", "obj_OR_locked28_D"}, .placed = {"L28_car_OB", 3, 6}},
     "obj_Dpink_locked28_L", {"horn car"}, Then::Crash, "L28_car_OB"},
    {"DP out of turn once OR has gone meets no car: an immediate fail", 28, {8}, "obj_Dpink_locked28_L",
     {"horn car"}, Then::Immediate},
    {"G in turn is caught by y's locked form set down in its way, though G lists nothing", 28,
     {.sent = 2, .cleared = {"obj_car_y_locked28_R"}, .placed = {"obj_car_y_locked28_R", 12, 3}}, "L28_car_G",
     {"car"}, Then::Crash, "obj_car_y_locked28_R"},
    {"in chain order, horns and puffs; DP's puff goes on its own timer, the clear 20 steps after it left", 28, {},
     kEveryCar,
     {"car obj_smoke", "horn car obj_smoke02", "car", "horn car", "car", "horn car obj_smoke", "car", "horn car",
      "car obj_smoke", "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

TEST(Levels26To28, Level26) { testing_support::play(kLevel26); }

// Each table has its own TEST, so a gtest filter can run one level alone.
TEST(Levels26To28, Level27) { testing_support::play(kLevel27); }

TEST(Levels26To28, Level28) { testing_support::play(kLevel28); }

// OB sent off out of turn, then B, the free car, 25 steps later: OB has
// the longer way (119 steps to B's 101), so OB leaves the room while B still
// drives, and B's release then reaches OB outside the room. It gets no
// second leaving, releases no one, and its pending fail still comes.
TEST(Levels26To28, ACarReleasedAfterItHasLeftOutOfTurnStillFails) {
    Level w(28);
    w.settle();
    // Taken before the first tap, so the sound lookups below cover this play only.
    const std::size_t from = w.mark();
    w.tapAndStep("obj_OB_locked28_L");
    // The pointer is kept for the whole test because OB changes name on the way, from
    // obj_OB_locked28_L to L28_car_OB, and is still questioned after it has left the room. A fresh
    // lookup by either name would not follow it through both changes.
    engine::Instance* ob = w.find("obj_OB_locked28_L");
    ASSERT_NE(ob, nullptr);
    // The tap above has already run one step, so 24 more put B's tap exactly 25 steps after OB's.
    for (int i = 1; i < 25; ++i) w.step();
    w.tapAndStep("L28_car_B");
    ASSERT_TRUE(w.stepsUntil([&] { return !ob->inRoom; }));
    const long left = w.now();
    // In a delayed fail the crash sound comes at once, in the step the car leaves; only the fail
    // itself waits.
    EXPECT_EQ(w.stepOf("sound out_crash", from), left);
    EXPECT_EQ(ob->name(), "obj_OB_locked28_L") << "no release came while it drove";
    EXPECT_NE(w.find("L28_car_B"), nullptr) << "B still drives";
    ASSERT_TRUE(w.stepsUntil([&] { return w.find("L28_car_B") == nullptr; }));
    const long released = w.now();
    // Guards the scenario itself: B is out after 25 + 101 = 126 steps and OB after 119, so the
    // release comes 7 steps into the wait. If it came after the fail, the test would no longer
    // show that a pending fail survives a release.
    EXPECT_LT(released, left + 20);
    EXPECT_EQ(ob->name(), "L28_car_OB");
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    // Counted from OB's leaving, not from the release: being renamed to its free form neither
    // cancels the wait nor starts it again.
    EXPECT_EQ(w.now(), left + 20);
    EXPECT_EQ(w.countSince(from, "sound out_crash"), 1);
    // G follows OB in the chain, so a second leaving by OB would show here as G in its free form.
    // The next check makes sure that G is still there, locked, and has not simply gone.
    EXPECT_EQ(w.find("L28_car_G"), nullptr) << "OB released no one";
    EXPECT_NE(w.find("obj_G_locked28_D"), nullptr);
    // The fail leaves the player in the same level's room.
    EXPECT_EQ(w.rt.room().name, shell::playRoomName(28));
}

// Level 27's OR sent off out of turn, then red, the car in its lane, in its
// turn: tapped 56 to 69 steps later, red leaves OR's lane before OR reaches
// it but is still driving when OR, which needs 110 steps, has left the room.
// No release reaches OR, and its immediate fail comes the moment it has left.
TEST(Levels26To28, Level27sOrLeavingBeforeRedHasGoneFailsAtOnce) {
    // Both ends of the range are played. When OR leaves, red has driven 110 - 56 = 54 steps in the
    // first case and 110 - 69 = 41 in the second, and is still in the room both times.
    for (const int gap : {56, 69}) {
        SCOPED_TRACE("red tapped " + std::to_string(gap) + " steps after OR");
        Level w(27);
        w.settle();
        // Sends off the seven cars ahead of red in the chain. Each becomes free only once the one
        // before it has gone, hence the wait before every tap.
        for (int i = 0; i < 7; ++i) {
            const std::string& free = w.table.cars[i].free;
            ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(free); }));
            w.tapAndStep(free);
        }
        // Red must already be free before OR is tapped, otherwise the gap below would also include
        // waiting for red's release.
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree("L27_car_red"); }));
        const std::size_t from = w.mark();
        w.tapAndStep("obj_OR_locked27_L");
        const long tapped = w.now();
        const engine::Instance* orCar = w.find("obj_OR_locked27_L");
        for (int i = 1; i < gap; ++i) w.step();
        w.tapAndStep("L27_car_red");
        ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
        // The step run by the tap is the first of OR's 110, so the last one falls at tapped + 109.
        // Unlike the delayed fail above, nothing is added after it.
        EXPECT_EQ(w.now(), tapped + 109);
        EXPECT_FALSE(orCar->inRoom);
        EXPECT_EQ(orCar->name(), "obj_OR_locked27_L") << "no release reached it";
        // The whole fail happens in this one step, and comparing vectors checks the order of the
        // entries as well as their presence.
        EXPECT_EQ(w.heardAt(w.now()),
                  (std::vector<std::string>{"create obj_restart_L1 416 224", "stop car",
                                            "create obj_menu 416 288", "sound out_crash"}));
        EXPECT_EQ(w.countSince(from, "sound out_crash"), 1);
        // Red still being in the room shows that the fail came from OR's leaving alone, before red
        // could release anything.
        const engine::Instance* red = w.find("L27_car_red");
        ASSERT_NE(red, nullptr);
        EXPECT_TRUE(red->inRoom) << "red still drives";
    }
}

}  // namespace
