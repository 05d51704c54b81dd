#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/progress.h"
#include "shell/shell.h"
#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Level;
using testing_support::Then;

// Layouts, by cell (column, row):
//   29: y (1,1) red (4,1); B (0,3) W (1,3) Gry (6,3); OR (3,5) pink (8,5) DP (11,5) OB (12,5)
//   30: OB (5,1); B (2,2); Gry (5,3); W (2,4) DP (5,4) OR (7,4); y (2,6); G (11,7) pink (12,7)
//   31: B (11,1); pink (10,2); G (11,3); red (8,4) Gry (9,4) y (10,4) OR (11,4) W (12,4); DP (10,5)
// clang-format off
const std::vector<Case> kLevel29{
    {"y's inert locked form ignores a tap", 29, {}, "obj_car_y_locked29_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 29, {}, "obj_OR_locked29_D", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 29, {}, "obj_W_locked29_R", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 29, {}, "obj_Dpink_locked29_L", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap: the final car never leaves before its turn", 29, {},
     "obj_OB_locked29_L", {""}, Then::Ignores},
    {"Gry out of turn honks and meets no car: a delayed fail, while the free red still answers", 29, {},
     "obj_Gry_locked28_D", {"horn car"}, Then::Delayed, "", "", {"L29_car_red", "horn car"}},
    {"pink out of turn honks and meets no car: a delayed fail", 29, {}, "obj_Pin_locked29_T", {"horn car"},
     Then::Delayed},
    {"B out of turn honks and crashes on W, its same-direction pair", 29, {}, "obj_B_locked29_R", {"horn car"},
     Then::Crash, "obj_W_locked29_R"},
    {"B out of turn passes over y, which lists nothing, and is caught by Gry's locked form", 29,
     {.cleared = {"obj_W_locked29_R", "obj_car_y_locked29_R"}, .placed = {"obj_car_y_locked29_R", 3, 3}},
     "obj_B_locked29_R", {"horn car"}, Then::Crash, "obj_Gry_locked28_D", "obj_car_y_locked29_R"},
    {"B out of turn meeting nothing: a delayed fail, while the free OR still answers", 29,
     {.sent = 2, .cleared = {"obj_W_locked29_R"}}, "obj_B_locked29_R", {"horn car"}, Then::Delayed, "", "",
     {"L29_car_OR", "horn car"}},
    {"the first car's free form lists the horizontal cars", 29,
     {.cleared = {"obj_OB_locked29_L"}, .placed = {"obj_OB_locked29_L", 4, 3}}, "L29_car_red", {"horn car"},
     Then::Crash, "obj_OB_locked29_L"},
    {"OR's free form lists them too, though its locked form is inert", 29,
     {.sent = 2, .cleared = {"obj_W_locked29_R"}, .placed = {"obj_W_locked29_R", 3, 6}}, "L29_car_OR",
     {"horn car"}, Then::Crash, "obj_W_locked29_R"},
    {"once pink has gone only B's list is left: y drives over DP", 29,
     {.sent = 4, .cleared = {"obj_Dpink_locked29_L"}, .placed = {"obj_Dpink_locked29_L", 5, 1}}, "L29_car_y",
     {"horn car"}, Then::Drives, "", "obj_Dpink_locked29_L"},
    {"and W, which lists nothing, is caught by B's locked form", 29,
     {.sent = 5, .cleared = {"obj_B_locked29_R"}, .placed = {"obj_B_locked29_R", 4, 3}}, "L29_car_W",
     {"horn car"}, Then::Crash, "obj_B_locked29_R"},
    {"in chain order every car honks; the clear the moment OB has left", 29, {}, kEveryCar,
     {"horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car", "horn car obj_smoke02",
      "horn car obj_smoke02"},
     Then::Clears},
};

