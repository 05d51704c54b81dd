#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/fakes.h"
#include "game/game.h"
#include "levels/levels.h"
#include "platform/directory_storage.h"
#include "shell/shell.h"

namespace {

// Clears every level that has its cars, in chain order, each car tapped in
// the first step after it is free: the whole game as a fast player plays it.
long playEveryLevel(engine::Runtime& rt) {
    long steps = 0;
    rt.gotoRoom(shell::kLevelsRoom);
    for (const puzzle::LevelTable* t : levels::all()) {
        rt.gotoRoom(shell::playRoomName(t->level));
        const std::string room = rt.room().name;
        std::size_t next = 0;
        for (int guard = 0; guard < 5000 && rt.room().name == room; ++guard, ++steps) {
            if (next < t->cars.size()) {
                const engine::Instance* car = rt.firstLive(t->cars[next].free);
                if (car && car->speed == 0) {
                    const engine::Rect b = car->box();
                    rt.queuePointerRelease(b.centreX(), b.centreY());
                    ++next;
                }
            }
            rt.step();
        }
    }
    return steps;
}

// The game's data folder in memory (tmpfs), so the writes of the level
// clears cost what the file system costs and no more than that.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        const char* given = std::getenv("CARPARK_BENCH_DATA");
        const std::filesystem::path base =
            given ? given : (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
        path = base / ("carpark-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_ScriptedPlayThrough(benchmark::State& state) {
    DataFolder folder;
    long steps = 0;
    engine::NullAudio audio;
    platform::DirectoryStorage storage(folder.path.string());
    engine::FakeAdService ads;
    for (auto _ : state) {
        // Only the steps are timed: building the game is the start-up's figure.
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>(audio, storage, ads);
        game::build(*rt, {});
        rt->start();
        state.ResumeTiming();
        steps += playEveryLevel(*rt);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["levels"] = static_cast<double>(levels::all().size());
}
BENCHMARK(BM_ScriptedPlayThrough)->Unit(benchmark::kMillisecond);

}  // namespace
