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
    QuitRoom,   // it leaves the room: the crash sound, quit_room_13 20 silent steps later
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
    std::string during = "";  // a free form tapped while a fail is pending: it drives off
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
        case Then::Delayed:
        case Then::QuitRoom: {
            stepUntil([&] { return w.countSince(mark, "sound out_crash") > 0 || w.failed(); });
            const long out = w.rt.stepNumber();
            EXPECT_FALSE(car->inRoom);
            for (int i = 0; i < 19 && !w.failed(); ++i) {
                const std::size_t tapMark = w.trace.lines.size();
                if (i == 4 && !c.during.empty()) w.tap(c.during);
                step();
                EXPECT_FALSE(w.anyFrozen()) << "nothing is frozen while the fail is pending";
                if (i == 4 && !c.during.empty()) {
                    EXPECT_EQ(w.heardSince(tapMark), std::vector<std::string>{"sound car"});
                    EXPECT_EQ(w.rt.firstLive(c.during)->speed, 7) << c.during << " answers the tap";
                }
            }
            EXPECT_FALSE(w.failed());
            EXPECT_EQ(w.rt.room().name, shell::playRoomName(c.level));
            const bool quits = c.then == Then::QuitRoom;
            if (quits) car = nullptr;  // the room goes with it
            step();
            EXPECT_EQ(w.rt.stepNumber(), out + 20);
            EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);  // then comes nothing to hear
            if (quits) {
                EXPECT_EQ(w.rt.room().name, shell::kQuitRoom13);
                EXPECT_EQ(w.countSince(mark, "create obj_restart_L1 416 224"), 0);
                w.tapAndStep("obj_menu");  // its way back
                EXPECT_EQ(w.rt.room().name, shell::kLevelsRoom);
                EXPECT_EQ(w.countSince(mark, "write leveldata.txt"), 0);
            } else {
                EXPECT_TRUE(w.failed());
            }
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

TEST(Levels11To13, EveryFormTappedDoesWhatItsTableSays) {
    const std::vector<std::string> car{"sound car"};
    const std::vector<std::string> hornCar{"sound car_horn", "sound car"};
    const std::vector<Case> cases{
        // Level 11: the horizontal cars hold the list.
        {"B, first", 11, 0, -1, "L11_car_B", {"sound car", "create obj_smoke"}, Then::Drives},
        {"red in turn honks, over y", 11, 1, -1, "L11_car_red", hornCar, Then::Drives, "", "obj_car_y_locked11_D"},
        {"y in turn, over pink", 11, 2, -1, "L11_car_y", car, Then::Drives, "", "obj_Pin_locked11_T"},
        {"pink in turn", 11, 3, -1, "L11_car_pink", car, Then::Drives},
        {"W in turn honks", 11, 4, -1, "L11_car_W", {"sound car_horn", "sound car", "create obj_smoke02"},
         Then::Drives},
        {"OB in turn", 11, 5, -1, "L11_car_OB", car, Then::Drives},
        {"OR, the final car, honks and leaves a puff", 11, 6, -1, "L11_car_OR",
         {"sound car_horn", "sound car", "create obj_smoke02"}, Then::Clears},
        {"red out of turn honks, into the first car", 11, 0, -1, "obj_red_locked11_T", hornCar, Then::Crash,
         "L11_car_B"},
        {"y out of turn into the first car", 11, 0, -1, "obj_car_y_locked11_D", car, Then::Crash, "L11_car_B"},
        {"pink's locked form is inert", 11, 0, -1, "obj_Pin_locked11_T", {}, Then::Ignores},
        {"W out of turn honks, into red", 11, 0, -1, "obj_W_locked11_L", hornCar, Then::Crash, "obj_red_locked11_T"},
        {"W out of turn once red has gone", 11, 2, -1, "obj_W_locked11_L", hornCar, Then::Delayed},
        {"OB out of turn into pink's inert form", 11, 0, -1, "obj_OB_locked11_L", car, Then::Crash,
         "obj_Pin_locked11_T"},
        {"OB out of turn once pink has gone", 11, 4, -1, "obj_OB_locked11_L", car, Then::Immediate},
        {"OR out of turn honks, over OB, into pink", 11, 0, -1, "obj_OR_locked11_L", hornCar, Then::Crash,
         "obj_Pin_locked11_T", "obj_OB_locked11_L"},

        // Level 12.
        {"pink, first, honks", 12, 0, -1, "L12_car_pink", {"sound car_horn", "sound car", "create obj_smoke02"},
         Then::Drives},
        {"red in turn honks", 12, 1, -1, "L12_car_red", {"sound car_horn", "sound car", "create obj_smoke"},
         Then::Drives},
        {"W in turn", 12, 2, -1, "L12_car_W", car, Then::Drives},
        {"y in turn", 12, 3, -1, "L12_car_y", car, Then::Drives},
        {"B in turn honks", 12, 4, -1, "L12_car_B", hornCar, Then::Drives},
        {"OB in turn", 12, 5, -1, "L12_car_OB", car, Then::Drives},
        {"OR, the final car, honks and leaves a puff", 12, 6, -1, "L12_car_OR",
         {"sound car_horn", "sound car", "create obj_smoke"}, Then::Clears},
        {"red out of turn honks and meets nobody", 12, 0, -1, "obj_red_locked12_R", hornCar, Then::Delayed},
        {"W's locked form is inert", 12, 0, -1, "obj_W_locked12_T", {}, Then::Ignores},
        {"y out of turn into W's inert form", 12, 0, -1, "obj_car_y_locked12_L", car, Then::Crash,
         "obj_W_locked12_T"},
        {"B out of turn honks, into red", 12, 0, -1, "obj_B_locked12_D", hornCar, Then::Crash, "obj_red_locked12_R"},
        {"B out of turn once red has gone", 12, 2, -1, "obj_B_locked12_D", hornCar, Then::Delayed},
        {"OB out of turn over W, into the first car", 12, 0, -1, "obj_OB_locked12_T", car, Then::Crash,
         "L12_car_pink", "obj_W_locked12_T"},
        {"OB out of turn over W once pink has gone", 12, 1, -1, "obj_OB_locked12_T", car, Then::Immediate, "",
         "obj_W_locked12_T"},
        {"OR out of turn honks, into OB", 12, 0, -1, "obj_OR_locked12_R", hornCar, Then::Crash, "obj_OB_locked12_T"},

        // Level 13: red's leaving leads to quit_room_13.
        {"G, first", 13, 0, -1, "L13_car_G", car, Then::Drives},
        {"pink in turn honks", 13, 1, -1, "L13_car_pink", hornCar, Then::Drives},
        {"y in turn, over red", 13, 2, -1, "L13_car_y", {"sound car", "create obj_smoke"}, Then::Drives, "",
         "obj_red_locked13_L"},
        {"W in turn", 13, 3, -1, "L13_car_W", car, Then::Drives},
        {"red in turn honks", 13, 4, -1, "L13_car_red", {"sound car_horn", "sound car", "create obj_smoke02"},
         Then::Drives},
        {"B in turn", 13, 5, -1, "L13_car_B", car, Then::Drives},
        {"OR, the final car, honks", 13, 6, -1, "L13_car_OR", hornCar, Then::Clears},
        {"pink's locked form is inert", 13, 0, -1, "obj_Pin_locked13_T", {}, Then::Ignores},
        {"W's locked form is inert", 13, 0, -1, "obj_W_locked13_D", {}, Then::Ignores},
        {"B's locked form is inert", 13, 0, -1, "obj_B_locked13_T", {}, Then::Ignores},
        {"y out of turn into pink's inert form", 13, 0, -1, "obj_car_y_locked13_R", car, Then::Crash,
         "obj_Pin_locked13_T"},
        {"red out of turn honks, into pink's inert form", 13, 0, -1, "obj_red_locked13_L", hornCar, Then::Crash,
         "obj_Pin_locked13_T"},
        {"red out of turn once pink and y have gone, while W drives off", 13, 3, -1, "obj_red_locked13_L", hornCar,
         Then::QuitRoom, "", "", "L13_car_W"},
        {"OR out of turn honks, into B's inert form", 13, 0, -1, "obj_OR_locked13_R", hornCar, Then::Crash,
         "obj_B_locked13_T"},
    };
    for (const Case& c : cases) play(c);
}

