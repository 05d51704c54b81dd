#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Level;
using testing_support::Then;

// Layouts, by cell (column, row):
//   48: B (2,2); G (11,4) over Gry (11,5)
//   49: red (6,2), y (11,2), OB (12,2), all in one lane
//   50: pink (11,5), DP (12,5), in one lane
// clang-format off
const std::vector<Case> kLevel48{
    {"G's inert locked form ignores a tap", 48, {}, "obj_G_locked48_L", {""}, Then::Ignores},
    {"Gry out of turn honks and runs into G", 48, {}, "obj_Gry_locked48_T", {"horn car"}, Then::Crash,
     "obj_G_locked48_L"},
    {"Gry's locked form lists B's free form", 48,
     {.cleared = {"obj_G_locked48_L"}, .placed = {"L48_car_B", 11, 2}}, "obj_Gry_locked48_T", {"horn car"},
     Then::Crash, "L48_car_B"},
    {"Gry out of turn meeting nothing: a delayed fail, while B still answers", 48,
     {.cleared = {"obj_G_locked48_L"}}, "obj_Gry_locked48_T", {"horn car"}, Then::Delayed, "", "",
     {"L48_car_B", "horn car"}},
    {"B in turn is caught by Gry's standing locked form, though B holds no list", 48,
     {.placed = {"obj_Gry_locked48_T", 6, 2}}, "L48_car_B", {"horn car"}, Then::Crash, "obj_Gry_locked48_T"},
    {"and so is G", 48, {.sent = 1, .placed = {"obj_Gry_locked48_T", 6, 4}}, "L48_car_G", {"car"}, Then::Crash,
     "obj_Gry_locked48_T"},
};

const std::vector<Case> kLevel49{
    {"y's inert locked form ignores a tap", 49, {}, "obj_car_y_locked49_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 49, {}, "obj_OB_locked49_L", {""}, Then::Ignores},
    {"red's list names y", 49, {.placed = {"obj_car_y_locked49_L", 6, 4}}, "L49_car_red", {"car"}, Then::Crash,
     "obj_car_y_locked49_L"},
    {"red's list names OB", 49, {.placed = {"obj_OB_locked49_L", 6, 4}}, "L49_car_red", {"car"}, Then::Crash,
     "obj_OB_locked49_L"},
};

const std::vector<Case> kLevel50{
    {"DP's inert locked form ignores a tap", 50, {}, "obj_Dpink_locked50_L", {""}, Then::Ignores},
    {"no list: pink drives over DP's locked form and frees it", 50,
     {.cleared = {"obj_Dpink_locked50_L"}, .placed = {"obj_Dpink_locked50_L", 6, 5}}, "L50_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Dpink_locked50_L"},
};
// clang-format on

TEST(Levels48To50, Level48) {
    testing_support::play(kLevel48);
    // Gry's release finds it listing its own forms, and nothing comes of it.
    testing_support::play(Case{"the whole chain, then the clear the moment the final car has left",
                               48,
                               {},
                               testing_support::kEveryCar,
                               {"horn car", "car", "horn car obj_smoke02"},
                               Then::Clears});
}

// Gry sent off out of turn while G drives out, so that G's leaving releases
// it on its way. G needs 110 steps to leave, Gry 55. Changed while still in
// the lot, Gry leaves as the final car and clears the level; changed once it
// has left, it gets no second leaving and its pending fail still comes.
TEST(Levels48To50, Level48GrySentOffOutOfTurnAndThenReleased) {
    struct Wrong {
        const char* what;
        int after;  // steps from G's tap to Gry's
        bool clears;
    };
    for (const Wrong& c :
         {Wrong{"released in the lot", 80, true}, Wrong{"released after it has left", 45, false}}) {
        SCOPED_TRACE(c.what);
        Level w(48);
        const std::string play = w.rt.room().name;
        w.rt.globals()[shell::flagName(49)] = "0";
        w.settle();
        w.tapAndStep("L48_car_B");
        ASSERT_TRUE(w.stepsUntil([&] { return w.rt.firstLive("L48_car_G") != nullptr; }));
        w.tapAndStep("L48_car_G");
        const long gTapped = w.now();
        while (w.now() < gTapped + c.after - 1) w.step();
        const std::size_t mark = w.mark();
        w.tapAndStep("obj_Gry_locked48_T");
        ASSERT_TRUE(w.stepsUntil([&] { return w.failed() || w.rt.room().name != play; }));
        const long changed = w.stepOf("change obj_Gry_locked48_T L48_car_Gry", mark);
        const long crashSound = w.stepOf("sound out_crash", mark);
        EXPECT_EQ(changed, gTapped + 109);
        if (c.clears) {
            EXPECT_EQ(crashSound, -1);
            EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
            EXPECT_EQ(w.stepOf("room LEVELS_ROOM", mark), gTapped + c.after + 54);
            EXPECT_TRUE(shell::isUnlocked(w.rt, 49));
        } else {
            EXPECT_EQ(crashSound, gTapped + c.after + 54);  // it left before its release
            EXPECT_TRUE(w.failed());
            EXPECT_EQ(w.stepOf("create obj_restart_L1 416 224", mark), crashSound + 20);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
            EXPECT_EQ(w.countSince(mark, "write leveldata.txt"), 0);
            EXPECT_FALSE(shell::isUnlocked(w.rt, 49));
        }
    }
}

TEST(Levels48To50, Level49) {
    testing_support::play(kLevel49);
    // Once red has gone nothing lists anything; the clear opens the last level.
    testing_support::play(Case{
        .what = "the whole chain, then the clear the moment the final car has left",
        .level = 49,
        .tapped = testing_support::kEveryCar,
        .heard = {"car", "car obj_smoke02", "horn car obj_smoke02"},
        .then = Then::Clears,
        .andThen =
            [](Level& w) {
                w.tapAndStep(shell::levelButtonName(50));
                EXPECT_EQ(w.rt.room().name, shell::startRoomName(50));
            },
    });
}

TEST(Levels48To50, Level50) {
    testing_support::play(kLevel50);
    // The released DP drives off with its horn and puff; its leaving enters
    // the closing room, keeping every flag and writing nothing.
    testing_support::play(Case{"the whole chain, then the clear the moment the final car has left",
                               50,
                               {},
                               testing_support::kEveryCar,
                               {"horn car obj_smoke02", "horn car obj_smoke02"},
                               Then::Clears});
}

}  // namespace
