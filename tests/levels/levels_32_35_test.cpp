#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Level;
using testing_support::Then;

const std::string kFailScreen = "create obj_restart_L1 416 224";

// A level with the next one locked again, so that its clear has something to unlock.
struct Late : Level {
    explicit Late(int n) : Level(n) {
        rt.globals()[shell::flagName(n + 1)] = "0";
        storage.files[shell::kProgressFile] = shell::progressText(rt);
    }
    // Sends the first `cars` cars of the chain in turn, each as soon as it
    // stands free, and waits until the last of them has gone.
    bool send(int cars) {
        for (int i = 0; i < cars; ++i) {
            const std::string& free = table.cars.at(i).free;
            if (!stepsUntil([&] { return standsFree(free); })) return false;
            tapAndStep(free);
            if (!stepsUntil([&] { return find(free) == nullptr; })) return false;
        }
        return true;
    }
    bool standsFree(const std::string& free) const {
        const engine::Instance* car = rt.firstLive(free);
        return car && car->speed == 0;
    }
};

// Plays the whole chain, each car tapped as soon as it stands free, checking
// what each tap plays; then the clear in the very step the final car has
// wholly left the room: it goes, the file is written and the level select
// entered, which already shows the next level unlocked.
void clearsTheMomentTheFinalCarLeaves(int n, const std::vector<std::string>& heard) {
    SCOPED_TRACE("level " + std::to_string(n) + " played in chain order");
    Late w(n);
    const std::vector<puzzle::CarRow>& cars = w.table.cars;
    ASSERT_EQ(heard.size(), cars.size());
    const std::string play = w.rt.room().name;
    w.settle();
    const engine::Instance* car = nullptr;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string& free = cars[i].free;
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(free); })) << free;
        car = w.rt.firstLive(free);
        w.tapAndStep(free);
        EXPECT_EQ(testing_support::played(w.heardAt(w.now())), heard[i]) << free;
    }
    long lastInRoom = w.now();
    for (int i = 0; i < 600 && w.rt.room().name == play && !w.failed(); ++i) {
        if (car->inRoom) lastInRoom = w.now();
        w.step();
    }
    EXPECT_EQ(w.countSince(0, "sound out_crash"), 0) << w.picture();
    ASSERT_EQ(w.rt.room().name, shell::kLevelsRoom);
    EXPECT_EQ(w.now(), lastInRoom + 1) << "the clear waits for nothing";
    EXPECT_EQ(w.eventsAt(w.now()),
              (std::vector<std::string>{"destroy " + cars.back().free, "write leveldata.txt",
                                        "room LEVELS_ROOM"}));
    EXPECT_TRUE(shell::isUnlocked(w.rt, n + 1));
    EXPECT_EQ(w.file(), shell::progressText(w.rt));
    EXPECT_EQ(w.rt.firstLive(shell::levelButtonName(n + 1))->frame, 0);
}

// A locked form sent off out of turn, after `sent` cars have gone, that meets
// nothing: in the step it has wholly left the room the fail screen comes
// first and the crash sound after it.
void failsTheMomentItLeaves(int n, int sent, const std::string& locked, const std::string& heard) {
    SCOPED_TRACE("level " + std::to_string(n) + ": " + locked + " out of turn");
    Late w(n);
    w.settle();
    ASSERT_TRUE(w.send(sent));
    engine::Instance* car = w.rt.firstLive(locked);
    ASSERT_NE(car, nullptr);
    w.tapAndStep(locked);
    EXPECT_EQ(testing_support::played(w.heardAt(w.now())), heard);
    ASSERT_TRUE(w.stepsUntil([&] { return !car->inRoom || w.failed(); }));
    EXPECT_FALSE(car->inRoom) << "it crashed on its way\n" << w.picture();
    EXPECT_EQ(w.eventsAt(w.now()),
              (std::vector<std::string>{kFailScreen, "stop car", "create obj_menu 416 288",
                                        "sound out_crash"}));
    EXPECT_EQ(w.countSince(0, "sound out_crash"), 1);
}

// A car sent off out of turn that its predecessor's leaving releases on its
// way: changed while still in the room it leaves as its free form does;
// changed once it has left, its pending fail still comes.
enum class Ends { FreesTheNextCar, ClearsTheLevel, FailsAfterItsDelay };
struct Released {
    std::string what;
    int level;
    int sent;   // the cars gone before; the next one is the predecessor
    int after;  // steps from the predecessor's tap to the late car's; < 0: the late car first
    Ends ends;
};