const std::vector<Case> kLevel30{
    {"OB's inert locked form ignores a tap", 30, {}, "obj_OB_locked30_D", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 30, {}, "obj_car_y_locked30_T", {""}, Then::Ignores},
    {"G out of turn, car alone, meets no car: a delayed fail, while the free B still answers", 30, {},
     "obj_G_locked30_L", {"car"}, Then::Delayed, "", "", {"L30_car_B", "horn car"}},
    {"pink out of turn passes over G, which it does not list: an immediate fail", 30, {}, "obj_Pin_locked30_L",
     {"horn car"}, Then::Immediate, "", "obj_G_locked30_L"},
    {"W out of turn honks and is caught by the first car's free form", 30, {}, "obj_W_locked30_T", {"horn car"},
     Then::Crash, "L30_car_B"},
    {"W out of turn once B has gone: a delayed fail, while the free G still answers", 30, {1},
     "obj_W_locked30_T", {"horn car"}, Then::Delayed, "", "", {"L30_car_G", "car"}},
    {"W out of turn crashes on OB's inert locked form, through its own list", 30,
     {.sent = 1, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 2, 1}}, "obj_W_locked30_T",
     {"horn car"}, Then::Crash, "obj_OB_locked30_D"},
    {"W in turn, holding no list, drives over OB's inert locked form", 30,
     {.sent = 3, .cleared = {"obj_OB_locked30_D"}, .placed = {"obj_OB_locked30_D", 2, 1}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_OB_locked30_D"},
    {"and over y's", 30,
     {.sent = 3, .cleared = {"obj_car_y_locked30_T"}, .placed = {"obj_car_y_locked30_T", 2, 3}}, "L30_car_W",
     {"horn car"}, Then::Drives, "", "obj_car_y_locked30_T"},
    {"but is caught by Gry's locked form, whose list names it", 30,
     {.sent = 3, .cleared = {"obj_Gry_locked30_D"}, .placed = {"obj_Gry_locked30_D", 2, 1}}, "L30_car_W",
     {"horn car"}, Then::Crash, "obj_Gry_locked30_D"},
    {"and by DP's", 30,
     {.sent = 3, .cleared = {"obj_Dpink_locked30_L"}, .placed = {"obj_Dpink_locked30_L", 2, 1}}, "L30_car_W",
     {"horn car"}, Then::Crash, "obj_Dpink_locked30_L"},
    {"DP out of turn honks and crashes on W", 30, {}, "obj_Dpink_locked30_L", {"horn car"}, Then::Crash,
     "obj_W_locked30_T"},
    {"DP out of turn crashes on OR's locked form, which it lists", 30,
     {.cleared = {"obj_OR_locked30_L"}, .placed = {"obj_OR_locked30_L", 4, 4}}, "obj_Dpink_locked30_L",
     {"horn car"}, Then::Crash, "obj_OR_locked30_L"},
    {"DP out of turn with W taken away: an immediate fail", 30, {.cleared = {"obj_W_locked30_T"}},
     "obj_Dpink_locked30_L", {"horn car"}, Then::Immediate},
    {"Gry out of turn honks and crashes on DP", 30, {}, "obj_Gry_locked30_D", {"horn car"}, Then::Crash,
     "obj_Dpink_locked30_L"},
    {"OR out of turn is caught by DP's locked form, which lists it", 30, {}, "obj_OR_locked30_L", {"horn car"},
     Then::Crash, "obj_Dpink_locked30_L"},
    {"in chain order, horns and puffs; Gry's release meets its own lists with no crash; the clear at once", 30,
     {}, kEveryCar,
     {"horn car", "car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car", "horn car",
      "horn car", "horn car obj_smoke02"},
     Then::Clears},
};

const std::vector<Case> kLevel31{
    {"W's inert locked form ignores a tap", 31, {}, "obj_W_locked31_L", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 31, {}, "obj_Dpink_locked31_T", {""}, Then::Ignores},
    {"y out of turn honks and crashes on the first car", 31, {}, "obj_car_y_locked31_T", {"horn car"},
     Then::Crash, "L31_car_pink"},
    {"OR out of turn honks and crashes on y", 31, {}, "obj_OR_locked31_L", {"horn car"}, Then::Crash,
     "obj_car_y_locked31_T"},
    {"Gry out of turn honks and crashes on y", 31, {}, "obj_Gry_locked31_R", {"horn car"}, Then::Crash,
     "obj_car_y_locked31_T"},
    {"Gry out of turn crashes on red's locked form, which it lists", 31,
     {.sent = 2, .cleared = {"obj_red_locked31_R"}, .placed = {"obj_red_locked31_R", 10, 4}},
     "obj_Gry_locked31_R", {"horn car"}, Then::Crash, "obj_red_locked31_R"},
    {"Gry out of turn once y has gone passes over the free OR: a delayed fail, while OR still answers", 31, {2},
     "obj_Gry_locked31_R", {"horn car"}, Then::Delayed, "", "L31_car_OR", {"L31_car_OR", "horn car obj_smoke02"}},
    {"and over W's inert locked form", 31, {2}, "obj_Gry_locked31_R", {"horn car"}, Then::Delayed, "",
     "obj_W_locked31_L"},
    {"red out of turn, car alone, is caught by Gry's locked form, which lists it", 31, {}, "obj_red_locked31_R",
     {"car"}, Then::Crash, "obj_Gry_locked31_R"},
    {"G out of turn, car alone, crashes on OR", 31, {}, "obj_G_locked31_D", {"car"}, Then::Crash,
     "obj_OR_locked31_L"},
    {"G out of turn once OR has gone: a delayed fail, while the free W still answers", 31, {3},
     "obj_G_locked31_D", {"car"}, Then::Delayed, "", "", {"L31_car_W", "horn car obj_smoke02"}},
    {"B out of turn passes over W's inert locked form and crashes on G", 31,
     {.cleared = {"obj_W_locked31_L"}, .placed = {"obj_W_locked31_L", 11, 2}}, "obj_B_locked31_D", {"horn car"},
     Then::Crash, "obj_G_locked31_D", "obj_W_locked31_L"},
    {"in chain order, horns and puffs; B's release meets its own lists with no crash; the clear at once", 31, {},
     kEveryCar,
     {"horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car obj_smoke02",
      "car", "horn car", "car", "horn car"},
     Then::Clears},
};
// clang-format on

TEST(Levels29To31, Level29) { testing_support::play(kLevel29); }

TEST(Levels29To31, Level30) { testing_support::play(kLevel30); }

TEST(Levels29To31, Level31) { testing_support::play(kLevel31); }

// Sends the first `n` cars off in turn, each as soon as it stands free, and
// steps until the last of them has gone.
void sendFirst(Level& w, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& free = w.table.cars[i].free;
        ASSERT_TRUE(w.stepsUntil([&] {
            const engine::Instance* car = w.rt.firstLive(free);
            return car && car->speed == 0;
        }));
        w.tapAndStep(free);
    }
    const std::string& last = w.table.cars[n - 1].free;
    ASSERT_TRUE(w.stepsUntil([&] { return w.find(last) == nullptr; }));
}

