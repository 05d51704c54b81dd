#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "levels/levels.h"
#include "shell/progress.h"
#include "support/level_play.h"

namespace {

using testing_support::LevelWorld;

struct Level : LevelWorld {
    explicit Level(int n) : LevelWorld(*levels::find(n)) {}
    void settle() {
        while (rt.stepNumber() < arrivalsEnd()) rt.step();
    }
    void stepsUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) rt.step();
        ASSERT_TRUE(done()) << picture();
    }
    std::size_t mark() const { return trace.lines.size(); }
    long now() const { return static_cast<long>(rt.stepNumber()); }
    // Frozen instances too: after a fail everything stands frozen.
    engine::Instance* any(const std::string& name) const {
        for (engine::Instance* i : rt.instances())
            if (i->name() == name) return i;
        return nullptr;
    }
    std::vector<std::string> eventsAt(long step) const {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(step) + " ";
        for (const std::string& l : trace.lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        return out;
    }
};

// How a locked car sent off out of turn ends.
enum class End { Nothing, Crash, Delayed, Immediate };

struct OutOfTurn {
    int level;
    const char* form;
    std::vector<std::string> cleared;  // parked forms taken off the lot first
    End end;
    bool horn = false;
    const char* partner = "";  // the parked form it crashes with
};

// Taps `c.form` after every arrival has ended and checks how it drives off and ends.
void checkOutOfTurn(const OutOfTurn& c) {
    const std::string what = "level " + std::to_string(c.level) + " " + c.form;
    SCOPED_TRACE(what);
    Level w(c.level);
    w.settle();
    for (const std::string& name : c.cleared) {
        engine::Instance* gone = w.rt.firstLive(name);
        ASSERT_NE(gone, nullptr) << name;
        w.rt.destroy(*gone);
    }
    w.tapAndStep(c.form);
    const long tapped = w.now();
    engine::Instance* car = w.any(c.form);
    ASSERT_NE(car, nullptr);
    if (c.end == End::Nothing) {
        EXPECT_EQ(w.eventsAt(tapped), std::vector<std::string>{});
        const int x = car->x, y = car->y;
        for (int i = 0; i < 200; ++i) w.rt.step();
        EXPECT_EQ(car->speed, 0);
        EXPECT_EQ(car->x, x);
        EXPECT_EQ(car->y, y);
        EXPECT_FALSE(w.failed());
        return;
    }
    const std::vector<std::string> sounds =
        c.horn ? std::vector<std::string>{"sound car_horn", "sound car"} : std::vector<std::string>{"sound car"};
    EXPECT_EQ(w.eventsAt(tapped), sounds);
    const std::size_t m = w.mark();
    w.stepsUntil([&] { return w.failed() || !car->inRoom; });
    const long end = w.now();
    const int crashSounds = w.count(std::to_string(end) + " sound out_crash");
    switch (c.end) {
        case End::Crash: {
            ASSERT_TRUE(w.failed()) << w.picture();
            EXPECT_TRUE(car->inRoom);
            const engine::Instance* partner = w.any(c.partner);
            ASSERT_NE(partner, nullptr) << c.partner;
            EXPECT_TRUE(car->frozen && partner->frozen);
            EXPECT_TRUE(car->box().overlaps(partner->box())) << w.picture();
            EXPECT_EQ(crashSounds, 1);
            break;
        }
        case End::Immediate:
            EXPECT_EQ(w.eventsSince(m), (std::vector<std::string>{"sound out_crash", "create obj_restart_L1 416 224",
                                                                  "stop car", "create obj_menu 416 288"}));
            break;
        case End::Delayed:
            EXPECT_FALSE(w.failed());
            EXPECT_EQ(crashSounds, 1);
            w.stepsUntil([&] { return w.failed(); });
            EXPECT_EQ(w.now(), end + 20);
            EXPECT_EQ(w.count(std::to_string(end + 20) + " sound out_crash"), 0);
            break;
        case End::Nothing: break;
    }
}