void releasedOnItsWay(const Released& c) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.what);
    Late w(c.level);
    const std::string play = w.rt.room().name;
    const std::vector<puzzle::CarRow>& cars = w.table.cars;
    const puzzle::CarRow& previous = cars.at(c.sent);
    const puzzle::CarRow& late = cars.at(c.sent + 1);
    w.settle();
    ASSERT_TRUE(w.send(c.sent));
    ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(previous.free); }));
    const std::size_t mark = w.mark();
    const std::string first = c.after >= 0 ? previous.free : late.locked;
    const std::string second = c.after >= 0 ? late.locked : previous.free;
    w.tapAndStep(first);
    for (int i = 1; i < std::abs(c.after); ++i) w.step();
    w.tapAndStep(second);
    const std::string next = c.ends == Ends::FreesTheNextCar ? cars.at(c.sent + 2).free : "";
    ASSERT_TRUE(w.stepsUntil([&] {
        return w.failed() || w.rt.room().name != play || (!next.empty() && w.rt.firstLive(next));
    }));
    const long changed = w.stepOf("change " + late.locked + " " + late.free, mark);
    const long crashSound = w.stepOf("sound out_crash", mark);
    EXPECT_GE(changed, 0) << "the release reaches it on its way";
    switch (c.ends) {
        case Ends::FreesTheNextCar:
            EXPECT_EQ(crashSound, -1);
            EXPECT_FALSE(w.failed());
            EXPECT_EQ(w.liveCount(late.free), 0) << "it has gone with its release";
            break;
        case Ends::ClearsTheLevel:
            EXPECT_EQ(crashSound, -1);
            EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
            EXPECT_GT(w.now(), changed);
            EXPECT_TRUE(shell::isUnlocked(w.rt, c.level + 1));
            break;
        case Ends::FailsAfterItsDelay:
            EXPECT_GE(crashSound, 0);
            EXPECT_LT(crashSound, changed) << "it had left before its release";
            EXPECT_TRUE(w.failed());
            EXPECT_EQ(w.rt.room().name, play);
            EXPECT_EQ(w.stepOf(kFailScreen, mark), crashSound + 20);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
            EXPECT_EQ(w.countSince(mark, "write leveldata.txt"), 0);
            EXPECT_FALSE(shell::isUnlocked(w.rt, c.level + 1));
            break;
    }
}

