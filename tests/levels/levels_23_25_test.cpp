#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/levels.h"
#include "shell/progress.h"
#include "support/level_play.h"

namespace {

using testing_support::LevelWorld;

// What follows the tap.
enum class Then {
    Crash,          // out_crash and the fail screen where the car meets `meets`
    SilentCrash,    // the fail screen where the car meets `meets`, and no sound at all
    DelayedFail,    // out_crash on wholly leaving the room, the fail screen 20 steps later
    ImmediateFail,  // out_crash and the fail screen on wholly leaving the room
    Nothing,        // no sound, no motion
    Clear,          // the level clear, 20 steps after the final car has left
};

// A form set down standing in a cell, to stand in a car's way.
struct Placed {
    const char* name = "";
    int col = 0;
    int row = 0;
};

struct Case {
    const char* what;
    int level;
    int sent;                       // cars first sent off in chain order, each gone before the next
    const char* tap;                // the form then tapped; "" sends off every car in chain order
    std::vector<std::string> taps;  // what each tap plays and leaves behind
    Then then;
    const char* meets = "";  // the crash partner
    Placed placed = {};
};

struct Level : LevelWorld {
    explicit Level(int n) : LevelWorld(*levels::find(n)) {}
    void settle() {
        while (rt.stepNumber() < arrivalsEnd()) rt.step();
    }
    bool stepsUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) rt.step();
        return done();
    }
    std::size_t mark() const { return trace.lines.size(); }
    bool frozenAny() const {
        for (const engine::Instance* i : rt.instances())
            if (i->frozen) return true;
        return false;
    }
    const engine::Instance* overlapping(const engine::Instance& car,
                                        const std::string& name) const {
        for (const engine::Instance* i : rt.instances())
            if (i != &car && i->name() == name && i->box().overlaps(car.box())) return i;
        return nullptr;
    }
};

