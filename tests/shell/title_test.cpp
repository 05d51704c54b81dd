// The title, the fade-in cover, the level-1 hint and the shortcuts (help, back
// and the space key).

#include <gtest/gtest.h>

#include <cmath>

#include "support/game_world.h"

namespace {

using testing_support::GameWorld;

// Releases and key presses on each of steps 1 to 179 must neither skip the title nor delay it;
// only the timer leaves, on step 180.
TEST(TitleRoom, TimerEntersTheLevelSelectAtStep180) {
    GameWorld w;
    for (int i = 0; i < 179; ++i) {
        w.rt.queuePointerRelease(416, 256);
        w.rt.queueKeyRelease();
        w.rt.step();
    }
    EXPECT_EQ(w.rt.room().name, "title_room");
    w.rt.step();
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
    EXPECT_TRUE(w.traced("180 room LEVELS_ROOM"));
}

TEST(TitleRoom, SlidingPictureSettlesAfter55Steps) {
    GameWorld w;
    for (int i = 0; i < 55; ++i) w.rt.step();
    EXPECT_TRUE(w.traced("55 destroy obj_parking"));
    EXPECT_TRUE(w.traced("55 create obj_parking02 416 230"));
}

TEST(FadeCover, PassesThroughItsValuesOneATickAndStops) {
    GameWorld w;
    engine::Instance* fade = w.rt.firstLive("obj_fade");
    ASSERT_NE(fade, nullptr);
    // Reads the value afresh on each call, through a pointer that is good only while the title
    // room stands.
    auto alpha = [&] { return fade->values.at("alpha"); };
    // A tick is 3 steps at 60 steps per second.
    struct Point {
        int step;
        double alpha;
    };
    // Each tick takes off 0.015: tick 1 (step 3) gives 0.985, tick 66 (step 198) gives 0.01, tick
    // 67 gives -0.005, and tick 68 sets 0.
    for (const Point p : {Point{0, 1.0}, Point{2, 1.0}, Point{3, 0.985}, Point{6, 0.97},
                          Point{198, 0.01}, Point{201, -0.005}, Point{204, 0.0}, Point{207, 0.0}}) {
        while (w.rt.stepNumber() < p.step) w.rt.step();
        // Has to come before alpha(), because the cover belongs to the room just left. Step 198 is
        // the first point past the change, so the loop ends there.
        if (w.rt.room().name != "title_room") break;
        EXPECT_NEAR(alpha(), p.alpha, 1e-9) << "step " << p.step;
    }
    // The title timer leaves at 180, before the cover ends; check the end in a
    // room of our own that holds only the cover.
    testing_support::World solo;
    game::build(solo.rt, {});
    solo.rt.addRoom({.name = "fade_only", .placed = {{"obj_fade", 0, 0}}});
    solo.rt.start();
    solo.rt.gotoRoom("fade_only");
    engine::Instance* f = solo.rt.firstLive("obj_fade");
    // 68 ticks of 3 steps make 204 steps, the whole fade. The value goes below zero once, at tick
    // 67, before it settles.
    for (int tick = 1; tick <= 68; ++tick) {
        for (int i = 0; i < 3; ++i) solo.rt.step();
        if (tick == 66) {
            EXPECT_GT(f->values.at("alpha"), 0.0);
        }
        if (tick == 67) {
            EXPECT_LT(f->values.at("alpha"), 0.0);
        }
    }
    // Compared exactly, unlike the points above: the end value is set to 0, not reached by
    // subtraction.
    EXPECT_EQ(f->values.at("alpha"), 0.0);
    EXPECT_EQ(f->timers[0], 0);  // no further tick
}

TEST(LevelOneHint, CannotBeTappedWhileSlidingThenGoesWhenTapped) {
    GameWorld w;
    w.toLevelSelect();
    w.enterLevel(1);
    const auto entered = w.rt.stepNumber();
    for (int i = 0; i < 69; ++i) {
        const engine::Instance* hint = w.rt.firstLive("obj_sendcars");
        ASSERT_NE(hint, nullptr);
        // Aims at where the hint is now, as it slides on between steps. Finding it live each time
        // also shows that the earlier releases did not remove it.
        w.rt.queuePointerRelease(hint->x, hint->y);
        w.rt.step();
    }
    w.rt.step();
    EXPECT_TRUE(w.traced(std::to_string(entered + 70) + " create obj_sendcars02 416 80"));
    w.tapAndStep("obj_sendcars02");
    EXPECT_EQ(w.liveCount("obj_sendcars02"), 0);
    // The tap falls on step entered + 71, one after the hint settled, and removes it without a
    // button sound.
    EXPECT_FALSE(w.traced(std::to_string(entered + 71) + " sound button"));
}

TEST(Shortcuts, HelpRoomAndBackAndTheSpaceKeyToLevel49) {
    GameWorld w;
    w.toLevelSelect();
    w.tapAndStep("obj_help");
    EXPECT_EQ(w.rt.room().name, "Help_room");
    w.tapAndStep("obj_jump");
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
    w.tapAndStep("obj_help");
    w.rt.queueKeyRelease();
    w.rt.step();
    // The progress file is new, so level 49 is locked, yet the key enters it from the help room.
    EXPECT_EQ(w.rt.room().name, "level_49_time");  // locked or not
    ASSERT_TRUE(w.stepUntilRoom("level_49_play", 400));
}

TEST(Shortcuts, SpaceDoesNothingWhereNoShortcutStands) {
    GameWorld w;
    w.toLevelSelect();
    w.rt.queueKeyRelease();
    w.rt.step();
    EXPECT_EQ(w.rt.room().name, "LEVELS_ROOM");
}

}  // namespace
