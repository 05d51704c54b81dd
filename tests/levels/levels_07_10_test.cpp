#include <gtest/gtest.h>

#include <functional>

#include "levels/levels.h"
#include "shell/progress.h"
#include "shell/shell.h"
#include "support/level_play.h"

namespace {

using testing_support::LevelWorld;

// What the tapped form does after its tap.
enum class Then {
    Ignores,    // an inert locked form: no sound, it stays where it is
    Drives,     // a free form drives out and releases the next car, crashing with nothing
    Crash,      // it fails the level at its first overlap with `meets`
    Immediate,  // it leaves the room: the crash sound and the fail screen in one step
    Delayed,    // it leaves the room: the crash sound, the fail screen 20 silent steps later
    Clears,     // the final car: its puff goes 10 steps after the tap, the clear 20 after it left
};

struct Case {
    const char* what;
    int level;
    int inTurn;  // the first cars of the chain sent off in turn first, each as soon as it is free
    int lead;    // then steps to wait after the last of those taps; -1: until that car has left
    std::string tapped;
    std::vector<std::string> heard;  // the events of the tap's step, puffs without their place
    Then then;
    std::string meets = "";  // the form it crashes with
    std::string over = "";   // a form it drives over on its way, unharmed
};

struct Play : LevelWorld {
    explicit Play(int n) : LevelWorld(*levels::find(n)) {}
    // Frozen instances too.
    const engine::Instance* find(const std::string& name) const {
        for (const engine::Instance* i : rt.instances())
            if (i->name() == name) return i;
        return nullptr;
    }
    std::vector<std::string> heardSince(std::size_t from) const {
        std::vector<std::string> out = eventsSince(from);
        for (std::string& e : out)
            if (e.rfind("create obj_smoke", 0) == 0) e = e.substr(0, e.find(' ', 7));
        return out;
    }
    int countSince(std::size_t from, const std::string& event) const {
        const std::vector<std::string> e = eventsSince(from);
        return static_cast<int>(std::count(e.begin(), e.end(), event));
    }
    bool anyFrozen() const {
        for (const engine::Instance* i : rt.instances())
            if (i->frozen) return true;
        return false;
    }
};

void play(const Case& c) {
    SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + ": " + c.what);
    Play w(c.level);
    bool drovenOver = false;
    const engine::Instance* car = nullptr;
    // One step, noting whether the tapped car now stands over `over`.
    auto step = [&] {
        w.rt.step();
        const auto now = w.rt.instances();
        if (!car || std::find(now.begin(), now.end(), car) == now.end()) return;
        const engine::Instance* other = c.over.empty() ? nullptr : w.rt.firstLive(c.over);
        if (other && car->box().overlaps(other->box())) drovenOver = true;
    };
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) step();
        ASSERT_TRUE(done()) << w.picture();
    };
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    for (int i = 0; i < c.inTurn; ++i) {
        const std::string& free = w.table.cars[i].free;
        stepUntil([&] { return w.rt.firstLive(free) && w.rt.firstLive(free)->speed == 0; });
        w.tapAndStep(free);
    }
    if (c.inTurn > 0 && c.lead < 0)
        stepUntil([&] { return w.find(w.table.cars[c.inTurn - 1].free) == nullptr; });
    for (int i = 0; i < c.lead; ++i) w.rt.step();

    car = w.rt.firstLive(c.tapped);
    ASSERT_NE(car, nullptr) << w.picture();
    const int x = car->x;
    const int y = car->y;
    const std::size_t mark = w.trace.lines.size();
    w.tap(c.tapped);
    step();
    const long tapStep = w.rt.stepNumber();
    EXPECT_EQ(w.heardSince(mark), c.heard);

    switch (c.then) {
        case Then::Ignores:
            for (int i = 0; i < 20; ++i) step();
            EXPECT_EQ(w.eventsSince(mark), std::vector<std::string>{});
            EXPECT_TRUE(car->speed == 0 && car->x == x && car->y == y);
            return;
        case Then::Drives: {
            const std::string next = w.table.cars.at(c.inTurn + 1).free;
            stepUntil([&] { return w.find(c.tapped) == nullptr || w.failed(); });
            car = nullptr;
            EXPECT_FALSE(w.failed()) << w.picture();
            EXPECT_NE(w.rt.firstLive(next), nullptr) << "the next car is released";
            break;
        }
        case Then::Crash: {
            stepUntil([&] { return w.failed(); });
            const engine::Instance* other = w.find(c.meets);
            ASSERT_NE(other, nullptr);
            EXPECT_TRUE(car->box().overlaps(other->box())) << w.picture();
            EXPECT_TRUE(car->inRoom && car->frozen && other->frozen);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
            EXPECT_EQ(w.count(std::to_string(w.rt.stepNumber()) + " sound out_crash"), 1);
            break;
        }
        case Then::Immediate:
            stepUntil([&] { return w.failed(); });
            EXPECT_FALSE(car->inRoom);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
            EXPECT_EQ(w.count(std::to_string(w.rt.stepNumber()) + " sound out_crash"), 1);
            break;
        case Then::Delayed: {
            stepUntil([&] { return w.countSince(mark, "sound out_crash") > 0 || w.failed(); });
            const long out = w.rt.stepNumber();
            EXPECT_FALSE(car->inRoom);
            for (int i = 0; i < 19 && !w.failed(); ++i) {
                step();
                EXPECT_FALSE(w.anyFrozen()) << "nothing is frozen while the fail is pending";
            }
            EXPECT_FALSE(w.failed());
            step();
            EXPECT_TRUE(w.failed());
            EXPECT_EQ(w.rt.stepNumber(), out + 20);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);  // the fail screen comes in silence
            break;
        }
        case Then::Clears: {
            w.rt.globals()[shell::flagName(c.level + 1)] = "0";
            stepUntil([&] { return !car->inRoom; });
            const long left = w.rt.stepNumber();
            EXPECT_GT(left, tapStep + 10);
            const std::string puff = c.heard.back();
            if (puff.rfind("create ", 0) == 0) {
                EXPECT_EQ(w.count(std::to_string(tapStep + 10) + " destroy " + puff.substr(7)), 1);
            }
            car = nullptr;
            stepUntil([&] { return w.rt.room().name != shell::playRoomName(c.level); });
            EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
            EXPECT_EQ(w.rt.stepNumber(), left + 20);
            EXPECT_TRUE(shell::isUnlocked(w.rt, c.level + 1));
            EXPECT_EQ(w.count(std::to_string(left + 20) + " write leveldata.txt"), 1);
            break;
        }
    }
    if (!c.over.empty()) {
        EXPECT_TRUE(drovenOver) << "it drives over " << c.over;
    }
}

