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
//   36: W (2,3), red (9,3), OB (10,3), G (11,3), y (12,3) in one lane; OR
//       (12,0) over y; Gry (2,7) under W
//   37: W (2,0) over y (2,2); OR (12,0) over DP (12,1); red (3,4) over B
//       (3,6) and OB (3,7)
//   38: G (0,1) and DP (12,1) in one lane; y (2,3) and pink (6,3) in one
//       lane; OR (2,7), Gry (11,7) and W (12,7) in one lane
// clang-format off
const std::vector<Case> kLevel36{
    {"OB's inert locked form ignores a tap", 36, {}, "obj_OB_locked36_L", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 36, {}, "obj_G_locked36_L", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 36, {}, "obj_car_y_locked36_L", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 36, {}, "obj_W_locked36_R", {""}, Then::Ignores},
    {"OR out of turn honks and runs into y", 36, {}, "obj_OR_locked36_D", {"horn car"}, Then::Crash,
     "obj_car_y_locked36_L"},
    {"OR out of turn is caught on G by its own list", 36, {.placed = {"obj_G_locked36_L", 12, 1}},
     "obj_OR_locked36_D", {"horn car"}, Then::Crash, "obj_G_locked36_L"},
    {"OR out of turn once y has gone meets nothing, while W still answers", 36, {.sent = 4},
     "obj_OR_locked36_D", {"horn car"}, Then::Delayed, "", "", {"L36_car_W", "horn car"}},
    {"Gry out of turn honks, drives over OR and runs into W", 36,
     {.cleared = {"obj_OR_locked36_D"}, .placed = {"obj_OR_locked36_D", 2, 5}}, "obj_Gry_locked36_T",
     {"horn car"}, Then::Crash, "obj_W_locked36_R", "obj_OR_locked36_D"},
    {"Gry out of turn once W has gone meets nothing, while OR still answers", 36, {.sent = 5},
     "obj_Gry_locked36_T", {"horn car"}, Then::Delayed, "", "", {"L36_car_OR", "horn car"}},
    {"red's free form lists G", 36, {.placed = {"obj_G_locked36_L", 9, 6}}, "L36_car_red", {"car"},
     Then::Crash, "obj_G_locked36_L"},
    {"red drives over OR, which does not list it", 36,
     {.cleared = {"obj_OR_locked36_D"}, .placed = {"obj_OR_locked36_D", 9, 6}}, "L36_car_red", {"car"},
     Then::Drives, "", "obj_OR_locked36_D"},
    {"OB, released as L35_car_OB, honks, leaves a puff and drives over W", 36, {.sent = 1}, "L35_car_OB",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_W_locked36_R"},
    {"y in turn is caught on Gry's standing locked form", 36,
     {.sent = 3, .placed = {"obj_Gry_locked36_T", 6, 3}}, "L36_car_y", {"car obj_smoke02"}, Then::Crash,
     "obj_Gry_locked36_T"},
};

const std::vector<Case> kLevel37{
    {"OB's inert locked form ignores a tap", 37, {}, "obj_OB_locked37_T", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 37, {}, "obj_W_locked37_D", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 37, {}, "obj_OR_locked37_D", {""}, Then::Ignores},
    {"red out of turn meets nothing: a delayed fail, while y still answers", 37, {}, "obj_red_locked37_R",
     {"car"}, Then::Delayed, "", "", {"L37_car_y", "horn car"}},
    {"red out of turn drives over DP, which does not list it", 37,
     {.cleared = {"obj_Dpink_locked37_L"}, .placed = {"obj_Dpink_locked37_L", 6, 4}}, "obj_red_locked37_R",
     {"car"}, Then::Delayed, "", "obj_Dpink_locked37_L"},
    {"red's locked form lists W", 37, {.placed = {"obj_W_locked37_D", 6, 4}}, "obj_red_locked37_R", {"car"},
     Then::Crash, "obj_W_locked37_D"},
    {"B out of turn runs into red, caught by red's list", 37, {}, "obj_B_locked37_T", {"car"}, Then::Crash,
     "obj_red_locked37_R"},
    {"B out of turn runs into red's free form", 37, {.sent = 1}, "obj_B_locked37_T", {"car"}, Then::Crash,
     "L37_car_red"},
    {"B out of turn is caught on y's free form", 37,
     {.cleared = {"obj_red_locked37_R"}, .placed = {"L37_car_y", 3, 3}}, "obj_B_locked37_T", {"car"},
     Then::Crash, "L37_car_y"},
    {"and on DP's locked form", 37, {.cleared = {"obj_red_locked37_R"}, .placed = {"obj_Dpink_locked37_L", 3, 3}},
     "obj_B_locked37_T", {"car"}, Then::Crash, "obj_Dpink_locked37_L"},
    {"y drives over red, which does not list it", 37,
     {.cleared = {"obj_red_locked37_R"}, .placed = {"obj_red_locked37_R", 6, 2}}, "L37_car_y", {"horn car"},
     Then::Drives, "", "obj_red_locked37_R"},
    {"W drives over OB's inert locked form", 37, {.sent = 5, .placed = {"obj_OB_locked37_T", 2, 4}}, "L37_car_W",
     {"car"}, Then::Drives, "", "obj_OB_locked37_T"},
    {"and over OR, which does not list it", 37,
     {.sent = 5, .cleared = {"obj_OR_locked37_D"}, .placed = {"obj_OR_locked37_D", 2, 5}}, "L37_car_W", {"car"},
     Then::Drives, "", "obj_OR_locked37_D"},
};

const std::vector<Case> kLevel38{
    {"y's inert locked form ignores a tap", 38, {}, "obj_car_y_locked38_R", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 38, {}, "obj_Gry_locked38_L", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 38, {}, "obj_W_locked38_L", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 38, {}, "obj_G_locked38_R", {""}, Then::Ignores},
    {"OR out of turn honks and runs into y", 38, {}, "obj_OR_locked38_T", {"horn car"}, Then::Crash,
     "obj_car_y_locked38_R"},
    {"OR out of turn runs into y's free form, by its own list", 38, {.sent = 1}, "obj_OR_locked38_T",
     {"horn car"}, Then::Crash, "L38_car_y"},
    {"OR out of turn drives over pink's free form on its way to y", 38,
     {.cleared = {"L38_car_pink"}, .placed = {"L38_car_pink", 2, 5}}, "obj_OR_locked38_T", {"horn car"},
     Then::Crash, "obj_car_y_locked38_R", "L38_car_pink"},
    {"OR out of turn meeting nothing: a delayed fail, while pink still answers", 38,
     {.cleared = {"obj_car_y_locked38_R"}}, "obj_OR_locked38_T", {"horn car"}, Then::Delayed, "", "",
     {"L38_car_pink", "car"}},
    {"DP out of turn runs into W", 38, {}, "obj_Dpink_locked38_D", {"car"}, Then::Crash, "obj_W_locked38_L"},
    {"DP out of turn, once Gry has gone, runs into W's free form", 38, {.sent = 4}, "obj_Dpink_locked38_D",
     {"car"}, Then::Crash, "L38_car_W"},
    {"DP out of turn drives over OR and, meeting nothing, fails after its delay", 38,
     {.cleared = {"obj_W_locked38_L", "obj_OR_locked38_T"}, .placed = {"obj_OR_locked38_T", 12, 4}},
     "obj_Dpink_locked38_D", {"car"}, Then::Delayed, "", "obj_OR_locked38_T"},
    {"y in turn is caught on OR's standing locked form, by OR's list", 38,
     {.sent = 1, .placed = {"obj_OR_locked38_T", 8, 3}}, "L38_car_y", {"horn car"}, Then::Crash,
     "obj_OR_locked38_T"},
    {"Gry drives over G, which does not list it", 38,
     {.sent = 3, .cleared = {"obj_G_locked38_R"}, .placed = {"obj_G_locked38_R", 6, 7}}, "L38_car_Gry",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_G_locked38_R"},
};
// clang-format on

TEST(Levels36To38, Level36) {
    testing_support::play(kLevel36);
    clearsTheMomentTheFinalCarLeaves(36, {"car", "horn car obj_smoke02", "car", "car obj_smoke02",
                                          "horn car", "horn car", "horn car obj_smoke02"});
    // OR and Gry both need 74 steps to leave.
    releasedOnItsWay({"Gry out of turn, released in the lot", 36, 5, 20, Ends::ClearsTheLevel});
    releasedOnItsWay(
        {"Gry out of turn, released after it has left", 36, 5, -5, Ends::FailsAfterItsDelay});
}

TEST(Levels36To38, Level37) {
    testing_support::play(kLevel37);
    failsTheMomentItLeaves(37, 0, "obj_Dpink_locked37_L", "horn car");
    failsTheMomentItLeaves(37, 2, "obj_B_locked37_T", "car");
    // B's release, and OB's, find them listing their own forms: nothing comes of it.
    clearsTheMomentTheFinalCarLeaves(
        37, {"horn car", "car", "horn car obj_smoke02", "car", "car", "car", "horn car"});
}

TEST(Levels36To38, Level38) {
    testing_support::play(kLevel38);
    clearsTheMomentTheFinalCarLeaves(38, {"car", "horn car", "horn car", "horn car obj_smoke02",
                                          "horn car obj_smoke02", "car", "car obj_smoke"});
}

}  // namespace
