#include <gtest/gtest.h>

#include "levels/table_terms.h"
#include "shell/progress.h"
#include "shell/shell.h"
#include "support/fixture_tables.h"
#include "support/level_play.h"

namespace {

using namespace levels;
using testing_support::LevelWorld;

// Two cars in two lanes, built as the late levels are: the clear comes the
// moment the final car has left, and an immediate fail brings the fail
// screen up before its crash sound.
LevelTable lateTable(int level) {
    const std::string prefix = "T" + std::to_string(level);
    LevelTable t = testing_support::fixtureTable(
        {testing_support::fixtureCar("red", R, 40, none, "", prefix),
         testing_support::fixtureCar("OB", L, 37, active, "obj_smoke02", prefix)},
        {{2, 3}, {11, 5}}, level);
    t.failScreenBeforeCrashSound = true;
    t.clearDelay = 0;
    return t;
}

// Sends both cars off in chain order; returns the step of the final car's tap.
long playBoth(LevelWorld& w) {
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    w.tapAndStep(w.table.cars[0].free);
    while (!w.rt.firstLive(w.table.cars[1].free)) w.rt.step();
    w.tapAndStep(w.table.cars[1].free);
    return static_cast<long>(w.rt.stepNumber());
}

TEST(LateLevels, TheClearComesTheMomentTheFinalCarHasLeft) {
    for (int level : {29, 49}) {
        const LevelTable t = lateTable(level);
        LevelWorld w(t);
        w.rt.globals()[shell::flagName(level + 1)] = "0";
        w.storage.files["leveldata.txt"] = shell::progressText(w.rt);
        const long tapped = playBoth(w);
        // From x 736 at 7 px a step, the box's right edge passes 0 in the 110th step.
        const long left = tapped + 109;
        while (w.rt.stepNumber() < left) w.rt.step();
        EXPECT_EQ(w.eventsAt(left),
                  (std::vector<std::string>{"destroy " + t.cars[1].free, "write leveldata.txt",
                                            "room LEVELS_ROOM"}))
            << level;
        EXPECT_TRUE(shell::isUnlocked(w.rt, level + 1));
        EXPECT_EQ(w.rt.firstLive(shell::levelButtonName(level + 1))->frame,
                  0);  // on that same entry
        EXPECT_EQ(w.file(), shell::progressText(w.rt));
    }
}

TEST(LateLevels, TheLastLevelEntersTheClosingRoomAndWritesNothing) {
    const LevelTable t = lateTable(50);
    LevelWorld w(t);
    const std::string before = w.file();
    const long tapped = playBoth(w);
    while (w.rt.stepNumber() < tapped + 109) w.rt.step();
    EXPECT_EQ(w.eventsAt(tapped + 109),
              (std::vector<std::string>{"destroy T50_OB", "room cong_room",
                                        "create obj_restart 416 356", "create obj_quit 436 426"}));
    EXPECT_EQ(w.file(), before);
    EXPECT_EQ(w.count(std::to_string(tapped + 109) + " write leveldata.txt"), 0);
}

TEST(LateLevels, AnImmediateFailShowsTheFailScreenBeforeItsCrashSound) {
    const LevelTable t = lateTable(30);
    LevelWorld w(t);
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    w.tapAndStep(t.cars[1].locked);
    while (!w.failed()) w.rt.step();
    EXPECT_EQ(w.eventsAt(static_cast<long>(w.rt.stepNumber())),
              (std::vector<std::string>{"create obj_restart_L1 416 224", "stop car",
                                        "create obj_menu 416 288", "sound out_crash"}));
}

}  // namespace