// What a tap plays and leaves behind, in short: "horn car obj_smoke02".
// What follows it (a crash in the same step) is the case's `then`.
std::string played(const std::vector<std::string>& events) {
    std::string out;
    for (const std::string& e : events) {
        std::string word;
        if (e == "sound car_horn") word = "horn";
        if (e == "sound car") word = "car";
        if (e.starts_with("create obj_smoke ")) word = "obj_smoke";
        if (e.starts_with("create obj_smoke02 ")) word = "obj_smoke02";
        if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

void run(const Case& c) {
    SCOPED_TRACE(c.what);
    Level w(c.level);
    const std::vector<puzzle::CarRow>& cars = w.table.cars;
    w.settle();
    std::vector<std::string> taps;
    long tapped = 0;
    const auto tap = [&](const std::string& form) {
        const std::size_t m = w.mark();
        w.tapAndStep(form);
        tapped = w.rt.stepNumber();
        taps.push_back(played(w.eventsSince(m)));
    };
    const bool chain = !*c.tap;
    const int sent = chain ? static_cast<int>(cars.size()) - 1 : c.sent;
    for (int i = 0; i < sent; ++i) {
        const std::string& free = cars[i].free;
        ASSERT_TRUE(w.stepsUntil([&] { return w.rt.firstLive(free) != nullptr; })) << free << "\n"
                                                                                   << w.picture();
        tap(free);
        ASSERT_TRUE(w.stepsUntil([&] { return w.rt.firstLive(free) == nullptr; })) << free << "\n"
                                                                                   << w.picture();
    }
    if (!chain) taps.clear();  // only a chain play compares every tap
    if (*c.placed.name) w.rt.create(c.placed.name, c.placed.col * 64 + 32, c.placed.row * 64 + 32);
    const std::string form = chain ? cars.back().free : c.tap;
    ASSERT_TRUE(w.stepsUntil([&] { return w.rt.firstLive(form) != nullptr; })) << form << "\n"
                                                                               << w.picture();
    engine::Instance* car = w.rt.firstLive(form);
    ASSERT_NE(car, nullptr) << "no " << form << "\n" << w.picture();
    const int x = car->x;
    const int y = car->y;
    const std::size_t m = w.mark();
    tap(form);
    EXPECT_EQ(taps, c.taps);

    switch (c.then) {
        case Then::Crash:
        case Then::SilentCrash: {
            ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); })) << w.picture();
            const std::string s = std::to_string(w.rt.stepNumber());
            EXPECT_TRUE(car->inRoom) << w.picture();
            EXPECT_NE(w.overlapping(*car, c.meets), nullptr) << "not caught on " << c.meets << "\n"
                                                             << w.picture();
            EXPECT_EQ(w.count(s + " create obj_restart_L1 416 224"), 1);
            if (c.then == Then::Crash)
                EXPECT_EQ(w.count(s + " sound out_crash"), 1);
            else
                for (const std::string& e : w.eventsSince(m)) EXPECT_NE(e, "sound out_crash");
            break;
        }
        case Then::DelayedFail:
        case Then::ImmediateFail: {
            ASSERT_TRUE(w.stepsUntil([&] { return !car->inRoom || w.failed(); }, 1000))
                << w.picture();
            ASSERT_FALSE(car->inRoom) << "crashed on the way\n" << w.picture();
            const long left = w.rt.stepNumber();
            EXPECT_EQ(w.count(std::to_string(left) + " sound out_crash"), 1);
            if (c.then == Then::ImmediateFail) {
                EXPECT_TRUE(w.failed());
                break;
            }
            EXPECT_FALSE(w.failed());
            for (int i = 0; i < 10; ++i) w.rt.step();
            EXPECT_FALSE(w.frozenAny());  // play goes on meanwhile
            ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
            EXPECT_EQ(w.rt.stepNumber(), left + 20);
            EXPECT_EQ(w.count(std::to_string(left + 20) + " sound out_crash"), 0);
            break;
        }
        case Then::Nothing:
            for (int i = 0; i < 60; ++i) w.rt.step();
            EXPECT_EQ(w.eventsSince(m), std::vector<std::string>{});
            EXPECT_EQ(car->x, x);
            EXPECT_EQ(car->y, y);
            break;
        case Then::Clear: {
            const std::string& puff = cars.back().smoke;
            if (!puff.empty()) {  // the puff goes while the car drives on
                ASSERT_TRUE(w.stepsUntil([&] { return w.liveCount(puff) == 0; }));
                EXPECT_EQ(w.rt.stepNumber(), tapped + 10);
                EXPECT_TRUE(car->inRoom);
            }
            ASSERT_TRUE(w.stepsUntil([&] { return !car->inRoom; }));
            const long left = w.rt.stepNumber();
            ASSERT_TRUE(w.stepsUntil([&] { return w.rt.room().name == "LEVELS_ROOM"; }));
            EXPECT_EQ(w.rt.stepNumber(), left + 20);
            EXPECT_TRUE(shell::isUnlocked(w.rt, c.level + 1));
            EXPECT_EQ(w.count(std::to_string(left + 20) + " write leveldata.txt"), 1);
            break;
        }
    }
}