TEST(Levels11To13, ACrashWhileRedIsOnItsWayToTheQuitRoomKeepsTheFailScreen) {
    Play w(13);
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    for (const char* free : {"L13_car_G", "L13_car_pink", "L13_car_y"}) {
        for (int i = 0; i < 600 && !w.rt.firstLive(free); ++i) w.rt.step();
        w.tapAndStep(free);
    }
    for (int i = 0; i < 600 && w.find("L13_car_y"); ++i) w.rt.step();
    const std::size_t mark = w.trace.lines.size();
    w.tapAndStep("obj_red_locked13_L");  // along an empty lane
    const engine::Instance* red = w.rt.firstLive("obj_red_locked13_L");
    for (int i = 0; i < 30; ++i) w.rt.step();
    w.tapAndStep("obj_OR_locked13_R");  // down the bottom lane into B, soon after red has left
    for (int i = 0; i < 600 && !w.failed(); ++i) w.rt.step();
    ASSERT_TRUE(w.failed()) << w.picture();
    const long crash = w.rt.stepNumber();
    long out = -1;
    for (std::size_t i = mark; i < w.trace.lines.size(); ++i)
        if (w.trace.lines[i].ends_with(" sound out_crash")) {
            out = std::stol(w.trace.lines[i]);
            break;
        }
    EXPECT_FALSE(red->inRoom);
    EXPECT_TRUE(out < crash && crash < out + 20) << "red left in step " << out << ", OR crashed in step " << crash;
    EXPECT_TRUE(w.find("obj_OR_locked13_R")->box().overlaps(w.find("obj_B_locked13_T")->box()));
    for (int i = 0; i < 100; ++i) w.rt.step();
    EXPECT_EQ(w.rt.room().name, shell::playRoomName(13));  // red's timer stays frozen
    EXPECT_TRUE(red->frozen);
    EXPECT_EQ(w.liveCount("obj_restart_L1"), 1);
    EXPECT_EQ(w.countSince(mark, "sound out_crash"), 2);
    EXPECT_EQ(w.countSince(mark, "room quit_room_13"), 0);
}

}  // namespace
