// Random play, seeded, over every room of the game with every level unlocked,
// on a real data folder: taps aimed mostly at what answers a tap (buttons,
// free and locked cars), the space key and short waits. It knows no level's
// layout: it finds its targets among the live instances. A crash fails it
// (under the sanitizers, so does any memory fault), so does a room where for
// 1,000 steps nothing answers a tap or the space key and no timer counts,
// and so does a progress file that is not whole afterwards.
//
// CARPARK_SOAK_SEED and CARPARK_SOAK_STEPS (at least that many steps) let a
// longer soak run by hand, say for every seed from 1 to 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "engine/fakes.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "platform/directory_storage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStuckSteps = 1000;

// Notes each room entered and each write that failed.
class RoomsTrace : public engine::TraceSink {
public:
    void line(const std::string& text) override {
        const std::string event = text.substr(text.find(' ') + 1);
        if (event.starts_with("room ")) {
            ++entries[event.substr(5)];
            entered = true;
        }
        if (event.starts_with("write-failed ")) ++failedWrites;
    }
    std::map<std::string, int> entries;
    bool entered = false;
    int failedWrites = 0;
};

// One run of the game, from the title, on the data folder.
struct GameRun {
    engine::NullAudio audio;
    engine::FakeAdService ads;
    platform::DirectoryStorage storage;
    engine::Runtime rt{audio, storage, ads};
    explicit GameRun(const std::string& dir, RoomsTrace& trace) : storage(dir) {
        game::build(rt, game::Settings{});
        rt.setTrace(&trace);
        rt.start();
    }
};

std::string look(const engine::Instance& i, const std::string& key) {
    auto it = i.object->look.find(key);
    return it == i.object->look.end() ? std::string() : it->second;
}

// Something in the room can still happen: a tap or the space key is
// answered, or a timer counts.
bool somethingAnswers(const engine::Runtime& rt) {
    for (const engine::Instance* i : rt.instances()) {
        if (!i->live()) continue;
        if (i->object->pointer || i->object->key) return true;
        for (int t : i->timers)
            if (t > 0) return true;
    }
    return false;
}

TEST(Soak, RandomPlayOverEveryRoomHoldsUp) {
    std::string dir = (fs::temp_directory_path() / "carpark-soak-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string unlocked = "0\n";
    for (int n = 2; n <= 50; ++n) unlocked += "1\n";
    std::ofstream(fs::path(dir) / "leveldata.txt", std::ios::binary) << unlocked;

    const char* seed = std::getenv("CARPARK_SOAK_SEED");
    std::mt19937 rng(seed ? static_cast<unsigned>(std::atol(seed)) : 20240612u);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };

    RoomsTrace trace;
    auto run = std::make_unique<GameRun>(dir, trace);
    std::map<std::string, int> taps;  // by object name: the less tapped, the likelier
    double slips = 1;  // in a room with cars: how often a tap goes elsewhere than a free car
    long steps = 0, quietFor = 0;
    int runs = 1;

    const std::size_t roomCount = run->rt.rooms().size();
    std::set<std::string> wanted;
    // Every room, but level 13's quit room: only its red car sent off in a
    // narrow window leads there, which a longer soak reaches (a million steps
    // or so) and a short one seldom does.
    for (const engine::Room& r : run->rt.rooms())
        if (r.name != "quit_room_13") wanted.insert(r.name);
    auto allSeen = [&] {
        for (const std::string& r : wanted)
            if (!trace.entries.count(r)) return false;
        return true;
    };

    auto step = [&]() -> bool {
        run->rt.step();
        ++steps;
        if (trace.entered) {
            trace.entered = false;
            // A room with cars is played in turn carefully (every level is
            // cleared too, not only failed), with a slip now and then, and wildly.
            const int entries = trace.entries[run->rt.room().name];
            bool cars = false;
            for (const engine::Instance* i : run->rt.instances()) cars |= look(*i, "kind") == "car";
            slips = !cars ? 1 : entries % 3 == 1 ? 0 : entries % 3 == 2 ? 0.1 : 1;
        }
        quietFor = somethingAnswers(run->rt) ? 0 : quietFor + 1;
        EXPECT_LT(quietFor, kStuckSteps) << "nothing can happen any more in " << run->rt.room().name
                                         << " at step " << run->rt.stepNumber();
        if (quietFor >= kStuckSteps) return false;
        if (run->rt.ended()) {  // the quit button: the next run starts from the title
            EXPECT_EQ(trace.failedWrites, 0);
            run = std::make_unique<GameRun>(dir, trace);
            ++runs;
        }
        return true;
    };

    const char* least = std::getenv("CARPARK_SOAK_STEPS");
    const long kLeast = least ? std::atol(least) : 150'000;
    const long kMost = std::max(kLeast, 1'500'000L);
    while (steps < kMost && (steps < kLeast || !allSeen())) {
        const double action = std::uniform_real_distribution<>(0, 1)(rng);
        if (action < 0.6) {
            std::vector<const engine::Instance*> targets;
            std::vector<double> weights;
            // Careful play taps nothing but a free car standing still, as
            // long as any car is live (the fail screen freezes them all).
            bool carsLive = false;
            for (const engine::Instance* i : run->rt.instances())
                carsLive |= i->live() && look(*i, "kind") == "car";
            const bool onlyFreeCars = carsLive && !chance(slips);
            for (const engine::Instance* i : run->rt.instances()) {
                if (!i->live() || !i->object->pointer) continue;
                if (onlyFreeCars && (look(*i, "form") != "free" || i->speed != 0)) continue;
                targets.push_back(i);
                weights.push_back(1.0 / (1 + taps[i->name()]));
            }
            if (!targets.empty()) {
                const engine::Instance& t = *targets[std::discrete_distribution<std::size_t>(
                    weights.begin(), weights.end())(rng)];
                ++taps[t.name()];
                const engine::Rect b = t.box();
                run->rt.queuePointerRelease(between(b.left, b.right - 1),
                                            between(b.top, b.bottom - 1));
            }
        } else if (action < 0.65 && chance(slips)) {
            const engine::Room& room = run->rt.room();
            run->rt.queuePointerRelease(between(0, room.width - 1), between(0, room.height - 1));
        } else if (action < 0.75) {
            run->rt.queueKeyRelease();
        } else {
            for (int i = between(1, 20); i > 1; --i)
                if (!step()) break;
        }
        if (!step()) break;
    }
    run->rt.endGameNow();
    run.reset();

    std::string missed;
    for (const std::string& r : wanted)
        if (!trace.entries.count(r)) missed += " " + r;
    EXPECT_EQ(missed, "") << "rooms never entered in " << steps << " steps";
    EXPECT_EQ(trace.failedWrites, 0);
    // Every level was unlocked already and nothing locks one: the file is
    // whole, and as it was.
    std::ifstream in(fs::path(dir) / "leveldata.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), unlocked);
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files.insert(e.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{"leveldata.txt"});
    std::cout << "[ soak     ] " << steps << " steps, " << runs << " runs, " << trace.entries.size()
              << " of " << roomCount << " rooms entered\n";
    fs::remove_all(dir);
}

}  // namespace