// Every locked form sent off out of turn: its sounds, and the parked car it
// crashes into (its blocker) or, with that car taken away, its leave-room
// outcome. Inert locked forms take no tap at all.
TEST(Levels14To16, LockedCarsSentOffOutOfTurn) {
    const std::vector<OutOfTurn> cases{
        // Level 14: the horizontal cars hold the list; G, OB and B are named by it.
        {14, "obj_OR_locked14_L", {}, End::Crash, false, "L14_car_G"},
        {14, "obj_OR_locked14_L", {"L14_car_G"}, End::Delayed},
        {14, "obj_W_locked14_R", {}, End::Crash, false, "obj_OB_locked14_D"},
        {14, "obj_W_locked14_R", {"obj_OB_locked14_D"}, End::Delayed},
        {14, "obj_Pin_locked14_L", {}, End::Crash, true, "obj_B_locked14_D"},
        {14, "obj_Pin_locked14_L", {"obj_B_locked14_D"}, End::Immediate, true},
        {14, "obj_car_y_locked14_R", {}, End::Crash, true, "obj_OB_locked14_D"},
        // ... passing over W's locked form, which it does not list.
        {14, "obj_car_y_locked14_R", {"obj_OB_locked14_D"}, End::Immediate, true},
        {14, "obj_OB_locked14_D", {}, End::Nothing},
        {14, "obj_B_locked14_D", {}, End::Nothing},
        // Level 15: the vertical cars hold the list, the first car from the moment it parks.
        {15, "obj_B_locked15_L", {}, End::Crash, false, "L15_car_red"},
        {15, "obj_B_locked15_L", {"L15_car_red"}, End::Delayed},
        {15, "obj_Pin_locked15_R", {}, End::Crash, true, "obj_car_y_locked15_T"},
        {15, "obj_Pin_locked15_R", {"obj_car_y_locked15_T"}, End::Delayed, true},
        // y drives up over red, which neither lists.
        {15, "obj_car_y_locked15_T", {}, End::Delayed},
        {15, "obj_OB_locked15_D", {}, End::Crash, false, "obj_B_locked15_L"},
        {15, "obj_OB_locked15_D", {"obj_B_locked15_L"}, End::Delayed},
        {15, "obj_G_locked15_D", {}, End::Crash, false, "obj_OR_locked15_L"},
        {15, "obj_G_locked15_D", {"obj_OR_locked15_L"}, End::Immediate},
        {15, "obj_W_locked15_R", {}, End::Nothing},
        {15, "obj_OR_locked15_L", {}, End::Nothing},
        // Level 16: the horizontal cars hold the list; the vertical cars hold none.
        {16, "obj_OB_locked16_R", {}, End::Crash, false, "obj_OR_locked16_D"},
        {16, "obj_OB_locked16_R", {"obj_OR_locked16_D"}, End::Delayed},
        {16, "obj_W_locked16_L", {}, End::Crash, true, "L16_car_G"},
        {16, "obj_W_locked16_L", {"L16_car_G"}, End::Delayed, true},
        {16, "obj_Pin_locked16_L", {}, End::Crash, false, "obj_B_locked16_T"},
        {16, "obj_Pin_locked16_L", {"obj_B_locked16_T"}, End::Delayed},
        {16, "obj_red_locked16_L", {}, End::Crash, false, "obj_car_y_locked16_D"},
        {16, "obj_red_locked16_L", {"obj_car_y_locked16_D"}, End::Immediate},
        {16, "obj_OR_locked16_D", {}, End::Nothing},
        {16, "obj_B_locked16_T", {}, End::Nothing},
        {16, "obj_car_y_locked16_D", {}, End::Nothing},
    };
    for (const OutOfTurn& c : cases) checkOutOfTurn(c);
}

struct FreeForms {
    int level;
    std::string horns;                         // colour codes whose free form honks first
    std::map<std::string, std::string> puffs;  // colour code: puff object
};

// Plays the level in chain order, each car tapped as soon as it is free, and
// checks each free form's drive off, its puff going 10 steps later, and the
// clear 20 steps after the final car has left.
void checkFreeForms(const FreeForms& c) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Level w(c.level);
    std::istringstream hornList(c.horns);
    std::set<std::string> horns{std::istream_iterator<std::string>(hornList), {}};
    for (const puzzle::CarRow& car : w.table.cars) {
        w.stepsUntil([&] { return w.rt.firstLive(car.free) != nullptr; });
        w.tapAndStep(car.free);
        const long tapped = w.now();
        std::vector<std::string> expected;
        if (horns.count(car.colour)) expected.push_back("sound car_horn");
        expected.push_back("sound car");
        const auto puff = c.puffs.find(car.colour);
        std::vector<std::string> events = w.eventsAt(tapped);
        if (puff != c.puffs.end()) {
            expected.push_back("create " + puff->second);
            if (!events.empty()) events.back() = events.back().substr(0, events.back().find(' ', 7));
        }
        EXPECT_EQ(events, expected) << car.free;
        // A free form that has left is destroyed with its release: look it up anew each step.
        w.stepsUntil([&] {
            const engine::Instance* self = w.rt.firstLive(car.free);
            return !self || !self->inRoom;
        });
        const long left = w.now();
        if (puff != c.puffs.end()) {
            EXPECT_EQ(w.count(std::to_string(tapped + 10) + " destroy " + puff->second), 1) << car.free;
        }
        if (&car == &w.table.cars.back()) {
            w.stepsUntil([&] { return w.rt.room().name == "LEVELS_ROOM"; });
            EXPECT_EQ(w.now(), left + 20);
            EXPECT_EQ(w.count(std::to_string(left + 20) + " write leveldata.txt"), 1);
            EXPECT_TRUE(shell::isUnlocked(w.rt, c.level + 1));
        }
    }
    EXPECT_EQ(w.count(std::to_string(w.roomStart) + " sound start"), 1);
}

TEST(Levels14To16, FreeFormsInChainOrder) {
    const std::vector<FreeForms> cases{
        {14, "OB pink y", {{"OR", "obj_smoke02"}, {"pink", "obj_smoke02"}, {"W", "obj_smoke"}}},
        {15, "red pink W OR", {{"pink", "obj_smoke"}, {"W", "obj_smoke"}, {"OR", "obj_smoke02"}}},
        // The final car's puff and its clear run on separate timers.
        {16, "G W B y", {{"OB", "obj_smoke"}, {"W", "obj_smoke02"}, {"red", "obj_smoke02"}}},
    };
    for (const FreeForms& c : cases) checkFreeForms(c);
}

TEST(Levels14To16, Level15sFirstTwoCarsParkInTheSameStep) {
    Level w(15);
    w.settle();
    const std::string parked = std::to_string(w.roomStart + 7) + " create ";
    EXPECT_EQ(w.count(parked + "L15_car_red 352 416"), 1);
    EXPECT_EQ(w.count(parked + "obj_car_y_locked15_T 352 480"), 1);
    // y parks locked behind red, even though both arrivals end together.
    EXPECT_NE(w.rt.firstLive("obj_car_y_locked15_T"), nullptr);
    EXPECT_EQ(w.rt.firstLive("L15_car_y"), nullptr);
}

}  // namespace
