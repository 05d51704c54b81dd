/*
 * Checks levels 26 to 28 as they are played: which taps are ignored, which cars crash into which,
 * and when a level fails or clears. Each level has a table of cases whose setup can send off the
 * first cars of the chain, take forms off the lot and set forms down on cells, before the tap
 * under test. A crash needs a list on just one of the two cars, so a car can be caught by a form
 * that it does not list itself. The last test steps a Level by hand, because its result hangs on
 * when two driving cars leave.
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
//   26: DP (0,1) OB (5,1); red (5,2) OR (6,2); Gry (6,3) y (9,3) G (10,3) B (11,3); pink (11,4);
//   W (9,5)
//   27: red (2,2) OR (11,2); W (6,3) y (11,3); G (6,4) pink (7,4) Gry (11,4) DP (12,4); OB (2,5)
//   B (12,5)
//   28: B (1,3); Gry (0,4) OR (1,4) G (2,4); y (1,5) red (4,5) pink (5,5); W (4,6) DP (12,6);
//   OB (12,7)
// clang-format off
const std::vector<Case> kLevel26{
    {"W's inert locked form ignores a tap", 26, {}, "obj_W_locked26_T", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 26, {}, "obj_B_locked26_D", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 26, {}, "obj_OR_locked26_D", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 26, {}, "obj_OB_locked26_D", {""}, Then::Ignores},
    {"G out of turn, car alone, crashes on B", 26, {}, "obj_G_locked26_R", {"car"}, Then::Crash,
     "obj_B_locked26_D"},
    {"G out of turn with B taken away: a delayed fail, while the free pink still answers", 26,
     {.cleared = {"obj_B_locked26_D"}}, "obj_G_locked26_R", {"car"}, Then::Delayed, "", "",
     {"L26_car_pink", "car obj_smoke02"}},
    {"y out of turn passes over G, which it does not list, and crashes on B", 26, {}, "obj_car_y_locked26_R",
     {"car"}, Then::Crash, "obj_B_locked26_D", "obj_G_locked26_R"},
    {"y out of turn meeting nothing: a delayed fail, while the free G still answers", 26, {2},
     "obj_car_y_locked26_R", {"car"}, Then::Delayed, "", "L26_car_G", {"L26_car_G", "car obj_smoke"}},
    {"Gry out of turn passes over y and is caught by G's locked form, which lists it", 26, {},
     "obj_Gry_locked26_R", {"horn car"}, Then::Crash, "obj_G_locked26_R", "obj_car_y_locked26_R"},
    {"and by G's standing free form too", 26, {2}, "obj_Gry_locked26_R", {"horn car"}, Then::Crash, "L26_car_G"},
    {"red out of turn honks and crashes on OR", 26, {}, "obj_red_locked26_R", {"horn car"}, Then::Crash,
     "obj_OR_locked26_D"},
    {"DP out of turn honks and crashes on OB", 26, {}, "obj_Dpink_locked26_R", {"horn car"}, Then::Crash,
     "obj_OB_locked26_D"},
    {"DP out of turn is caught by red's locked form set down in its way, which lists it", 26,
     {.cleared = {"obj_red_locked26_R"}, .placed = {"obj_red_locked26_R", 3, 1}}, "obj_Dpink_locked26_R",
     {"horn car"}, Then::Crash, "obj_red_locked26_R"},
    {"DP out of turn with OB taken off meets nothing: an immediate fail", 26, {.cleared = {"obj_OB_locked26_D"}},
     "obj_Dpink_locked26_R", {"horn car"}, Then::Immediate},
    {"the first car's free form lists the vertical cars", 26, {.placed = {"obj_OB_locked26_D", 5, 4}},
     "L26_car_pink", {"car obj_smoke02"}, Then::Crash, "obj_OB_locked26_D"},
    {"B in turn is caught by y's waiting locked form, though B lists nothing", 26,
     {.sent = 1, .cleared = {"obj_car_y_locked26_R"}, .placed = {"obj_car_y_locked26_R", 11, 5}}, "L26_car_B",
     {"horn car"}, Then::Crash, "obj_car_y_locked26_R"},
    {"in chain order, horns and puffs; DP's puff goes on its own timer, the clear 20 steps after it left", 26, {},
     kEveryCar,
     {"car obj_smoke02", "horn car", "car obj_smoke", "car", "horn car obj_smoke", "car", "car",
      "horn car obj_smoke", "car", "horn car obj_smoke"},
     Then::Clears},
};

// Row 4 holds G at column 6, pink at 7, Gry at 11 and DP at 12, and the last three drive left. DP
// passes Gry at 11 and stops at pink at 7, so it never gets as far as G. W set down at column 9
// stops Gry before it reaches pink. Where G is caught by OR, a sent of 1 has already taken W from
// (6,3), the cell right above G, and OR moves from (11,2) to (6,0), so that it is the form G meets
// on its way up column 6.
const std::vector<Case> kLevel27{
    {"y's inert locked form ignores a tap: the final car never leaves before its turn", 27, {},
     "obj_car_y_locked27_T", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 27, {}, "obj_G_locked27_T", {""}, Then::Ignores},
    {"B's inert locked form ignores a tap", 27, {}, "obj_B_locked27_T", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 27, {}, "obj_red_locked27_D", {""}, Then::Ignores},
    {"pink out of turn, car alone, crashes on G", 27, {}, "obj_Pin_locked27_L", {"car"}, Then::Crash,
     "obj_G_locked27_T"},
    {"Gry out of turn honks, passes over pink, which neither lists, and crashes on G", 27, {},
     "obj_Gry_locked27_L", {"horn car"}, Then::Crash, "obj_G_locked27_T", "obj_Pin_locked27_L"},
    {"Gry out of turn is caught by the first car's free form set down in its way, which lists it", 27,
     {.cleared = {"L27_car_W"}, .placed = {"L27_car_W", 9, 4}}, "obj_Gry_locked27_L", {"horn car"}, Then::Crash,
     "L27_car_W"},
    {"Gry out of turn with G taken off: a delayed fail, while the free W still answers", 27,
     {.cleared = {"obj_G_locked27_T"}}, "obj_Gry_locked27_L", {"horn car"}, Then::Delayed, "", "",
     {"L27_car_W", "car obj_smoke02"}},
    {"DP out of turn passes over Gry and is caught by pink's locked form, which lists it", 27, {},
     "obj_Dpink_locked27_L", {"car"}, Then::Crash, "obj_Pin_locked27_L", "obj_Gry_locked27_L"},
    {"and by pink's standing free form too", 27, {2}, "obj_Dpink_locked27_L", {"car"}, Then::Crash,
     "L27_car_pink"},
    {"OB out of turn honks and crashes on B", 27, {}, "obj_OB_locked27_R", {"horn car"}, Then::Crash,
     "obj_B_locked27_T"},
    {"OB out of turn with B taken away: a delayed fail", 27, {.cleared = {"obj_B_locked27_T"}},
     "obj_OB_locked27_R", {"horn car"}, Then::Delayed},
    {"OR out of turn honks and crashes on red", 27, {}, "obj_OR_locked27_L", {"horn car"}, Then::Crash,
     "obj_red_locked27_D"},
    {"OR out of turn with red taken away: an immediate fail", 27, {.cleared = {"obj_red_locked27_D"}},
     "obj_OR_locked27_L", {"horn car"}, Then::Immediate},
    {"G in turn is caught by OR's waiting locked form, though G lists nothing", 27,
     {.sent = 1, .cleared = {"obj_OR_locked27_L"}, .placed = {"obj_OR_locked27_L", 6, 0}}, "L27_car_G",
     {"horn car"}, Then::Crash, "obj_OR_locked27_L"},
    {"in chain order, horns and puffs; the final car leaves no puff, the clear 20 steps after it left", 27, {},
     kEveryCar,
     {"car obj_smoke02", "horn car", "car obj_smoke02", "horn car", "car obj_smoke02", "car",
      "horn car obj_smoke", "car", "horn car obj_smoke02", "car"},
     Then::Clears},
};

// The chain starts B, OB, G, pink, and a sent of 7 takes it as far as W. The setup order matters:
// OB's free form exists only once B has gone, so sent = 1 has to come before L28_car_OB can be
// cleared from (12,7) and set down at (8,6). There it stands between DP at column 12 and W at
// column 4, and DP meets it first. For Gry's immediate fail, sent = 3 empties G's cell (2,4) and
// the cleared OR empties (1,4), which leaves nothing in row 4 to its right.
const std::vector<Case> kLevel28{
    {"pink's inert locked form ignores a tap", 28, {}, "obj_Pin_locked28_T", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 28, {}, "obj_G_locked28_D", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 28, {}, "obj_W_locked28_T", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 28, {}, "obj_OR_locked28_D", {""}, Then::Ignores},
    {"OB out of turn honks and meets no car: a delayed fail, while the free B still answers", 28, {},
     "obj_OB_locked28_L", {"horn car"}, Then::Delayed, "", "", {"L28_car_B", "car obj_smoke"}},
    {"red out of turn, car alone, crashes on pink", 28, {}, "obj_red_locked28_R", {"car"}, Then::Crash,
     "obj_Pin_locked28_T"},
    {"red out of turn with pink taken off: a delayed fail", 28, {.cleared = {"obj_Pin_locked28_T"}},
     "obj_red_locked28_R", {"car"}, Then::Delayed},
    {"y out of turn honks, passes over red, which neither lists, and crashes on pink", 28, {},
     "obj_car_y_locked28_R", {"horn car"}, Then::Crash, "obj_Pin_locked28_T", "obj_red_locked28_R"},
    {"y out of turn once pink has gone passes over the free red: a delayed fail", 28, {4},
     "obj_car_y_locked28_R", {"horn car"}, Then::Delayed, "", "L28_car_red"},
    {"Gry out of turn, car alone, crashes on OR", 28, {}, "obj_Gry_locked28_R", {"car"}, Then::Crash,
     "obj_OR_locked28_D"},
    {"Gry out of turn is caught by red's locked form moved into OR's place, which lists it", 28,
     {.cleared = {"obj_OR_locked28_D", "obj_red_locked28_R"}, .placed = {"obj_red_locked28_R", 1, 4}},
     "obj_Gry_locked28_R", {"car"}, Then::Crash, "obj_red_locked28_R"},
    {"Gry out of turn once G has gone, with OR taken off: an immediate fail", 28,
     {.sent = 3, .cleared = {"obj_OR_locked28_D"}}, "obj_Gry_locked28_R", {"car"}, Then::Immediate},
    {"DP out of turn honks and crashes on W", 28, {}, "obj_Dpink_locked28_L", {"horn car"}, Then::Crash,
     "obj_W_locked28_T"},
    {"DP out of turn is caught by OB's locked form set down in its way, which lists it", 28,
     {.cleared = {"obj_OB_locked28_L"}, .placed = {"obj_OB_locked28_L", 8, 6}}, "obj_Dpink_locked28_L",
     {"horn car"}, Then::Crash, "obj_OB_locked28_L"},
    {"and by OB's standing free form set down there too", 28,
     {.sent = 1, .cleared = {"L28_car_OB"}, .placed = {"L28_car_OB", 8, 6}}, "obj_Dpink_locked28_L",
     {"horn car"}, Then::Crash, "L28_car_OB"},
    {"DP out of turn once W has gone: an immediate fail", 28, {7}, "obj_Dpink_locked28_L", {"horn car"},
     Then::Immediate},
    {"G in turn is caught by y's waiting locked form, though G lists nothing", 28,
     {.sent = 2, .cleared = {"obj_car_y_locked28_R"}, .placed = {"obj_car_y_locked28_R", 2, 6}}, "L28_car_G",
     {"car"}, Then::Crash, "obj_car_y_locked28_R"},
    {"in chain order, horns and puffs; DP's puff goes on its own timer, the clear 20 steps after it left", 28, {},
     kEveryCar,
     {"car obj_smoke", "horn car obj_smoke02", "car", "horn car", "car", "horn car obj_smoke", "car", "horn car",
      "car obj_smoke", "horn car obj_smoke02"},
     Then::Clears},
};
// clang-format on

TEST(Levels26To28, Level26) { testing_support::play(kLevel26); }

// With a test for each level, a failure is reported under its own level, and one table can be run
// alone by its test name.
TEST(Levels26To28, Level27) { testing_support::play(kLevel27); }

// The table covers fails that come while the car is still locked; a release that arrives during a
// pending fail is left to the next test.
TEST(Levels26To28, Level28) { testing_support::play(kLevel28); }

// OB sent off out of turn, then B, the free car, 15 steps later: B has the
// longer way, so OB leaves the room while B still drives, and B's release
// then reaches OB outside the room. It gets no second leaving, releases no
// one, and its pending fail still comes.
TEST(Levels26To28, ACarReleasedAfterItHasLeftOutOfTurnStillFails) {
    Level w(28);
    w.settle();
    // Later lookups in the trace start from this mark, so sounds from before the two taps cannot
    // be counted.
    const std::size_t from = w.mark();
    w.tapAndStep("obj_OB_locked28_L");
    // Keep the instance rather than its name: the release renames it, and a lookup by the locked
    // name would then lose it.
    engine::Instance* ob = w.find("obj_OB_locked28_L");
    ASSERT_NE(ob, nullptr);
    // The wait has to land B's exit in a narrow window: after OB has left the room, but before
    // OB's pending fail comes.
    for (int i = 0; i < 15; ++i) w.step();
    w.tapAndStep("L28_car_B");
    ASSERT_TRUE(w.stepsUntil([&] { return !ob->inRoom; }));
    const long left = w.now();
    // The crash sound belongs to the step in which OB leaves, not to the later step in which the
    // level fails.
    EXPECT_EQ(w.stepOf("sound out_crash", from), left);
    // If B had already gone, OB would have been released inside the room and the case under test
    // would not arise.
    EXPECT_NE(w.find("L28_car_B"), nullptr) << "B still drives";
    ASSERT_TRUE(w.stepsUntil([&] { return w.find("L28_car_B") == nullptr; }));
    const long released = w.now();
    // The release must fall inside the 20 steps: with OB out at step 100, B has to be gone by step
    // 119, as the fail is due at 120.
    EXPECT_LT(released, left + 20);
    // The new name proves that the release did reach OB outside the room; without this check the
    // test would also pass if the release had skipped it.
    EXPECT_EQ(ob->name(), "L28_car_OB");
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    // Counted from OB's exit, so the release neither cancels the fail nor starts its 20 steps
    // again.
    EXPECT_EQ(w.now(), left + 20);
    EXPECT_EQ(w.countSince(from, "sound out_crash"), 1);
    // G follows OB in the chain, so a second leaving, now as a free car, would have set G free.
    EXPECT_EQ(w.find("L28_car_G"), nullptr) << "OB released no one";
    // G's locked form still stands, so the missing free form means that G was not released, rather
    // than that it has already driven away.
    EXPECT_NE(w.find("obj_G_locked28_D"), nullptr);
    // When the fail comes, play is still in level 28's own room.
    EXPECT_EQ(w.rt.room().name, shell::playRoomName(28));
}

}  // namespace
