/*
 * Taps cars of three levels in set situations and compares what follows with one table row per
 * tap, then plays by hand a level 13 situation that needs two taps at a set distance. A row gives
 * the level, the state to reach, the form to tap, the sounds and puffs expected and the outcome,
 * with the form hit and the form passed over where there is one. The state counts the cars sent
 * off first, so {2} with L12_car_W taps the third car in its turn; placed and cleared alter the
 * room before the tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Then;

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
        {"red out of turn honks and meets nobody", 11, {}, "obj_red_locked11_T", {"horn car"}, Then::Delayed},
        {"red out of turn honks, into the first car's form set down in its column", 11,
         {.placed = {"L11_car_B", 2, 0}}, "obj_red_locked11_T", {"horn car"}, Then::Crash, "L11_car_B"},
        {"y out of turn meets nobody", 11, {}, "obj_car_y_locked11_D", {"car"}, Then::Delayed},
        {"y out of turn into the first car's form set down in its column", 11, {.placed = {"L11_car_B", 1, 6}},
         "obj_car_y_locked11_D", {"car"}, Then::Crash, "L11_car_B"},
        {"pink's locked form is inert", 11, {}, "obj_Pin_locked11_T", {""}, Then::Ignores},
        {"W out of turn honks, into pink's inert form", 11, {}, "obj_W_locked11_L", {"horn car"}, Then::Crash,
         "obj_Pin_locked11_T"},
        {"W out of turn with pink taken away honks, into red", 11, {.cleared = {"obj_Pin_locked11_T"}},
         "obj_W_locked11_L", {"horn car"}, Then::Crash, "obj_red_locked11_T"},
        {"W out of turn once red and y have gone, with pink taken away", 11,
         {.sent = 3, .cleared = {"L11_car_pink"}}, "obj_W_locked11_L", {"horn car"}, Then::Delayed},
        {"OB out of turn over W, into pink's inert form", 11, {}, "obj_OB_locked11_L", {"car"}, Then::Crash,
         "obj_Pin_locked11_T", "obj_W_locked11_L"},
        {"OB out of turn over W's free form once pink has gone", 11, {4}, "obj_OB_locked11_L", {"car"},
         Then::Immediate, "", "L11_car_W"},
        {"OR out of turn honks, over OB, into pink", 11, {}, "obj_OR_locked11_L", {"horn car"}, Then::Crash,
         "obj_Pin_locked11_T", "obj_OB_locked11_L"},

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
        {"B out of turn honks, into the first car", 12, {}, "obj_B_locked12_D", {"horn car"}, Then::Crash,
         "L12_car_pink"},
        {"B out of turn once the first car has gone honks, into y", 12, {1}, "obj_B_locked12_D", {"horn car"},
         Then::Crash, "obj_car_y_locked12_L"},
        {"B out of turn once the first car has gone, with y taken away", 12,
         {.sent = 1, .cleared = {"obj_car_y_locked12_L"}}, "obj_B_locked12_D", {"horn car"}, Then::Delayed},
        {"OB out of turn over W, into red", 12, {}, "obj_OB_locked12_T", {"car"}, Then::Crash, "obj_red_locked12_R",
         "obj_W_locked12_T"},
        {"OB out of turn over W's free form once red has gone", 12, {2}, "obj_OB_locked12_T", {"car"},
         Then::Immediate, "", "L12_car_W"},
        {"OR out of turn honks, into OB", 12, {}, "obj_OR_locked12_R", {"horn car"}, Then::Crash, "obj_OB_locked12_T"},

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
        {"red out of turn with W taken away, while pink drives off", 13,
         {.sent = 1, .cleared = {"obj_W_locked13_D"}}, "obj_red_locked13_L", {"horn car"}, Then::QuitRoom, "", "",
         {"L13_car_pink", "horn car"}},
        {"OR out of turn honks, into B's inert form", 13, {}, "obj_OR_locked13_R", {"horn car"}, Then::Crash,
         "obj_B_locked13_T"},
    };
    // clang-format on
    testing_support::play(cases);
}

// Two endings compete here: red has left out of turn and its timer is due to lead to quit_room_13,
// when OR crashes into B. The crash must win, which it can do only if it comes after red is out
// but before the room changes. The steps below set up that narrow gap and then check that it was
// really met.
TEST(Levels11To13, ACrashWhileRedIsOnItsWayToTheQuitRoomKeepsTheFailScreen) {
    testing_support::Level w(13);
    w.settle();
    // Chain order matters: pink and y take these free names only when their turn comes, so each is
    // waited for before it is tapped.
    for (const char* free : {"L13_car_G", "L13_car_pink", "L13_car_y"}) {
        w.stepsUntil([&] { return w.rt.firstLive(free) != nullptr; });
        w.tapAndStep(free);
    }
    // With y gone it is W's turn, so W stands in its free form, the name under which the next line
    // looks it up.
    w.stepsUntil([&] { return w.find("L13_car_y") == nullptr; });
    w.rt.destroy(*w.rt.firstLive("L13_car_W"));  // out of red's lane
    // Taken after y has gone and before red is tapped, so that sounds of the cars sent earlier do
    // not count in the checks below.
    const std::size_t mark = w.mark();
    w.tapAndStep("obj_red_locked13_L");  // along an empty lane
    // Fetched while red is still in the room, because inRoom and frozen are read through this
    // pointer after it has left.
    const engine::Instance* red = w.rt.firstLive("obj_red_locked13_L");
    // The head start decides the order of events: with too few steps OR would crash while red is
    // still in the room, with too many the room could change first.
    for (int i = 0; i < 45; ++i) w.rt.step();
    w.tapAndStep("obj_OR_locked13_R");  // along its lane into B, soon after red has left
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    const long crash = w.now();
    const long out = w.stepOf("sound out_crash", mark);
    EXPECT_FALSE(red->inRoom);
    // The crash must follow by 1 to 19 steps: if red leaves in step 300, a crash in 301 or 319
    // passes, one in 300 or 320 fails.
    EXPECT_TRUE(out < crash && crash < out + 20) << "red left in step " << out << ", OR crashed in step " << crash;
    // Shows that OR hit B and not some other car; the fail screen freezes the cars, so the two
    // boxes still overlap.
    EXPECT_TRUE(w.find("obj_OR_locked13_R")->box().overlaps(w.find("obj_B_locked13_T")->box()));
    // Gives red's timer time to act if it were still counting; checked at once, the room's name
    // would prove little.
    for (int i = 0; i < 100; ++i) w.rt.step();
    EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));  // red's timer stays frozen
    EXPECT_TRUE(red->frozen);
    // Exactly one restart button: the fail screen is still up and was not built twice.
    EXPECT_EQ(w.liveCount("obj_restart_L1"), 1);
    // One for red's leaving, the step taken as out above, and one for OR's crash.
    EXPECT_EQ(w.countSince(mark, "sound out_crash"), 2);
    // The trace also rules out a short visit to the quit room, which the room's present name could
    // not show.
    EXPECT_EQ(w.countSince(mark, "room quit_room_13"), 0);
}

}  // namespace