TEST(Levels7To10, EveryFormTappedDoesWhatItsTableSays) {
    const std::vector<std::string> car{"sound car"};
    const std::vector<std::string> hornCar{"sound car_horn", "sound car"};
    const std::vector<Case> cases{
        // Level 7: only red honks; pink and OB leave puffs.
        {"pink, first", 7, 0, -1, "L7_car_pink", {"sound car", "create obj_smoke02"}, Then::Drives},
        {"W in turn", 7, 1, -1, "L7_car_W", car, Then::Drives},
        {"red in turn honks", 7, 2, -1, "L7_car_red", hornCar, Then::Drives},
        {"OB in turn", 7, 3, -1, "L7_car_OB", {"sound car", "create obj_smoke"}, Then::Drives},
        {"y, the final car", 7, 4, -1, "L7_car_y", car, Then::Clears},
        {"W out of turn into the first car", 7, 0, -1, "obj_W_locked07_T", car, Then::Crash, "L7_car_pink"},
        {"W out of turn behind pink, clear of it", 7, 1, 5, "obj_W_locked07_T", car, Then::Delayed},
        {"red's locked form is inert", 7, 0, -1, "obj_red_locked07_T", {}, Then::Ignores},
        {"OB out of turn into W", 7, 0, -1, "obj_OB_locked07_R", car, Then::Crash, "obj_W_locked07_T"},
        {"OB out of turn once W has gone", 7, 2, -1, "obj_OB_locked07_R", car, Then::Immediate},
        {"y out of turn into red's inert form", 7, 0, -1, "obj_car_y_locked07_L", car, Then::Crash,
         "obj_red_locked07_T"},
        {"y out of turn into red's free form", 7, 2, -1, "obj_car_y_locked07_L", car, Then::Crash, "L7_car_red"},
        {"y out of turn once red has gone", 7, 3, -1, "obj_car_y_locked07_L", car, Then::Immediate},

        // Level 8: red, OB and pink pass over each other; W honks from both forms.
        {"y, first", 8, 0, -1, "L8_car_y", car, Then::Drives},
        {"red in turn, over pink", 8, 1, -1, "L8_car_red", {"sound car", "create obj_smoke02"}, Then::Drives, "",
         "obj_Pin_locked08_R"},
        {"OB in turn, over pink", 8, 2, -1, "L8_car_OB", car, Then::Drives, "", "obj_Pin_locked08_R"},
        {"pink in turn honks", 8, 3, -1, "L8_car_pink", {"sound car_horn", "sound car", "create obj_smoke"},
         Then::Drives},
        {"W, the final car, honks", 8, 4, -1, "L8_car_W", hornCar, Then::Clears},
        {"red out of turn into the first car", 8, 0, -1, "obj_red_locked08_L", car, Then::Crash, "L8_car_y"},
        {"OB out of turn honks, over red, into the first car", 8, 0, -1, "obj_OB_locked08_L", hornCar, Then::Crash,
         "L8_car_y", "obj_red_locked08_L"},
        {"OB out of turn over red's free form", 8, 1, -1, "obj_OB_locked08_L", hornCar, Then::Delayed, "",
         "L8_car_red"},
        {"pink out of turn into the first car", 8, 0, -1, "obj_Pin_locked08_R", car, Then::Crash, "L8_car_y"},
        {"pink out of turn over red's free form", 8, 1, -1, "obj_Pin_locked08_R", car, Then::Immediate, "",
         "L8_car_red"},
        {"W out of turn honks, into pink", 8, 0, -1, "obj_W_locked08_T", hornCar, Then::Crash, "obj_Pin_locked08_R"},
        {"W out of turn behind pink, clear of it", 8, 4, 10, "obj_W_locked08_T", hornCar, Then::Immediate},

        // Level 9: OB honks only free, pink only locked; the final car's puff and clear.
        {"W, first", 9, 0, -1, "L9_car_W", {"sound car", "create obj_smoke02"}, Then::Drives},
        {"OB in turn honks", 9, 1, -1, "L9_car_OB", {"sound car_horn", "sound car", "create obj_smoke"},
         Then::Drives},
        {"OR in turn honks", 9, 2, -1, "L9_car_OR", hornCar, Then::Drives},
        {"y in turn", 9, 3, -1, "L9_car_y", car, Then::Drives},
        {"pink in turn", 9, 4, -1, "L9_car_pink", car, Then::Drives},
        {"red, the final car, honks and leaves a puff", 9, 5, -1, "L9_car_red",
         {"sound car_horn", "sound car", "create obj_smoke02"}, Then::Clears},
        {"OB out of turn meets nobody", 9, 0, -1, "obj_OB_locked09_R", car, Then::Delayed},
        {"OR's locked form is inert", 9, 0, -1, "obj_OR_locked09_T", {}, Then::Ignores},
        {"y's locked form is inert", 9, 0, -1, "obj_car_y_locked09_T", {}, Then::Ignores},
        {"pink out of turn honks, into OB", 9, 0, -1, "obj_Pin_locked09_D", hornCar, Then::Crash,
         "obj_OB_locked09_R"},
        {"pink out of turn once OB has gone", 9, 2, -1, "obj_Pin_locked09_D", hornCar, Then::Immediate},
        {"red out of turn into y's inert form", 9, 0, -1, "obj_red_locked09_L", car, Then::Crash,
         "obj_car_y_locked09_T"},

        // Level 10: the vertical cars hold the list; OR honks only locked, OB from both forms.
        {"W, first, honks", 10, 0, -1, "L10_car_W", hornCar, Then::Drives},
        {"OR in turn", 10, 1, -1, "L10_car_OR", {"sound car", "create obj_smoke02"}, Then::Drives},
        {"red in turn honks, over y", 10, 2, -1, "L10_car_red", hornCar, Then::Drives, "", "obj_car_y_locked10_T"},
        {"y in turn honks", 10, 3, -1, "L10_car_y", hornCar, Then::Drives},
        {"OB in turn honks", 10, 4, -1, "L10_car_OB", {"sound car_horn", "sound car", "create obj_smoke02"},
         Then::Drives},
        {"pink, the final car, honks", 10, 5, -1, "L10_car_pink", hornCar, Then::Clears},
        {"OR out of turn honks, into the first car", 10, 0, -1, "obj_OR_locked10_L", hornCar, Then::Crash,
         "L10_car_W"},
        {"red out of turn into OR", 10, 0, -1, "obj_red_locked10_D", car, Then::Crash, "obj_OR_locked10_L"},
        {"red out of turn behind OR, over y", 10, 2, 5, "obj_red_locked10_D", car, Then::Delayed, "",
         "obj_car_y_locked10_T"},
        {"y out of turn into OR", 10, 0, -1, "obj_car_y_locked10_T", car, Then::Crash, "obj_OR_locked10_L"},
        {"OB out of turn honks, over OR, into the first car", 10, 0, -1, "obj_OB_locked10_L", hornCar, Then::Crash,
         "L10_car_W", "obj_OR_locked10_L"},
        {"OB out of turn over OR's free form", 10, 1, -1, "obj_OB_locked10_L", hornCar, Then::Immediate, "",
         "L10_car_OR"},
        {"pink out of turn into y", 10, 0, -1, "obj_Pin_locked10_R", car, Then::Crash, "obj_car_y_locked10_T"},
        {"pink out of turn once y has gone", 10, 4, -1, "obj_Pin_locked10_R", car, Then::Immediate},
    };
    for (const Case& c : cases) play(c);
}

}  // namespace