// Layouts, by cell (column, row):
//   32: y (0,2) and DP (1,2), OR (11,2), Gry (12,2) in one lane; W (11,3)
//       under OR; OB (0,5) behind pink (1,5); red (12,7) under Gry
//   33: one column 11: B (0), OB (1), Gry (2), pink (3), W (4), red (5),
//       y (6); OR (1,4) in W's lane
//   34: red (0,2), OR (1,2), Gry (2,2), OB (3,2) over the lanes of y (0,3),
//       pink (1,4), B (2,5), G (3,6)
//   35: OR (11,1) before W (12,1); DP (0,3) behind pink (1,3); B (11,5)
//       before y (12,5); G (0,7)
// clang-format off
const std::vector<Case> kLevel32{
    {"OB's inert locked form ignores a tap", 32, {}, "obj_OB_locked32_R", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 32, {}, "obj_red_locked32_T", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while W still answers", 32, {}, "obj_Pin_locked32_R",
     {"car"}, Then::Delayed, "", "", {"L32_car_W", "horn car obj_smoke02"}},
    {"pink's list names OB: its locked form is caught on OB's inert one", 32,
     {.placed = {"obj_OB_locked32_R", 6, 5}}, "obj_Pin_locked32_R", {"car"}, Then::Crash, "obj_OB_locked32_R"},
    {"OR out of turn honks and runs into W", 32, {}, "obj_OR_locked32_D", {"horn car"}, Then::Crash, "L32_car_W"},
    {"OR out of turn, once W has gone, passes over OB's inert locked form", 32,
     {.sent = 1, .cleared = {"obj_OB_locked32_R"}, .placed = {"obj_OB_locked32_R", 11, 5}}, "obj_OR_locked32_D", {"horn car"}, Then::Delayed, "",
     "obj_OB_locked32_R"},
    {"but OB's free form lists OR", 32, {.sent = 1, .placed = {"L32_car_OB", 11, 5}}, "obj_OR_locked32_D",
     {"horn car"}, Then::Crash, "L32_car_OB"},
    {"Gry out of turn honks and runs into OR", 32, {}, "obj_Gry_locked32_L", {"horn car"}, Then::Crash,
     "obj_OR_locked32_D"},
    {"DP out of turn honks and runs into OR", 32, {}, "obj_Dpink_locked32_R", {"horn car"}, Then::Crash,
     "obj_OR_locked32_D"},
    {"DP out of turn is caught on y's locked form, whose list names DP", 32,
     {.placed = {"obj_car_y_locked32_R", 5, 2}}, "obj_Dpink_locked32_R", {"horn car"}, Then::Crash,
     "obj_car_y_locked32_R"},
    {"y out of turn honks and runs into DP", 32, {}, "obj_car_y_locked32_R", {"horn car"}, Then::Crash,
     "obj_Dpink_locked32_R"},
    {"y out of turn runs into DP's free form", 32, {.sent = 4}, "obj_car_y_locked32_R", {"horn car"},
     Then::Crash, "L32_car_DP"},
    {"y out of turn once DP has gone meets nothing, while OB still answers", 32, {.sent = 5},
     "obj_car_y_locked32_R", {"horn car"}, Then::Delayed, "", "", {"L32_car_OB", "horn car obj_smoke"}},
    {"Gry in turn drives over DP, which does not list it", 32, {.sent = 3}, "L32_car_Gry",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Dpink_locked32_R"},
};

const std::vector<Case> kLevel33{
    {"y's inert locked form ignores a tap", 33, {}, "obj_car_y_locked33_L", {""}, Then::Ignores},
    {"pink's inert locked form ignores a tap", 33, {}, "obj_Pin_locked33_D", {""}, Then::Ignores},
    {"red out of turn meets nothing: a delayed fail, while B still answers", 33, {}, "obj_red_locked33_L",
     {"car"}, Then::Delayed, "", "", {"L33_car_B", "car obj_smoke"}},
    {"red out of turn drives over OR, whose list does not name it", 33,
     {.cleared = {"obj_OR_locked33_R"}, .placed = {"obj_OR_locked33_R", 6, 5}}, "obj_red_locked33_L", {"car"}, Then::Delayed, "",
     "obj_OR_locked33_R"},
    {"red out of turn is caught on pink's inert locked form", 33, {.placed = {"obj_Pin_locked33_D", 6, 5}},
     "obj_red_locked33_L", {"car"}, Then::Crash, "obj_Pin_locked33_D"},
    {"OR out of turn honks and runs into W", 33, {}, "obj_OR_locked33_R", {"horn car"}, Then::Crash,
     "obj_W_locked33_D"},
    {"W out of turn runs into red", 33, {}, "obj_W_locked33_D", {"car"}, Then::Crash, "obj_red_locked33_L"},
    {"W out of turn, once red has gone, runs into y's free form", 33, {.sent = 2}, "obj_W_locked33_D", {"car"},
     Then::Crash, "L33_car_y"},
    {"W out of turn passes over y's inert locked form", 33, {.cleared = {"obj_red_locked33_L"}},
     "obj_W_locked33_D", {"car"}, Then::Delayed, "", "obj_car_y_locked33_L"},
    {"OB out of turn runs into B", 33, {}, "obj_OB_locked33_T", {"car"}, Then::Crash, "L33_car_B"},
    {"Gry out of turn honks and runs into OB", 33, {}, "obj_Gry_locked33_T", {"horn car"}, Then::Crash,
     "obj_OB_locked33_T"},
};

const std::vector<Case> kLevel34{
    {"red's inert locked form ignores a tap", 34, {}, "obj_red_locked34_D", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 34, {}, "obj_G_locked34_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 34, {}, "obj_OR_locked34_D", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 34, {}, "obj_Gry_locked34_D", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 34, {}, "obj_OB_locked34_D", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while y still answers", 34, {}, "obj_Pin_locked34_R",
     {"car"}, Then::Delayed, "", "", {"L34_car_y", "horn car obj_smoke"}},
    {"pink out of turn drives over y's free form", 34, {.cleared = {"L34_car_y"}, .placed = {"L34_car_y", 6, 4}},
     "obj_Pin_locked34_R", {"car"}, Then::Delayed, "", "L34_car_y"},
    {"B out of turn honks and meets nothing", 34, {}, "obj_B_locked34_R", {"horn car"}, Then::Delayed},
    {"B's locked form lists OR", 34, {.placed = {"obj_OR_locked34_D", 6, 5}}, "obj_B_locked34_R", {"horn car"},
     Then::Crash, "obj_OR_locked34_D"},
    {"once the horizontal cars have gone nothing lists anything: red drives over OR", 34,
     {.sent = 4, .cleared = {"obj_OR_locked34_D"}, .placed = {"obj_OR_locked34_D", 0, 5}}, "L34_car_red",
     {"car"}, Then::Drives, "", "obj_OR_locked34_D"},
};

const std::vector<Case> kLevel35{
    {"W's inert locked form ignores a tap", 35, {}, "obj_W_locked35_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 35, {}, "obj_Dpink_locked35_R", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 35, {}, "obj_car_y_locked35_L", {""}, Then::Ignores},
    {"pink out of turn meets nothing: a delayed fail, while OR still answers", 35, {}, "obj_Pin_locked35_R",
     {"car"}, Then::Delayed, "", "", {"L35_car_OR", "horn car obj_smoke02"}},
    {"pink's locked form lists DP", 35, {.placed = {"obj_Dpink_locked35_R", 6, 3}}, "obj_Pin_locked35_R",
     {"car"}, Then::Crash, "obj_Dpink_locked35_R"},
    {"pink's free form does not: it drives over DP", 35, {.sent = 1, .cleared = {"obj_Dpink_locked35_R"}, .placed = {"obj_Dpink_locked35_R", 6, 3}},
     "L35_car_pink", {"car"}, Then::Drives, "", "obj_Dpink_locked35_R"},
    {"OR drives over pink's locked form", 35, {.cleared = {"obj_Pin_locked35_R"}, .placed = {"obj_Pin_locked35_R", 6, 1}}, "L35_car_OR",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_Pin_locked35_R"},
    {"B out of turn honks and meets nothing", 35, {}, "obj_B_locked35_L", {"horn car"}, Then::Delayed},
    {"B's locked form lists y", 35, {.placed = {"obj_car_y_locked35_L", 6, 5}}, "obj_B_locked35_L",
     {"horn car"}, Then::Crash, "obj_car_y_locked35_L"},
    {"and so does its free form", 35, {.sent = 4, .placed = {"obj_car_y_locked35_L", 6, 5}}, "L35_car_B",
     {"horn car obj_smoke02"}, Then::Crash, "obj_car_y_locked35_L"},
    {"B out of turn drives over W", 35, {.cleared = {"obj_W_locked35_L"}, .placed = {"obj_W_locked35_L", 6, 5}}, "obj_B_locked35_L",
     {"horn car"}, Then::Delayed, "", "obj_W_locked35_L"},
    {"G out of turn meets nothing: a delayed fail", 35, {}, "obj_G_locked35_R", {"car"}, Then::Delayed},
    {"G out of turn drives over B, as no list names G", 35, {.cleared = {"obj_B_locked35_L"}, .placed = {"obj_B_locked35_L", 6, 7}},
     "obj_G_locked35_R", {"car"}, Then::Delayed, "", "obj_B_locked35_L"},
};
// clang-format on

TEST(Levels32To35, Level32) {
    testing_support::play(kLevel32);
    // OR's own entries never fire, nor does red's free form hold a list.
    clearsTheMomentTheFinalCarLeaves(
        32, {"horn car obj_smoke02", "car", "horn car", "horn car obj_smoke02", "horn car",
             "horn car obj_smoke", "horn car", "car"});
    // pink needs 110 steps to leave, OR 55: tapped 80 steps after pink, OR
    // crosses pink's lane just behind it, is changed on its way, and its
    // leaving frees Gry. A little sooner, the two meet.
    releasedOnItsWay({"OR out of turn, released on its way", 32, 1, 80, Ends::FreesTheNextCar});
}

TEST(Levels32To35, Level33) {
    testing_support::play(kLevel33);
    failsTheMomentItLeaves(33, 1, "obj_OB_locked33_T", "car");
    clearsTheMomentTheFinalCarLeaves(
        33, {"car obj_smoke", "car", "car obj_smoke02", "car", "horn car obj_smoke02", "car", "car",
             "horn car obj_smoke02"});
    // Gry, tapped right behind the driving OB, never reaches it; released in
    // the lot, it clears the level as its free form does.
    releasedOnItsWay({"Gry out of turn behind OB", 33, 6, 10, Ends::ClearsTheLevel});
}

TEST(Levels32To35, Level34) {
    testing_support::play(kLevel34);
    clearsTheMomentTheFinalCarLeaves(34, {"horn car obj_smoke", "car", "horn car", "car obj_smoke",
                                          "car", "horn car", "horn car", "car"});
}

TEST(Levels32To35, Level35) {
    testing_support::play(kLevel35);
    clearsTheMomentTheFinalCarLeaves(
        35, {"horn car obj_smoke02", "car", "horn car obj_smoke02", "horn car",
             "horn car obj_smoke02", "car obj_smoke02", "car obj_smoke"});
    // y and G both need 119 steps to leave.
    releasedOnItsWay({"G out of turn, released in the lot", 35, 5, 20, Ends::ClearsTheLevel});
    releasedOnItsWay(
        {"G out of turn, released after it has left", 35, 5, -5, Ends::FailsAfterItsDelay});
}

}  // namespace
