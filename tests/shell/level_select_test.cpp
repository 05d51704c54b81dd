/*
 * Plays the built game through simulated taps and steps, then judges it by the current room, the
 * trace of events and the counts kept by the ad stub. Each case starts from a fresh world, so
 * progress, step numbers and ad counts don't carry over from one to the next. Tests that look at
 * one stretch of play note the trace length first and read only what was added after it.
 */
#include <gtest/gtest.h>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/game_world.h"

namespace {

using testing_support::GameWorld;
using testing_support::progressFile;

// A level opens only when its flag is exactly "1": "1 " with a trailing blank stays locked. Level
// 1 opens whatever its flag holds, even "x", and level 50 opens without the levels before it.
TEST(LevelSelect, ButtonsEnterOnlyUnlockedLevelsAndLevelOneAlways) {
    struct Case {
        const char* what;
        std::string file;
        const char* button;
        const char* room;  // where the release leads
    };
    const Case cases[] = {
        {"locked level", progressFile(), "obj_level_02", "LEVELS_ROOM"},
        {"level 1 on a new file", progressFile(), "obj_level_01", "level_01_time"},
        {"level 1 whose flag is not 1", progressFile({{1, "x"}}), "obj_level_01", "level_01_time"},
        {"unlocked level 2", progressFile({{2, "1"}}), "obj_level_02", "level_02_time"},
        {"level 50 alone", progressFile({{50, "1"}}), "obj_level_50", "level_50_time"},
        {"a trailing blank", progressFile({{7, "1 "}}), "obj_level_07", "LEVELS_ROOM"},
    };
    for (const Case& c : cases) {
        // With false the world is not started yet, so the progress file can be put in place before
        // the start.
        GameWorld w(false);
        w.storage.files["leveldata.txt"] = c.file;
        w.rt.start();
        w.toLevelSelect();
        const std::size_t mark = w.trace.lines.size();
        w.tapAndStep(c.button);
        EXPECT_EQ(w.rt.room().name, c.room) << c.what;
        EXPECT_EQ(w.eventsSince(mark).front(), "sound button") << c.what;
        // A locked button still clicks, but nothing else may follow the sound.
        if (std::string(c.room) == "LEVELS_ROOM") {
            EXPECT_EQ(w.eventsSince(mark).size(), 1u) << c.what;
        }
    }
}

// Frame 1 is the locked look and frame 0 the unlocked one. Unlocking leaves the button already on
// screen as it was; going to the help and back enters the room again, which brings the new frame.
TEST(LevelSelect, ANewlyUnlockedLevelShowsOnTheNextEntry) {
    GameWorld w;
    w.toLevelSelect();
    shell::unlock(w.rt, 3);  // as a level clear does: the flag, then the file
    shell::writeProgress(w.rt);
    EXPECT_EQ(w.rt.firstLive("obj_level_03")->frame, 1);  // frames come only from the loader
    w.tapAndStep("obj_help");
    w.tapAndStep("obj_jump");
    EXPECT_EQ(w.rt.firstLive("obj_level_03")->frame, 0);
    w.tapAndStep("obj_level_03");
    EXPECT_EQ(w.rt.room().name, "level_03_time");
}

TEST(Countdown, LeadsToThePlayRoomAfter305StepsWithThreeBeeps) {
    GameWorld w;
    w.toLevelSelect();
    w.tapAndStep("obj_level_01");
    const auto entered = w.rt.stepNumber();
    const std::size_t mark = w.trace.lines.size();
    // Taps and keys change nothing.
    for (int i = 0; i < 304; ++i) {
        // This point is where the red lamp appears, so from step 90 on the taps land on a lamp as
        // well.
        w.rt.queuePointerRelease(378, 256);
        w.rt.queuePointerRelease(538, 224);
        w.rt.queueKeyRelease();
        w.rt.step();
    }
    EXPECT_EQ(w.rt.room().name, "level_01_time");
    w.rt.step();
    EXPECT_EQ(w.rt.room().name, "level_01_play");
    // Trace lines begin with the absolute step number, so offsets are added to the step of entry:
    // entered at 200, the first lamp is due at "290".
    const auto s = [&](int k) { return std::to_string(entered + k); };
    std::vector<std::string> lines(w.trace.lines.begin() + mark, w.trace.lines.end());
    // Only the first seven lines are compared; what the play room logs on entry may follow them.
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
    shell::createFailScreen(w.rt);
    w.tapAndStep("obj_restart_L1");
    ASSERT_EQ(w.rt.room().name, "level_01_time");
    const auto entered = w.rt.stepNumber();
    EXPECT_EQ(
        w.liveCount("obj_sig_red") + w.liveCount("obj_sig_orange") + w.liveCount("obj_sig_green"),
        0);
    // The 400 is just a limit on the wait; the next line checks the exact length.
    ASSERT_TRUE(w.stepUntilRoom("level_01_play", 400));
    EXPECT_EQ(w.rt.stepNumber(), entered + 305);
}

// The status is compared exactly, so "ready" and "Ready " show nothing. Level select is entered
// twice, by the title timer at step 180 and from the pause menu, hence two ads shown from a single
// request.
TEST(Ads, RequestedOnceAndShownOnEveryEntryWhileExactlyReady) {
    struct Case {
        const char* status;
        bool shown;
    };
    for (const Case c : {Case{"Not available", false}, Case{"Ready", true}, Case{"ready", false},
                         Case{"Ready ", false}, Case{"", false}}) {
        GameWorld w;
        EXPECT_EQ(w.eventsSince(0),
                  (std::vector<std::string>{"room title_room", "ad init test-unit", "ad request"}));
        w.ads.statusText = c.status;
        w.toLevelSelect();  // by the title timer
        w.tapAndStep("obj_level_01");
        w.tapAndStep("obj_signal_01");
        ASSERT_TRUE(w.stepUntilRoom("level_01_play"));
        w.tapAndStep("obj_pause");
        w.tapAndStep("obj_menu");  // by the menu button
        ASSERT_EQ(w.rt.room().name, "LEVELS_ROOM");
        EXPECT_EQ(w.count("180 ad show"), c.shown ? 1 : 0) << c.status;
        EXPECT_EQ(w.ads.shown, c.shown ? 2 : 0) << c.status;
        EXPECT_EQ(w.ads.requests, 1);
    }
}

TEST(Ads, TheStepHandlerAsksAgainOnlyOnPhonesAndNeverWhilePending) {
    for (const char* platform : {"Linux", "iOS", "Android"}) {
        testing_support::World base;
        engine::Runtime rt(base.audio, base.storage, base.ads, platform);
        game::build(rt, {});
        rt.start();
        for (int i = 0; i < 10; ++i) rt.step();
        EXPECT_EQ(base.ads.requests, 1) << platform;  // the pending mark is never cleared
        // Clearing the mark by hand lets the next step ask again: the count goes from 1 to 2 on
        // iOS and Android and stays 1 on Linux.
        rt.globals()["interLoading"] = "0";
        rt.step();
        EXPECT_EQ(base.ads.requests, std::string(platform) == "Linux" ? 1 : 2) << platform;
    }
}

}  // namespace
