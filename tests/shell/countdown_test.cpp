// The start rooms: the traffic-light countdown into the level's play room,
// and the same afresh after a retry.

#include <gtest/gtest.h>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

TEST(Countdown, LeadsToThePlayRoomAfter305StepsWithThreeBeeps) {
    GameWorld w;
    w.toLevelSelect();
    w.tapAndStep("obj_level_01");
    const auto entered = w.rt.stepNumber();
    // Taken once the start room is entered, so the trace of the title and level select stays out
    // of the comparison below.
    const std::size_t mark = w.trace.lines.size();
    // Taps and keys change nothing.
    for (int i = 0; i < 304; ++i) {
        w.rt.queuePointerRelease(378, 256);
        w.rt.queuePointerRelease(538, 224);
        w.rt.queueKeyRelease();
        w.rt.step();
    }
    EXPECT_EQ(w.rt.room().name, "level_01_time");
    w.rt.step();
    EXPECT_EQ(w.rt.room().name, "level_01_play");
    // Trace lines open with the absolute step number, so offsets count from entry: entered at step
    // 40, the red lamp's lines would start with 130.
    const auto s = [&](int k) { return std::to_string(entered + k); };
    std::vector<std::string> lines(w.trace.lines.begin() + mark, w.trace.lines.end());
    // Seven lines in an unbroken run: a line traced by a tap or key during the countdown would
    // shift them and fail the match.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{
                  s(90) + " create obj_sig_red 378 256", s(90) + " sound warning_sound",
                  s(180) + " create obj_sig_orange 416 256", s(180) + " sound warning_sound",
                  s(270) + " create obj_sig_green 454 256", s(270) + " sound warning_sound",
                  s(305) + " room level_01_play"}));
}

TEST(Countdown, ARetryRunsItAfreshWithNoLampsLeft) {
    GameWorld w;
    w.toLevelSelect();
    w.enterLevel(1);
    // Put up directly, so the retry button can be tapped without playing the level to a failure.
    shell::createFailScreen(w.rt);
    w.tapAndStep("obj_restart_L1");
    ASSERT_EQ(w.rt.room().name, "level_01_time");
    const auto entered = w.rt.stepNumber();
    // Counted on entry, 90 steps before the first new lamp is due, so a lamp found here would come
    // from the earlier countdown.
    EXPECT_EQ(
        w.liveCount("obj_sig_red") + w.liveCount("obj_sig_orange") + w.liveCount("obj_sig_green"),
        0);
    ASSERT_TRUE(w.stepUntilRoom("level_01_play", 400));
    EXPECT_EQ(w.rt.stepNumber(), entered + 305);
}

}  // namespace
