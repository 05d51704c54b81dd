/*
 * Plays levels 11 to 13 in the runtime and checks what a tapped car does: drive off, crash, stay
 * put or clear the level. Single taps are rows of a table handed to testing_support::play; the
 * tests after it drive a Level by hand, because they need cars sent off a set number of steps
 * apart. They settle the lot first, take a mark in the event log, and count sounds and other
 * events since that mark. The level 13 tests share sendRedOutOfTurn and count their steps from the
 * tap it returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Level;
using testing_support::played;
using testing_support::Then;

// Layouts, by cell (column, row):
//   11: B (2,3) over red (2,4), y (1,4) beside red and W (11,4) behind both;
//       pink (10,5) in front of OB (11,5); OR (11,6)
//   12: y (11,2) behind W (10,2), over pink (11,3) over OB (11,4); OR (1,4)
//       behind B (2,4) over red (2,5)
//   13: red (11,2) behind W (1,2); G (2,3) over pink (2,4), y (1,4) behind
//       pink; OR (2,5) behind B (11,5)
// Every form of levels 11 to 13 tapped in turn and out of turn.
TEST(Levels11To13, EveryFormTappedDoesWhatItsTableSays) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 11: the horizontal cars hold the list.
        {"B, first", 11, {}, "L11_car_B", {"car obj_smoke"}, Then::Drives},
        {"red in turn honks", 11, {1}, "L11_car_red", {"horn car"}, Then::Drives},
        {"y in turn", 11, {2}, "L11_car_y", {"car"}, Then::Drives},
        {"pink in turn", 11, {3}, "L11_car_pink", {"car"}, Then::Drives},
        {"W in turn honks", 11, {4}, "L11_car_W", {"horn car obj_smoke02"}, Then::Drives},
        {"OB in turn", 11, {5}, "L11_car_OB", {"car"}, Then::Drives},
        {"OR, the final car, honks and leaves a puff", 11, {6}, "L11_car_OR", {"horn car obj_smoke02"}, Then::Clears},
        {"red out of turn honks, into the first car", 11, {}, "obj_red_locked11_T", {"horn car"}, Then::Crash,
         "L11_car_B"},
        {"red out of turn behind the first car, clear of it, honks and meets nobody", 11, {.sent = 1, .lead = 10},
         "obj_red_locked11_T", {"horn car"}, Then::Delayed},
        {"y out of turn meets nobody", 11, {}, "obj_car_y_locked11_D", {"car"}, Then::Delayed},
        {"pink's locked form is inert", 11, {}, "obj_Pin_locked11_T", {""}, Then::Ignores},
        {"W out of turn honks, into red", 11, {}, "obj_W_locked11_L", {"horn car"}, Then::Crash, "obj_red_locked11_T"},
        {"W out of turn once red has gone honks, into y's free form", 11, {2}, "obj_W_locked11_L", {"horn car"},
         Then::Crash, "L11_car_y"},
        {"W out of turn once y has gone honks and meets nobody, while pink drives off", 11, {3}, "obj_W_locked11_L",
         {"horn car"}, Then::Delayed, "", "", {"L11_car_pink", "car"}},
        {"W out of turn into pink as pink drives up across its lane", 11, {.sent = 4, .lead = 5}, "obj_W_locked11_L",
         {"horn car"}, Then::Crash, "L11_car_pink"},
        {"OB out of turn into pink's inert form", 11, {}, "obj_OB_locked11_L", {"car"}, Then::Crash,
         "obj_Pin_locked11_T"},
        {"OB out of turn once pink has gone", 11, {4}, "obj_OB_locked11_L", {"car"}, Then::Immediate},
        {"OR out of turn honks and meets nobody", 11, {}, "obj_OR_locked11_L", {"horn car"}, Then::Immediate},

        // Level 12.
        {"pink, first, honks", 12, {}, "L12_car_pink", {"horn car obj_smoke02"}, Then::Drives},
        {"red in turn honks", 12, {1}, "L12_car_red", {"horn car obj_smoke"}, Then::Drives},
        {"W in turn", 12, {2}, "L12_car_W", {"car"}, Then::Drives},
        {"y in turn", 12, {3}, "L12_car_y", {"car"}, Then::Drives},
        {"B in turn honks", 12, {4}, "L12_car_B", {"horn car"}, Then::Drives},
        {"OB in turn", 12, {5}, "L12_car_OB", {"car"}, Then::Drives},
        {"OR, the final car, honks and leaves a puff", 12, {6}, "L12_car_OR", {"horn car obj_smoke"}, Then::Clears},
        {"red out of turn honks and meets nobody", 12, {}, "obj_red_locked12_R", {"horn car"}, Then::Delayed},
        {"W's locked form is inert", 12, {}, "obj_W_locked12_T", {""}, Then::Ignores},
        {"y out of turn into W's inert form", 12, {}, "obj_car_y_locked12_L", {"car"}, Then::Crash, "obj_W_locked12_T"},
        {"B out of turn honks, into red", 12, {}, "obj_B_locked12_D", {"horn car"}, Then::Crash, "obj_red_locked12_R"},
        {"B out of turn once red has gone honks and meets nobody, while W drives off", 12, {2}, "obj_B_locked12_D",
         {"horn car"}, Then::Delayed, "", "", {"L12_car_W", "car"}},
        {"OB out of turn into the first car", 12, {}, "obj_OB_locked12_T", {"car"}, Then::Crash, "L12_car_pink"},
        {"OB out of turn once the first car has gone, into y", 12, {1}, "obj_OB_locked12_T", {"car"}, Then::Crash,
         "obj_car_y_locked12_L"},
        {"OB out of turn once y has gone", 12, {4}, "obj_OB_locked12_T", {"car"}, Then::Immediate},
        {"OR out of turn honks, into B", 12, {}, "obj_OR_locked12_R", {"horn car"}, Then::Crash, "obj_B_locked12_D"},
        {"OR out of turn once B has gone honks, into OB's free form", 12, {5}, "obj_OR_locked12_R", {"horn car"},
         Then::Crash, "L12_car_OB"},

        // Level 13: red's leaving leads to quit_room_13.
        {"G, first", 13, {}, "L13_car_G", {"car"}, Then::Drives},
        {"pink in turn honks", 13, {1}, "L13_car_pink", {"horn car"}, Then::Drives},
        {"y in turn", 13, {2}, "L13_car_y", {"car obj_smoke"}, Then::Drives},
        {"W in turn", 13, {3}, "L13_car_W", {"car"}, Then::Drives},
        {"red in turn honks", 13, {4}, "L13_car_red", {"horn car obj_smoke02"}, Then::Drives},
        {"B in turn", 13, {5}, "L13_car_B", {"car"}, Then::Drives},
        {"OR, the final car, honks", 13, {6}, "L13_car_OR", {"horn car"}, Then::Clears},
        {"pink's locked form is inert", 13, {}, "obj_Pin_locked13_T", {""}, Then::Ignores},
        {"W's locked form is inert", 13, {}, "obj_W_locked13_D", {""}, Then::Ignores},
        {"B's locked form is inert", 13, {}, "obj_B_locked13_T", {""}, Then::Ignores},
        {"y out of turn into pink's inert form", 13, {}, "obj_car_y_locked13_R", {"car"}, Then::Crash,
         "obj_Pin_locked13_T"},
        {"red out of turn honks, into W's inert form", 13, {}, "obj_red_locked13_L", {"horn car"}, Then::Crash,
         "obj_W_locked13_D"},
        {"OR out of turn honks, into B's inert form", 13, {}, "obj_OR_locked13_R", {"horn car"}, Then::Crash,
         "obj_B_locked13_T"},
    };
    // clang-format on
    testing_support::play(cases);
}

// Level 11: OR sent off out of turn, and y 70 steps later: y drives down
// across OR's lane as OR comes, and OR, which lists it, catches it. No
// parked car stands in either's way.
TEST(Levels11To13, OrCatchesYWhereTheirWaysCross) {
    Level w(11);
    w.settle();
    const std::size_t mark = w.mark();
    w.tapAndStep("obj_OR_locked11_L");
    // tapAndStep has already taken one step, so 69 more and the step of the next tap put y's tap
    // exactly 70 steps after OR's.
    for (int i = 1; i < 70; ++i) w.step();
    ASSERT_FALSE(w.failed());
    w.tapAndStep("obj_car_y_locked11_D");
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    EXPECT_EQ(w.count(std::to_string(w.now()) + " sound out_crash"), 1);
    EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
    const engine::Instance* orange = w.find("obj_OR_locked11_L");
    const engine::Instance* y = w.find("obj_car_y_locked11_D");
    ASSERT_TRUE(orange && y);
    EXPECT_TRUE(orange->box().overlaps(y->box())) << w.picture();
    EXPECT_TRUE(orange->inRoom && y->inRoom && orange->frozen && y->frozen);
    // Freezing leaves the speed as it was, so 7 on both shows that they were driving when they
    // met.
    EXPECT_EQ(orange->speed, 7);
    EXPECT_EQ(y->speed, 7);
}

// Level 13 with G, pink and y gone, W standing free in red's lane: red is
// sent off out of turn. Returns the step of that tap. Red needs 110 steps to
// leave the room, W 55, and W clears red's lane only if it is sent before
// red gets there.
long sendRedOutOfTurn(Level& w) {
    // The checks are EXPECT, not ASSERT: ASSERT returns without a value and so does not compile in
    // a function that returns long. A failed wait is reported and play goes on.
    w.settle();
    // The first three of the chain, in turn: each is set free when the one before it has left, so
    // the tap has to wait until the free form stands ready.
    for (const char* free : {"L13_car_G", "L13_car_pink", "L13_car_y"}) {
        EXPECT_TRUE(w.stepsUntil([&] { return w.standsFree(free); }));
        w.tapAndStep(free);
    }
    // y's leaving is what frees W, so W is ready in the same step, and red is tapped with nothing
    // else driving.
    EXPECT_TRUE(w.stepsUntil([&] { return w.find("L13_car_y") == nullptr; }));
    EXPECT_TRUE(w.standsFree("L13_car_W"));
    w.tapAndStep("obj_red_locked13_L");
    EXPECT_EQ(w.heardAt(w.now()), (std::vector<std::string>{"sound car_horn", "sound car"}));
    return w.now();
}

// Red reaches the quit room only when W, tapped 56 to 78 steps after it,
// clears its lane before red gets there and leaves the room after red has.
TEST(Levels11To13, RedReachesTheQuitRoomWhenWClearsItsLaneInTime) {
    enum class Ends { ReleasedOnItsWay, QuitRoom, IntoW };
    struct Timing {
        int wAfter;  // the steps from red's tap to W's
        Ends ends;
        const char* what;
    };
    // The edges of the window, from both sides. Counting the tap's own step, red tapped in step 0
    // leaves in step 109, and W tapped in step n leaves in step n + 54. So 55 gives 109, the same
    // step as red; 56 gives 110, one step later; 78 gives 132, 23 steps after red.
    const Timing cases[] = {
        {55, Ends::ReleasedOnItsWay,
         "W leaves in the step red would: red is released then and leaves as its free form, "
         "releasing B"},
        {56, Ends::QuitRoom,
         "the earliest: W leaves one step after red and releases it outside the room"},
        {78, Ends::QuitRoom,
         "the latest: W clears red's lane just in time and drives on while red's 20 steps count"},
        {79, Ends::IntoW, "one step too late: red runs into W's free form"},
    };
    for (const Timing& c : cases) {
        SCOPED_TRACE("W sent " + std::to_string(c.wAfter) + " steps after red: " + c.what);
        Level w(13);
        const long redTapped = sendRedOutOfTurn(w);
        for (int i = 1; i < c.wAfter; ++i) w.step();
        const std::size_t mark = w.mark();
        w.tapAndStep("L13_car_W");
        ASSERT_EQ(w.now(), redTapped + c.wAfter);
        const long redLeaves = redTapped + 109;
        switch (c.ends) {
            case Ends::ReleasedOnItsWay:
                ASSERT_TRUE(w.stepsUntil([&] { return w.now() == redLeaves; }));
                // The order within the step matters: W goes first and releases red, so red leaves
                // as its free form and in turn releases B. Were red to leave first, it would still
                // be locked and head for the quit room.
                EXPECT_EQ(w.eventsAt(redLeaves),
                          (std::vector<std::string>{
                              "destroy L13_car_W", "change obj_red_locked13_L L13_car_red",
                              "destroy L13_car_red", "change obj_B_locked13_T L13_car_B"}));
                // Forty steps outlast the 20 that red's count to the quit room takes, so a count
                // started by mistake would show.
                for (int i = 0; i < 40; ++i) w.step();
                EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));
                EXPECT_FALSE(w.failed());
                EXPECT_EQ(w.countSince(mark, "sound out_crash"), 0);
                EXPECT_TRUE(w.standsFree("L13_car_B"));
                break;
            case Ends::QuitRoom: {
                // stepOf gives -1 while there is no such entry, so this stops at the first
                // out_crash after the mark, which here is red leaving the room and not a
                // collision.
                ASSERT_TRUE(w.stepsUntil([&] { return w.stepOf("sound out_crash", mark) >= 0; }));
                EXPECT_EQ(w.now(), redLeaves);
                EXPECT_FALSE(w.find("obj_red_locked13_L")->inRoom);
                // Nineteen steps, up to redLeaves + 19, in which the room must not change; the
                // twentieth is taken on its own below.
                for (int i = 1; i < 20; ++i) {
                    // With W sent 78 steps after red it is still driving here, so it gets a tap.
                    // With 56 it left one step after red, firstLive finds none and the tap is
                    // skipped.
                    const bool tapW = i == 5 && w.rt.firstLive("L13_car_W");
                    const std::size_t m = w.mark();
                    if (tapW) w.tap("L13_car_W");
                    w.step();
                    EXPECT_FALSE(w.anyFrozen()) << "nothing is frozen while red's 20 steps count";
                    if (tapW) {
                        EXPECT_EQ(played(w.heardSince(m)), "car") << "W still answers a tap";
                        EXPECT_EQ(w.rt.firstLive("L13_car_W")->speed, 7);
                    }
                }
                // Released after it left, or not at all: its 20 steps run out either way.
                const long released = w.stepOf("change obj_red_locked13_L L13_car_red", mark);
                // For 56, W leaves in redLeaves + 1 and red is changed although it is already
                // outside. For 78, W would leave in redLeaves + 23, but the room changes at
                // redLeaves + 20, so no release is logged.
                EXPECT_EQ(released, c.wAfter == 56 ? redLeaves + 1 : -1);
                EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));
                w.step();
                EXPECT_EQ(w.now(), redLeaves + 20);
                EXPECT_EQ(w.rt.room().name, shell::kQuitRoom13);
                // The one out_crash is red's leaving. obj_restart_L1 is not created and
                // leveldata.txt is not written, so this way out brings no fail screen and saves
                // nothing.
                EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
                EXPECT_EQ(w.countSince(mark, "create obj_restart_L1 416 224"), 0);
                EXPECT_EQ(w.countSince(mark, "write leveldata.txt"), 0);
                w.tapAndStep("obj_menu");  // its way back
                EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
                break;
            }
            case Ends::IntoW: {
                ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
                // Red hits W while still inside the room, before the step in which it would have
                // left.
                EXPECT_LT(w.now(), redLeaves);
                EXPECT_EQ(w.count(std::to_string(w.now()) + " sound out_crash"), 1);
                const engine::Instance* red = w.find("obj_red_locked13_L");
                ASSERT_NE(red, nullptr);
                const engine::Instance* white = w.overlapping(*red, "L13_car_W");
                ASSERT_NE(white, nullptr) << w.picture();
                EXPECT_TRUE(red->frozen && white->frozen);
                // Far more than the 20 steps of a count, to show that the crash holds the level in
                // its play room.
                for (int i = 0; i < 100; ++i) w.step();
                EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));
                break;
            }
        }
    }
}

// Red's 20 steps outside the room race OR's drive into B: the crash has to fall inside those
// steps, and the fail screen must then win over the quit room. With red's tap as step 0, OR is
// tapped in step 45, W in step 70, inside the window of 56 to 78, and red leaves in step 109.
TEST(Levels11To13, ACrashWhileRedIsOnItsWayToTheQuitRoomKeepsTheFailScreen) {
    Level w(13);
    const long redTapped = sendRedOutOfTurn(w);
    const std::size_t mark = w.mark();
    const engine::Instance* red = w.rt.firstLive("obj_red_locked13_L");
    for (int i = 1; i < 45; ++i) w.step();
    w.tapAndStep("obj_OR_locked13_R");  // along its lane into B, soon after red has left
    // One step went with OR's tap, so 24 more and W's own make 25, from step 45 to step 70.
    for (int i = 1; i < 70 - 45; ++i) w.step();
    w.tapAndStep("L13_car_W");  // out of red's lane in time
    // Waits for OR's crash: failed() does not turn true on red's leaving, though that makes the
    // same out_crash sound.
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    const long crash = w.now();
    const long out = w.stepOf("sound out_crash", mark);
    EXPECT_EQ(out, redTapped + 109);
    EXPECT_FALSE(red->inRoom);
    // Both bounds are strict: the crash comes after red has left and before its count has run out,
    // in steps 110 to 128 from red's tap.
    EXPECT_TRUE(out < crash && crash < out + 20)
        << "red left in step " << out << ", OR crashed in step " << crash;
    EXPECT_TRUE(w.find("obj_OR_locked13_R")->box().overlaps(w.find("obj_B_locked13_T")->box()));
    for (int i = 0; i < 100; ++i) w.step();
    EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));  // red's timer stays frozen
    EXPECT_TRUE(red->frozen);
    EXPECT_EQ(w.liveCount("obj_restart_L1"), 1);
    EXPECT_EQ(w.countSince(mark, "sound out_crash"), 2);
    EXPECT_EQ(w.countSince(mark, "room quit_room_13"), 0);
}

}  // namespace
