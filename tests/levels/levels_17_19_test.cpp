#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Level;
using testing_support::Then;

// Every active locked form sent off out of turn: its sounds, and the parked
// car it crashes into or its leave-room outcome, at the releases that show
// them; a car taken off the lot only where no play clears the way. Inert
// locked forms take no tap at all.
TEST(Levels17To19, LockedCarsSentOffOutOfTurn) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 17: W, y, B and OR hold the list; it names pink, red, OB and G.
        // Each active car meets a car it lists at every release before its
        // turn: no play clears its way, so a car is taken off for its fail.
        {"y out of turn into pink", 17, {}, "obj_car_y_locked17_L", {"horn car"}, Then::Crash, "obj_Pin_locked17_T"},
        {"y out of turn with pink taken off the lot meets nobody: a delayed fail", 17,
         {.cleared = {"obj_Pin_locked17_T"}}, "obj_car_y_locked17_L", {"horn car"}, Then::Delayed},
        {"B out of turn into red", 17, {}, "obj_B_locked17_L", {"car"}, Then::Crash, "obj_red_locked17_D"},
        {"B out of turn with red taken off the lot meets nobody: a delayed fail", 17,
         {.cleared = {"obj_red_locked17_D"}}, "obj_B_locked17_L", {"car"}, Then::Delayed},
        {"OR out of turn into OB", 17, {}, "obj_OR_locked17_R", {"car"}, Then::Crash, "obj_OB_locked17_D"},
        {"OR out of turn with OB taken off the lot meets nobody: an immediate fail", 17,
         {.cleared = {"obj_OB_locked17_D"}}, "obj_OR_locked17_R", {"car"}, Then::Immediate},
        // G holds no list: OR's forms, which list it, catch it, and so would the
        // first car's free form, which no play puts in its way.
        {"G out of turn into OR", 17, {}, "obj_G_locked17_T", {"horn car"}, Then::Crash, "obj_OR_locked17_R"},
        {"G out of turn once OB has gone, into OR's free form", 17, {6}, "obj_G_locked17_T", {"horn car"},
         Then::Crash, "L17_car_OR"},
        {"G out of turn with OR taken off the lot meets nobody: an immediate fail", 17,
         {.cleared = {"obj_OR_locked17_R"}}, "obj_G_locked17_T", {"horn car"}, Then::Immediate},
        {"G out of turn into the first car set down in its way", 17, {.placed = {"L17_car_W", 10, 3}},
         "obj_G_locked17_T", {"horn car"}, Then::Crash, "L17_car_W"},
        {"pink's locked form is inert", 17, {}, "obj_Pin_locked17_T", {""}, Then::Ignores},
        {"red's locked form is inert", 17, {}, "obj_red_locked17_D", {""}, Then::Ignores},
        {"OB's locked form is inert", 17, {}, "obj_OB_locked17_D", {""}, Then::Ignores},

        // Level 18: red, OR, OB and B hold the list; it names G, y, pink and W.
        // Here too no play clears an active car's way before its turn.
        {"OR out of turn into G", 18, {}, "obj_OR_locked18_L", {"car"}, Then::Crash, "obj_G_locked18_D"},
        {"OR out of turn with G taken off the lot meets nobody: a delayed fail", 18,
         {.cleared = {"obj_G_locked18_D"}}, "obj_OR_locked18_L", {"car"}, Then::Delayed},
        {"OB out of turn into y", 18, {}, "obj_OB_locked18_R", {"car"}, Then::Crash, "obj_car_y_locked18_T"},
        {"OB out of turn once OR has gone, into y's free form", 18, {3}, "obj_OB_locked18_R", {"car"}, Then::Crash,
         "L18_car_y"},
        {"OB out of turn with y taken off the lot meets nobody: a delayed fail", 18,
         {.cleared = {"obj_car_y_locked18_T"}}, "obj_OB_locked18_R", {"car"}, Then::Delayed},
        {"B out of turn into W", 18, {}, "obj_B_locked18_L", {"car"}, Then::Crash, "obj_W_locked18_T"},
        {"B out of turn with W taken off the lot meets nobody: an immediate fail", 18,
         {.cleared = {"obj_W_locked18_T"}}, "obj_B_locked18_L", {"car"}, Then::Immediate},
        // No car's way holds pink: its form set down in B's way.
        {"B out of turn into a pink set down in its way", 18,
         {.cleared = {"obj_W_locked18_T"}, .placed = {"obj_Pin_locked18_D", 8, 5}}, "obj_B_locked18_L", {"car"},
         Then::Crash, "obj_Pin_locked18_D"},
        {"G's locked form is inert", 18, {}, "obj_G_locked18_D", {""}, Then::Ignores},
        {"y's locked form is inert", 18, {}, "obj_car_y_locked18_T", {""}, Then::Ignores},
        {"pink's locked form is inert", 18, {}, "obj_Pin_locked18_D", {""}, Then::Ignores},
        {"W's locked form is inert", 18, {}, "obj_W_locked18_T", {""}, Then::Ignores},

        // Level 19: the first car holds no list; OB and G crash into it through their own.
        {"OB out of turn into B", 19, {}, "obj_OB_locked19_L", {"car"}, Then::Crash, "L19_car_B"},
        // OB, second in the chain, meets B whenever it is tapped out of turn.
        {"OB out of turn with B taken off the lot meets nobody: a delayed fail", 19, {.cleared = {"L19_car_B"}},
         "obj_OB_locked19_L", {"car"}, Then::Delayed},
        // G's lane is open from the start: the first car's free form set down in its way.
        {"G out of turn into the first car set down in its way", 19, {.placed = {"L19_car_B", 6, 2}},
         "obj_G_locked19_R", {"horn car"}, Then::Crash, "L19_car_B"},
        {"G out of turn meets nobody: a delayed fail", 19, {}, "obj_G_locked19_R", {"horn car"}, Then::Delayed},
        {"pink's locked form is inert", 19, {}, "obj_Pin_locked19_T", {""}, Then::Ignores},
        {"red's locked form is inert", 19, {}, "obj_red_locked19_R", {""}, Then::Ignores},
        {"y's locked form is inert", 19, {}, "obj_car_y_locked19_L", {""}, Then::Ignores},
        {"W's locked form is inert", 19, {}, "obj_W_locked19_T", {""}, Then::Ignores},
        {"OR's locked form is inert", 19, {}, "obj_OR_locked19_T", {""}, Then::Ignores},
    };
    // clang-format on
    testing_support::play(cases);
}

