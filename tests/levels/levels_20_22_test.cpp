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
//   20: B (1,3) OR (2,3) y (5,3) G (8,3); pink (4,5) OB (7,5) red (11,5) W (12,5)
//   21: red (2,1) OB (11,1); W (2,3); B (2,5) OR (11,5) DP (12,5); G (1,6) pink (11,6); y (11,7)
//   22: pink (11,2) y (12,2); OR (11,3) B (12,3); W (1,4) G (11,4) OB (12,4); DP (0,5) red (1,5)
// clang-format off
const Case kCases[] = {
    // Level 20: the four horizontal cars list the four vertical ones, and no one else.
    {"20: OR's locked form honks and is caught on y, which holds no list", 20, 0, "obj_OR_locked20_R",
     {"horn car"}, Then::Crash, "L20_car_y"},
    {"20: OR meeting nothing: a delayed fail", 20, 2, "obj_OR_locked20_R", {"horn car"}, Then::DelayedFail},
    {"20: red's locked form, car alone, crashes on OB", 20, 0, "obj_red_locked20_L", {"car"}, Then::Crash,
     "obj_OB_locked20_D"},
    {"20: red meeting nothing: a delayed fail", 20, 4, "obj_red_locked20_L", {"car"}, Then::DelayedFail},
    {"20: B passes over OR's locked form and crashes on y", 20, 0, "obj_B_locked20_R", {"horn car"},
     Then::Crash, "L20_car_y"},
    {"20: B passes over OR's free form: an immediate fail", 20, 4, "obj_B_locked20_R", {"horn car"},
     Then::ImmediateFail},
    {"20: W passes over red and crashes on OB", 20, 0, "obj_W_locked20_L", {"car"}, Then::Crash,
     "obj_OB_locked20_D"},
    {"20: W passes over red: an immediate fail", 20, 4, "obj_W_locked20_L", {"car"}, Then::ImmediateFail},
    {"20: in chain order, horns and puffs; the clear unlocks 21", 20, 0, "",
     {"car", "horn car", "car", "car", "horn car obj_smoke", "car obj_smoke02", "horn car obj_smoke", "car"},
     Then::Clear},

    // Level 21: OR also lists DP, which stands right behind it.
    {"21: OR's locked form crashes on B", 21, 0, "obj_OR_locked21_L", {"car"}, Then::Crash, "obj_B_locked21_T"},
    {"21: OR meeting nothing: a delayed fail", 21, 2, "obj_OR_locked21_L", {"car"}, Then::DelayedFail},
    {"21: OB's locked form honks and crashes on red", 21, 0, "obj_OB_locked21_L", {"horn car"}, Then::Crash,
     "obj_red_locked21_D"},
    {"21: OB meeting nothing: a delayed fail", 21, 3, "obj_OB_locked21_L", {"horn car"}, Then::DelayedFail},
    {"21: G's locked form crashes on pink", 21, 0, "obj_G_locked21_R", {"car"}, Then::Crash,
     "obj_Pin_locked21_T"},
    {"21: DP's locked form is caught at once by OR's locked form, which lists it", 21, 0,
     "obj_Dpink_locked21_L", {"horn car"}, Then::Crash, "obj_OR_locked21_L"},
    {"21: DP is caught by OR's standing free form too", 21, 3, "obj_Dpink_locked21_L", {"horn car"},
     Then::Crash, "L21_car_OR"},
    {"21: DP meeting nothing: an immediate fail", 21, 4, "obj_Dpink_locked21_L", {"horn car"},
     Then::ImmediateFail},
    {"21: the first car's free form holds a list", 21, 0, "L21_car_W", {"car obj_smoke"}, Then::Crash,
     "obj_B_locked21_T", {"obj_B_locked21_T", 7, 3}},
    {"21: in chain order, horns and puffs; the clear unlocks 22", 21, 0, "",
     {"car obj_smoke", "horn car", "car", "car", "horn car obj_smoke02", "car", "car obj_smoke", "horn car",
      "horn car obj_smoke02"},
     Then::Clear},

    // Level 22: red also lists DP, which stands right behind it; y's free form holds a list.
    {"22: DP's locked form honks and is caught by the first car's list", 22, 0, "obj_Dpink_locked22_R",
     {"horn car"}, Then::Crash, "L22_car_red"},
    {"22: DP meeting nothing: a delayed fail", 22, 1, "obj_Dpink_locked22_R", {"horn car"}, Then::DelayedFail},
    {"22: pink's locked form, car alone: a delayed fail", 22, 0, "obj_Pin_locked22_L", {"car"},
     Then::DelayedFail},
    {"22: OB's locked form honks and crashes on G", 22, 0, "obj_OB_locked22_L", {"horn car"}, Then::Crash,
     "obj_G_locked22_T"},
    {"22: OB meeting nothing: an immediate fail", 22, 7, "obj_OB_locked22_L", {"horn car"}, Then::ImmediateFail},
    {"22: y's inert locked form ignores a tap", 22, 0, "obj_car_y_locked22_L", {""}, Then::Nothing},
    {"22: y's free form lists the vertical cars", 22, 3, "L22_car_y", {"car obj_smoke02"}, Then::Crash,
     "obj_W_locked22_D", {"obj_W_locked22_D", 6, 2}},
    {"22: the first car's list names DP", 22, 0, "L22_car_red", {"car"}, Then::Crash, "obj_Dpink_locked22_R",
     {"obj_Dpink_locked22_R", 6, 5}},
    {"22: in chain order, horns and puffs; the clear unlocks 23", 22, 0, "",
     {"car", "car obj_smoke02", "horn car", "car obj_smoke02", "car", "horn car", "car", "horn car",
      "horn car obj_smoke02"},
     Then::Clear},
};
// clang-format on

TEST(Levels20To22, PlayAsTheirTablesSay) {
    for (const Case& c : kCases) run(c);
}

}  // namespace