// Layouts, by cell (column, row):
//   23: G (11,1); B (0,2) pink (1,2); OB (0,3); DP (0,4) y (1,4) red (11,4); W (11,6) OR (12,6)
//   24: red (10,2); pink (5,4) B (10,4) y (11,4) DP (12,4); W (2,5) G (10,5); OB (11,6) OR (12,6)
//   25: red (10,2) G (11,2) Gry (12,2); OR (10,3) B (11,3); y (11,4) DP (12,4); W (2,5) OB (11,5);
//   pink (2,6)
// clang-format off
const Case kCases[] = {
    // Level 23: y also lists DP, which stands right behind it.
    {"23: y's locked form honks and crashes on red", 23, 0, "obj_car_y_locked23_R", {"horn car"}, Then::Crash,
     "obj_red_locked23_T"},
    {"23: DP's locked form is caught at once by y's locked form, which lists it", 23, 0,
     "obj_Dpink_locked23_R", {"horn car"}, Then::Crash, "obj_car_y_locked23_R"},
    {"23: DP is caught by y's standing free form too", 23, 2, "obj_Dpink_locked23_R", {"horn car"},
     Then::Crash, "L23_car_y"},
    {"23: DP meeting nothing: a delayed fail", 23, 3, "obj_Dpink_locked23_R", {"horn car"}, Then::DelayedFail},
    {"23: OR's locked form, car alone, crashes on W", 23, 0, "obj_OR_locked23_L", {"car"}, Then::Crash,
     "obj_W_locked23_T"},
    {"23: OR meeting nothing: a delayed fail", 23, 5, "obj_OR_locked23_L", {"car"}, Then::DelayedFail},
    {"23: B's locked form honks and crashes on pink", 23, 0, "obj_B_locked23_R", {"horn car"}, Then::Crash,
     "obj_Pin_locked23_D"},
    {"23: B meeting nothing: an immediate fail", 23, 4, "obj_B_locked23_R", {"horn car"}, Then::ImmediateFail},
    {"23: in chain order, horns and puffs; the clear unlocks 24", 23, 0, "",
     {"car obj_smoke02", "car", "horn car obj_smoke", "car", "car", "horn car", "car obj_smoke02",
      "horn car obj_smoke", "car"},
     Then::Clear},

    // Level 24: y also lists DP, which stands right behind it.
    {"24: B's locked form honks and crashes on pink, which holds no list", 24, 0, "obj_B_locked24_L",
     {"horn car"}, Then::Crash, "L24_car_pink"},
    {"24: W's locked form honks and crashes on G", 24, 0, "obj_W_locked24_R", {"horn car"}, Then::Crash,
     "obj_G_locked24_T"},
    {"24: W meeting nothing: a delayed fail", 24, 4, "obj_W_locked24_R", {"horn car"}, Then::DelayedFail},
    {"24: y's locked form passes over B and crashes on pink", 24, 0, "obj_car_y_locked24_L", {"car"},
     Then::Crash, "L24_car_pink"},
    {"24: y meeting nothing: a delayed fail", 24, 2, "obj_car_y_locked24_L", {"car"}, Then::DelayedFail},
    {"24: DP's locked form is caught at once by y's locked form", 24, 0, "obj_Dpink_locked24_L", {"car"},
     Then::Crash, "obj_car_y_locked24_L"},
    {"24: DP is caught by y's standing free form too", 24, 4, "obj_Dpink_locked24_L", {"car"}, Then::Crash,
     "L24_car_y"},
    {"24: DP meeting nothing: a delayed fail", 24, 5, "obj_Dpink_locked24_L", {"car"}, Then::DelayedFail},
    {"24: OR's locked form crashes on OB", 24, 0, "obj_OR_locked24_L", {"car"}, Then::Crash,
     "obj_OB_locked24_T"},
    {"24: in chain order, horns and puffs; the clear unlocks 25", 24, 0, "",
     {"car", "horn car obj_smoke02", "car", "horn car", "car obj_smoke02", "horn car", "car obj_smoke02",
      "horn car", "car obj_smoke02"},
     Then::Clear},

    // Level 25: y lists DP, Gry's locked form lists G, and G crashes in silence.
    {"25: pink's locked form, car alone: a delayed fail", 25, 0, "obj_Pin_locked25_R", {"car"},
     Then::DelayedFail},
    {"25: y's locked form honks: a delayed fail", 25, 0, "obj_car_y_locked25_L", {"horn car"},
     Then::DelayedFail},
    {"25: DP's locked form is caught at once by y's locked form", 25, 0, "obj_Dpink_locked25_L", {"car"},
     Then::Crash, "obj_car_y_locked25_L"},
    {"25: Gry's locked form honks and crashes on G's locked form, with a sound", 25, 0, "obj_Gry_locked25_L",
     {"horn car"}, Then::Crash, "obj_G_locked25_L"},
    {"25: Gry's locked form crashes on G's free form, with a sound", 25, 1, "obj_Gry_locked25_L", {"horn car"},
     Then::Crash, "L25_car_G"},
    {"25: Gry meeting nothing: a delayed fail", 25, 2, "obj_Gry_locked25_L", {"horn car"}, Then::DelayedFail},
    {"25: G's free form crashes in silence", 25, 1, "L25_car_G", {"horn car obj_smoke02"}, Then::SilentCrash,
     "obj_B_locked25_T", {"obj_B_locked25_T", 5, 2}},
    {"25: the first car crashes with a sound", 25, 0, "L25_car_red", {"car"}, Then::Crash, "obj_W_locked25_D",
     {"obj_W_locked25_D", 5, 2}},
    {"25: in chain order, horns and puffs; the clear unlocks 26", 25, 0, "",
     {"car", "horn car obj_smoke02", "car", "horn car obj_smoke02", "car obj_smoke02", "horn car obj_smoke02",
      "car", "horn car", "car", "horn car"},
     Then::Clear},
};
// clang-format on

TEST(Levels23To25, PlayAsTheirTablesSay) {
    for (const Case& c : kCases) run(c);
}

}  // namespace
