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

// Every active locked form sent off out of turn: its sounds, and the parked
// car it crashes into (its blocker) or, with that car taken away, its
// leave-room outcome. Inert locked forms take no tap at all.
TEST(Levels17To19, LockedCarsSentOffOutOfTurn) {
    const std::vector<OutOfTurn> cases{
        // Level 17: W, y, B and OR hold the list; it names pink, red, OB and G.
        {17, "obj_car_y_locked17_L", {}, End::Crash, true, "obj_Pin_locked17_T"},
        {17, "obj_car_y_locked17_L", {"obj_Pin_locked17_T"}, End::Delayed, true},
        {17, "obj_B_locked17_L", {}, End::Crash, false, "obj_red_locked17_D"},
        {17, "obj_B_locked17_L", {"obj_red_locked17_D"}, End::Delayed},
        {17, "obj_OR_locked17_R", {}, End::Crash, false, "obj_OB_locked17_D"},
        {17, "obj_OR_locked17_R", {"obj_OB_locked17_D"}, End::Immediate},
        // G holds no list: it drives up over pink and the first car catches it.
        {17, "obj_G_locked17_T", {}, End::Crash, true, "L17_car_W"},
        {17, "obj_G_locked17_T", {"L17_car_W"}, End::Immediate, true},
        {17, "obj_Pin_locked17_T", {}, End::Nothing},
        {17, "obj_red_locked17_D", {}, End::Nothing},
        {17, "obj_OB_locked17_D", {}, End::Nothing},
        // Level 18: red, OR, OB and B hold the list; it names G, y, pink and W.
        {18, "obj_OR_locked18_L", {}, End::Crash, false, "obj_G_locked18_D"},
        {18, "obj_OR_locked18_L", {"obj_G_locked18_D"}, End::Delayed},
        {18, "obj_OB_locked18_R", {}, End::Crash, false, "obj_car_y_locked18_T"},
        {18, "obj_OB_locked18_R", {"obj_car_y_locked18_T"}, End::Delayed},
        {18, "obj_B_locked18_L", {}, End::Crash, false, "obj_Pin_locked18_D"},
        {18, "obj_B_locked18_L", {"obj_Pin_locked18_D"}, End::Immediate},
        {18, "obj_G_locked18_D", {}, End::Nothing},
        {18, "obj_car_y_locked18_T", {}, End::Nothing},
        {18, "obj_Pin_locked18_D", {}, End::Nothing},
        {18, "obj_W_locked18_T", {}, End::Nothing},
        // Level 19: the first car holds no list; OB and G crash into it through their own.
        {19, "obj_OB_locked19_L", {}, End::Crash, false, "L19_car_B"},
        // ... and pass over the cars queued behind G, which they do not list.
        {19, "obj_OB_locked19_L", {"L19_car_B"}, End::Delayed},
        {19, "obj_G_locked19_R", {}, End::Crash, true, "L19_car_B"},
        {19, "obj_G_locked19_R", {"L19_car_B"}, End::Delayed, true},
        {19, "obj_Pin_locked19_T", {}, End::Nothing},
        {19, "obj_red_locked19_R", {}, End::Nothing},
        {19, "obj_car_y_locked19_L", {}, End::Nothing},
        {19, "obj_W_locked19_T", {}, End::Nothing},
        {19, "obj_OR_locked19_T", {}, End::Nothing},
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

TEST(Levels17To19, FreeFormsInChainOrder) {
    const std::vector<FreeForms> cases{
        {17, "W y OB G", {{"W", "obj_smoke"}, {"OR", "obj_smoke"}, {"B", "obj_smoke02"}}},
        // The final car's puff and its clear run on separate timers.
        {18, "G y W", {{"red", "obj_smoke02"}, {"OR", "obj_smoke02"}, {"B", "obj_smoke02"}}},
        {19, "G W OR", {{"red", "obj_smoke"}, {"OB", "obj_smoke02"}, {"y", "obj_smoke02"}}},
    };
    for (const FreeForms& c : cases) checkFreeForms(c);
}

// A listed form set down on a car's parked place, the level played on in
// chain order: the car's free form crashes in the first step in which it
// stands there with the intruder, and not before.
TEST(Levels17To19, FreeFormListsCatchAsSoonAsTheFreeFormExists) {
    struct Case {
        const char* why;
        int level;
        std::size_t car;          // chain index of the car whose free form holds the list
        const char* intruder;     // a form that list names
        std::size_t placeBefore;  // set down just before this car of the chain is tapped
    };
    const std::vector<Case> cases{
        {"the first car holds the list", 18, 0, "obj_W_locked18_T", 0},
        // Set down once OB, which lists W, has driven out along red's lane.
        {"red's locked form is inert and lists nothing", 19, 4, "obj_W_locked19_T", 2},
        {"y's locked form is inert and lists nothing", 19, 5, "obj_OR_locked19_T", 1},
    };
    for (const Case& c : cases) {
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
        const engine::Instance* car = w.any(holder);
        ASSERT_TRUE(car && intruder);
        EXPECT_TRUE(car->frozen && intruder->frozen);
        EXPECT_TRUE(car->box().overlaps(intruder->box()));
    }
}

}  // namespace