// The final car sent off out of turn right behind the car before it: that
// car's release changes it on its way, still in the room, and it then leaves
// as the free form, which clears the level at once with no crash heard.
TEST(Levels29To31, AFinalCarSentOffOutOfTurnAndReleasedOnItsWayClearsTheLevel) {
    struct Row {
        int level;
        std::string before;  // the car before the final one, tapped in turn
        std::string locked;  // the final car's locked form, tapped the step after
        std::string free;
    };
    for (const Row& r : {Row{30, "L30_car_y", "obj_OR_locked30_L", "L30_car_OR"},
                         Row{31, "L31_car_G", "obj_B_locked31_D", "L31_car_B"}}) {
        SCOPED_TRACE(r.level);
        Level w(r.level);
        w.settle();
        sendFirst(w, w.table.cars.size() - 2);
        w.rt.globals()[shell::flagName(r.level + 1)] = "0";
        const std::size_t from = w.mark();
        w.tapAndStep(r.before);
        w.tapAndStep(r.locked);
        engine::Instance* last = w.find(r.locked);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->speed, 7);
        ASSERT_TRUE(w.stepsUntil([&] { return w.find(r.before) == nullptr; }));
        EXPECT_EQ(last->name(), r.free) << "released on its way";
        EXPECT_TRUE(last->inRoom);
        ASSERT_TRUE(w.stepsUntil([&] { return w.rt.room().name != shell::playRoomName(r.level); }));
        EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
        EXPECT_EQ(w.count(std::to_string(w.now()) + " destroy " + r.free), 1)
            << "cleared as it left";
        EXPECT_TRUE(shell::isUnlocked(w.rt, r.level + 1));
        EXPECT_EQ(w.countSince(from, "sound out_crash"), 0);
        EXPECT_EQ(w.countSince(from, "create obj_restart_L1 416 224"), 0);
    }
}

}  // namespace
