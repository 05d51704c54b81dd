// The car forms' own rules: arrivals, releases, puffs, failing and the level
// clear, on the levels and on small tables of the tests' own.

#include <gtest/gtest.h>

#include "levels/levels.h"
#include "levels/table_terms.h"
#include "shell/progress.h"
#include "support/fixture_tables.h"
#include "support/level_cases.h"

namespace {

using testing_support::Level;
using testing_support::LevelWorld;

TEST(CarForms, ArrivingCarsIgnoreTapsAndOnlyTheFirstParksFree) {
    Level w(3);
    // Tap every arriving car each step: nothing is remembered.
    for (int i = 0; i < 39; ++i) {
        for (const char* arriving : {"L3_car_red_moved", "L3_C_pink_moved", "L3_car_y_moved"})
            if (w.rt.firstLive(arriving)) w.tap(arriving);
        w.rt.step();
    }
    EXPECT_EQ(w.count(std::to_string(w.roomStart + 7) + " create obj_Pin_locked03_T 160 288"), 1);
    w.rt.step();
    EXPECT_EQ(w.stepOf("create L3_car_red 160 224"), w.roomStart + 40);
    EXPECT_EQ(w.stepOf("sound car"), -1);
    EXPECT_EQ(w.count(std::to_string(w.roomStart) + " sound start"), 1);
}

TEST(CarForms, ASecondTapOnADrivingFreeFormReplaysItsSoundsAndPuff) {
    Level w(3);  // red honks and leaves a puff
    w.settle();
    w.tapAndStep("L3_car_red");
    const long first = w.rt.stepNumber();
    for (int i = 0; i < 4; ++i) w.rt.step();
    const std::size_t m = w.mark();
    w.tapAndStep("L3_car_red");
    const long second = w.rt.stepNumber();
    EXPECT_EQ(w.eventsSince(m), (std::vector<std::string>{"sound car_horn", "sound car",
                                                          "create obj_smoke 195 224"}));
    EXPECT_EQ(w.rt.firstLive("L3_car_red")->speed, 7);
    w.stepsUntil([&] { return w.liveCount("obj_smoke") == 0; });
    EXPECT_EQ(w.rt.stepNumber(), second + 10);  // every puff goes 10 steps after the last tap
    EXPECT_EQ(w.count(std::to_string(first + 10) + " destroy obj_smoke"), 0);
}

TEST(CarForms, APuffTimerRemovesEveryPuffOfItsObject) {
    // Level 6: W leaves obj_smoke; a second puff of the same object made 4
    // steps later goes with W's, 6 steps after it appeared.
    Level w(6);
    w.settle();
    w.tapAndStep("L6_car_W");
    const long tapped = w.rt.stepNumber();
    for (int i = 0; i < 3; ++i) w.rt.step();
    w.rt.create("obj_smoke", 500, 300);  // as another car's drive off would leave it
    const long second = w.rt.stepNumber();
    EXPECT_EQ(second, tapped + 3);
    w.stepsUntil([&] { return w.liveCount("obj_smoke") == 0; });
    EXPECT_EQ(w.rt.stepNumber(), tapped + 10);
}

TEST(CarForms, ALockedFormDrivenOffAndReleasedInsideTheRoomLeavesAsTheFreeForm) {
    Level w(2);  // pink needs 110 steps to leave, red 101
    w.settle();
    w.tapAndStep("obj_Pin_locked02_L");
    w.tapAndStep("L2_car_red");
    const std::size_t m = w.mark();
    w.stepsUntil([&] { return w.rt.firstLive("L2_car_pink") != nullptr; });
    EXPECT_EQ(
        w.eventsSince(m),
        (std::vector<std::string>{"destroy L2_car_red", "change obj_Pin_locked02_L L2_car_pink"}));
    EXPECT_EQ(w.rt.firstLive("L2_car_pink")->speed, 7);  // without stopping or a sound
    w.stepsUntil([&] { return w.rt.room().name == "LEVELS_ROOM"; });
    EXPECT_EQ(w.stepOf("sound out_crash"), -1);
    EXPECT_TRUE(shell::isUnlocked(w.rt, 3));
}

TEST(CarForms, AFreeFormLeavingBeforeTheNextArrivalEndsReleasesNothing) {
    using namespace levels;
    const LevelTable t = testing_support::fixtureTable(
        {testing_support::fixtureCar("red", R, 7, none, "", "Q"),
         testing_support::fixtureCar("y", L, 40, active, "", "Q")},
        {{12, 0}, {6, 7}});
    LevelWorld w(t);
    for (int i = 0; i < 7; ++i) w.rt.step();
    w.tapAndStep("Q_red");
    while (w.rt.firstLive("Q_red")) w.rt.step();
    EXPECT_LT(w.rt.stepNumber(), w.arrivalsEnd());
    for (int i = 0; i < 200; ++i) w.rt.step();
    EXPECT_NE(w.rt.firstLive("obj_y_lockedQ"), nullptr);  // locked for good
    EXPECT_EQ(w.rt.firstLive("Q_y"), nullptr);
}

TEST(CarForms, APuffGoesWithTheCarThatLeavesBeforeItsTimerEnds) {
    using namespace levels;
    // Red needs 19 steps to leave, its puff 10 steps to go: a second tap in
    // its last 9 steps inside the room would leave a puff for good.
    const LevelTable t = testing_support::fixtureTable(
        {testing_support::fixtureCar("red", R, 7, none, "obj_smoke", "Q"),
         testing_support::fixtureCar("y", L, 10, active, "", "Q")},
        {{11, 0}, {6, 7}});
    const std::string release = "change obj_y_lockedQ Q_y";
    struct Case {
        int secondTap;  // steps after the first; 0: none
        std::vector<std::string> atLeave;
    };
    const Case cases[] = {
        {0, {"destroy Q_red", release}},
        {8, {"destroy obj_smoke", "destroy obj_smoke", "destroy Q_red", release}},  // its timer
        {9, {"destroy Q_red", "destroy obj_smoke", "destroy obj_smoke", release}},
        {17, {"destroy Q_red", "destroy obj_smoke", release}},  // the first went by its timer
    };
    for (const Case& c : cases) {
        LevelWorld w(t);
        while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
        w.tapAndStep("Q_red");
        const long tapped = w.rt.stepNumber();
        for (int i = 1; i < c.secondTap; ++i) w.rt.step();
        if (c.secondTap) w.tapAndStep("Q_red");
        while (w.rt.firstLive("Q_red")) w.rt.step();
        ASSERT_EQ(w.rt.stepNumber(), tapped + 18) << c.secondTap;
        EXPECT_EQ(w.eventsAt(w.rt.stepNumber()), c.atLeave) << c.secondTap;
        for (int i = 0; i < 30; ++i) w.rt.step();
        EXPECT_EQ(w.liveCount("obj_smoke"), 0) << c.secondTap;
        int made = 0, gone = 0;
        for (const std::string& l : w.trace.lines) {
            made += l.find(" create obj_smoke ") != std::string::npos;
            gone += l.ends_with(" destroy obj_smoke");
        }
        EXPECT_EQ(made, c.secondTap ? 2 : 1) << c.secondTap;
        EXPECT_EQ(gone, made) << c.secondTap;
    }
}

TEST(LevelClear, TwentyStepsAfterTheFinalCarHasLeft) {
    Level w(1);
    w.settle();
    w.tapAndStep("obj_car_red");
    w.stepsUntil([&] { return w.rt.firstLive("obj_car_yellow") != nullptr; });
    w.tapAndStep("obj_car_yellow");
    // Taps while it drives change nothing of when the clear comes.
    for (int i = 0; i < 30; ++i) w.tapAndStep("obj_car_yellow");
    w.stepsUntil([&] { return !w.rt.firstLive("obj_car_yellow")->inRoom; });
    const long left = w.rt.stepNumber();
    w.stepsUntil([&] { return w.rt.room().name == "LEVELS_ROOM"; });
    EXPECT_EQ(w.rt.stepNumber(), left + 20);
    std::string expected = "0\n";  // every other level was unlocked already: an equal file
    for (int n = 2; n <= 50; ++n) expected += "1\n";
    EXPECT_EQ(w.file(), expected);
    EXPECT_EQ(w.count(std::to_string(left + 20) + " write leveldata.txt"), 1);
}

// From a new progress file, through the level select into level 1, both cars
// sent off in turn: the final car is driving out when this returns.
void driveBothLevel1Cars(testing_support::GameWorld& w) {
    w.toLevelSelect();
    w.enterLevel(1);
    for (int i = 0; i < 40; ++i) w.rt.step();
    w.tapAndStep("obj_car_red");
    while (!w.rt.firstLive("obj_car_yellow")) w.rt.step();
    w.tapAndStep("obj_car_yellow");
}

TEST(LevelClear, OnANewFileUnlocksLevelTwoOnly) {
    testing_support::GameWorld w;
    driveBothLevel1Cars(w);
    ASSERT_TRUE(w.stepUntilRoom("LEVELS_ROOM"));
    EXPECT_EQ(w.file(), testing_support::progressFile({{2, "1"}}));
    EXPECT_EQ(w.rt.firstLive("obj_level_02")->frame, 0);
    EXPECT_EQ(w.rt.firstLive("obj_level_03")->frame, 1);
}

TEST(LevelClear, PauseHoldsTheClearAndMenuCancelsIt) {
    struct Case {
        const char* what;
        bool menu;
    };
    for (const Case c :
         {Case{"pause 5 steps in, resume", false}, Case{"menu during the clear delay", true}}) {
        testing_support::GameWorld w;
        driveBothLevel1Cars(w);
        engine::Instance* yellow = w.rt.firstLive("obj_car_yellow");
        while (yellow->inRoom) w.rt.step();
        for (int i = 0; i < 4; ++i) w.rt.step();
        w.tapAndStep("obj_pause");  // 5 steps after it left
        for (int i = 0; i < 50; ++i) w.rt.step();
        ASSERT_EQ(w.rt.room().name, "level_01_play") << c.what;
        if (c.menu) {
            w.tapAndStep("obj_menu");
            EXPECT_EQ(w.file(), testing_support::progressFile()) << c.what;  // not written
            EXPECT_FALSE(shell::isUnlocked(w.rt, 2));
        } else {
            w.tapAndStep("obj_resume");
            const long resumed = w.rt.stepNumber();
            ASSERT_TRUE(w.stepUntilRoom("LEVELS_ROOM"));
            EXPECT_EQ(w.rt.stepNumber(), resumed + 15) << c.what;
        }
    }
}

TEST(Failing, ImmediateAndDelayedFails) {
    struct Case {
        int level;
        const char* locked;
    };
    // Sent off out of turn with no list to meet, each fails on leaving the room.
    for (const Case c : {Case{1, "obj_car_y_locked01_L"}, Case{2, "obj_Pin_locked02_L"}}) {
        Level w(c.level);
        w.settle();
        w.tapAndStep(c.locked);
        const std::size_t m = w.mark();
        w.stepsUntil([&] { return w.failed(); });
        std::vector<std::string> events = w.eventsSince(m);
        std::erase_if(events,
                      [](const std::string& e) { return e.find("sendcars") != std::string::npos; });
        EXPECT_EQ(events,
                  (std::vector<std::string>{"sound out_crash", "create obj_restart_L1 416 224",
                                            "stop car", "create obj_menu 416 288"}))
            << c.level;
    }
}

TEST(Failing, ADelayedFailComesTwentyStepsLaterWhilePlayGoesOn) {
    Level w(5);
    w.settle();
    w.tapAndStep("L5_car_y");  // y out of red's way
    for (int i = 0; i < 12; ++i) w.rt.step();
    // Red is still locked: send it up out of turn, clear of y.
    w.tapAndStep("obj_red_locked05_T");
    const std::size_t m = w.mark();
    w.stepsUntil([&] { return w.stepOf("sound out_crash", m) >= 0; });
    const long crashSound = w.stepOf("sound out_crash", m);
    // During the 20 steps nothing is frozen.
    EXPECT_FALSE(w.failed());
    for (const engine::Instance* i : w.rt.instances()) EXPECT_FALSE(i->frozen) << i->name();
    w.stepsUntil([&] { return w.failed(); });
    EXPECT_EQ(w.stepOf("create obj_restart_L1 416 224", m), crashSound + 20);
    EXPECT_EQ(w.count(std::to_string(crashSound + 20) + " sound out_crash"), 0);  // silent then
}

TEST(Failing, ACrashDuringAPendingDelayedFailIsTheOnlyFailScreen) {
    Level w(7);
    w.settle();
    w.tapAndStep("L7_car_pink");
    for (int i = 0; i < 9; ++i) w.rt.step();  // pink drives clear of W's column
    w.tapAndStep("obj_W_locked07_T");         // up past where pink stood, out through the top
    const long wTapped = w.rt.stepNumber();
    w.stepsUntil([&] { return w.stepOf("sound out_crash") >= 0; });
    const long wOut = w.stepOf("sound out_crash");
    ASSERT_GT(wOut, wTapped);
    w.tapAndStep("obj_car_y_locked07_L");  // left into red's inert form beside it, which y lists
    w.stepsUntil([&] { return w.failed(); });
    EXPECT_LT(w.rt.stepNumber(), wOut + 20);
    EXPECT_EQ(w.count(std::to_string(w.rt.stepNumber()) + " sound out_crash"), 1);
    const engine::Instance* y = w.find("obj_car_y_locked07_L");
    ASSERT_NE(y, nullptr);
    EXPECT_NE(w.overlapping(*y, "obj_red_locked07_T"), nullptr);
    for (int i = 0; i < 100; ++i) w.rt.step();
    EXPECT_EQ(w.liveCount("obj_restart_L1"), 1);  // the pending fail never ends
    EXPECT_EQ(w.count(std::to_string(wTapped) + " sound car"), 1);
}

TEST(Failing, AStandingHolderCatchesACarWithoutAList) {
    // Level 4: y holds the only list; red and pink driven off out of turn hit
    // it. Red stands above y; pink's column is clear, so a y is set down in it.
    struct Case {
        const char* locked;
        bool yInItsColumn;
    };
    for (const Case c : {Case{"obj_red_locked04_D", false}, Case{"obj_Pin_locked04_T", true}}) {
        Level w(4);
        w.settle();
        if (c.yInItsColumn) w.place("L4_car_y", 3, 0);
        w.tapAndStep(c.locked);
        w.stepsUntil([&] { return w.failed(); });
        const engine::Instance* car = w.find(c.locked);
        ASSERT_NE(car, nullptr);
        const engine::Instance* holder = w.overlapping(*car, "L4_car_y");
        ASSERT_NE(holder, nullptr) << c.locked;
        EXPECT_TRUE(car->frozen && holder->frozen);  // both stay where they met
        EXPECT_EQ(w.count(std::to_string(w.rt.stepNumber()) + " sound out_crash"), 1) << c.locked;
    }
}

TEST(Level1, TheHintGoesOnlyWhenAFreeCarIsDrivenOffAfterItSettled) {
    Level w(1);
    w.settle();
    w.tapAndStep("obj_car_red");  // step 41 of the room: the hint still slides
    EXPECT_EQ(w.liveCount("obj_sendcars"), 1);
    w.stepsUntil([&] { return w.liveCount("obj_sendcars02") == 1; });
    EXPECT_EQ(w.rt.stepNumber(), w.roomStart + 70);
    w.stepsUntil([&] { return w.rt.firstLive("obj_car_yellow") != nullptr; });
    EXPECT_EQ(w.liveCount("obj_sendcars02"), 1);
    w.tapAndStep("obj_car_yellow");
    EXPECT_EQ(w.liveCount("obj_sendcars02"), 0);
}

// y's locked form lists red, its free form lists nothing. No play of the lot
// brings red into y's lane (red parks under y and leaves down), so a red
// locked form is set down in it, beside y.
TEST(Level6, OnlyYsLockedFormCrashesWithRedSetDownInItsLane) {
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "y released, in turn" : "y out of turn");
        Level w(6);
        w.settle();
        if (released) {
            w.tapAndStep("L6_car_W");
            w.stepsUntil([&] { return w.rt.firstLive("L6_car_pink") != nullptr; });
            w.tapAndStep("L6_car_pink");
            w.stepsUntil([&] { return w.rt.firstLive("L6_car_y") != nullptr; });
        }
        const engine::Instance* red = w.place("obj_red_locked06_D", 10, 4);
        const std::string y = released ? "L6_car_y" : "obj_car_y_locked06_L";
        const std::size_t m = w.mark();
        w.tapAndStep(y);
        if (released) {
            // Over the red form and out of the room, releasing red.
            for (int i = 0; i < 3; ++i) w.rt.step();
            EXPECT_TRUE(w.find(y)->box().overlaps(red->box()));
            w.stepsUntil([&] { return w.find(y) == nullptr || w.failed(); });
            EXPECT_FALSE(w.failed());
            EXPECT_EQ(w.countSince(m, "sound out_crash"), 0);
            EXPECT_NE(w.rt.firstLive("L6_car_red"), nullptr);
        } else {
            w.stepsUntil([&] { return w.failed(); });
            const engine::Instance* car = w.find(y);
            ASSERT_NE(car, nullptr);
            EXPECT_TRUE(car->box().overlaps(red->box()) && car->frozen && red->frozen);
            EXPECT_EQ(w.count(std::to_string(w.rt.stepNumber()) + " sound out_crash"), 1);
        }
    }
}

}  // namespace