// Plays the level in chain order, each car tapped as soon as it is free, and
// checks each free form's drive off, its puff going 10 steps later, and the
// clear 20 steps after the final car has left.
TEST(Levels17To19, FreeFormsInChainOrder) {
    // clang-format off
    const std::vector<Case> cases{
        {"in chain order: W pink y red B OB OR G", 17, {}, kEveryCar,
         {"horn car obj_smoke", "car", "horn car", "car", "car obj_smoke02", "horn car", "car obj_smoke", "horn car"},
         Then::Clears},
        // The final car's puff and its clear run on separate timers.
        {"in chain order: red G OR y OB pink W B", 18, {}, kEveryCar,
         {"car obj_smoke02", "horn car", "car obj_smoke02", "horn car", "car", "car", "horn car", "car obj_smoke02"},
         Then::Clears},
        {"in chain order: B OB G pink red y W OR", 19, {}, kEveryCar,
         {"car", "car obj_smoke02", "horn car", "car", "car obj_smoke", "car obj_smoke02", "horn car", "horn car"},
         Then::Clears},
    };
    // clang-format on
    testing_support::play(cases);
}

// A listed form set down on a car's parked place, the level played on in
// chain order: the car's free form crashes in the first step in which it
// stands there with the intruder, and not before.
TEST(Levels17To19, FreeFormListsCatchAsSoonAsTheFreeFormExists) {
    struct Intrusion {
        const char* why;
        int level;
        std::size_t car;          // chain index of the car whose free form holds the list
        const char* intruder;     // a form that list names
        std::size_t placeBefore;  // set down just before this car of the chain is tapped
    };
    const std::vector<Intrusion> cases{
        {"the first car holds the list", 18, 0, "obj_W_locked18_T", 0},
        {"red's locked form is inert and lists nothing", 19, 4, "obj_W_locked19_T", 1},
        {"y's locked form is inert and lists nothing", 19, 5, "obj_OR_locked19_T", 1},
    };
    for (const Intrusion& c : cases) {
        SCOPED_TRACE(c.why);
        Level w(c.level);
        const std::vector<puzzle::CarRow>& cars = w.table.cars;
        const std::string holder = cars[c.car].free;
        const std::string parked = c.car == 0 ? holder : cars[c.car].locked;
        long placed = -1;
        const engine::Instance* intruder = nullptr;
        for (std::size_t next = 0; next < c.car; ++next) {
            w.stepsUntil([&] { return w.rt.firstLive(cars[next].free) != nullptr; });
            if (next == c.placeBefore) {
                const engine::Instance* spot = w.rt.firstLive(parked);
                ASSERT_NE(spot, nullptr) << parked;
                intruder = w.rt.create(c.intruder, spot->x, spot->y);
                placed = w.now();
            }
            w.tapAndStep(cars[next].free);
        }
        if (c.car == 0) {
            w.stepsUntil([&] { return w.rt.firstLive(holder) != nullptr; });
            const engine::Instance* spot = w.rt.firstLive(holder);
            intruder = w.rt.create(c.intruder, spot->x, spot->y);
            placed = w.now();
        }
        w.stepsUntil([&] { return w.failed(); });
        const long failedAt = w.now();
        // The step in which the free form first stood (the release, or the arrival of the first car).
        long freeAt = -1;
        for (const std::string& l : w.trace.lines) {
            const std::string e = l.substr(l.find(' ') + 1);
            if (e.rfind("create " + holder + " ", 0) == 0 || e == "change " + parked + " " + holder) {
                freeAt = std::stol(l);
                break;
            }
        }
        ASSERT_GE(placed, 0);
        EXPECT_EQ(failedAt, std::max(placed + 1, freeAt));
        EXPECT_EQ(w.count(std::to_string(failedAt) + " sound out_crash"), 1);
        const engine::Instance* car = w.find(holder);
        ASSERT_TRUE(car && intruder);
        EXPECT_TRUE(car->frozen && intruder->frozen);
        EXPECT_TRUE(car->box().overlaps(intruder->box()));
    }
}

}  // namespace
