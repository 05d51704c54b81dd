#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "allocations.h"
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
    // The player's side looks each car up once, so the figures are the game's.
    std::vector<const engine::ObjectType*> freeForms;
    freeForms.reserve(16);
    for (const puzzle::LevelTable* t : levels::all()) {
        rt.gotoRoom(shell::playRoomName(t->level));
        const engine::Room* room = &rt.room();
        freeForms.clear();
        for (const puzzle::CarRow& car : t->cars) freeForms.push_back(&rt.object(car.free));
        std::size_t next = 0;
        for (int guard = 0; guard < 5000 && &rt.room() == room; ++guard, ++steps) {
            if (next < freeForms.size()) {
                const engine::Instance* car = rt.firstLive(*freeForms[next]);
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

void playThrough(benchmark::State& state, engine::Storage& storage) {
    long steps = 0;
    std::size_t allocations = 0;
    engine::NullAudio audio;
    engine::FakeAdService ads;
    for (auto _ : state) {
        // Only the steps are timed: building the game is the start-up's figure.
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>(audio, storage, ads);
        game::build(*rt, {});
        rt->start();
        state.ResumeTiming();
        const std::size_t before = bench::allocations();
        steps += playEveryLevel(*rt);
        allocations += bench::allocations() - before;
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    // Every heap allocation of the play, the player's side and the level
    // clears' writes included, with no trace written.
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["levels"] = static_cast<double>(levels::all().size());
}

void BM_ScriptedPlayThrough(benchmark::State& state) {
    DataFolder folder;
    platform::DirectoryStorage storage(folder.path.string());
    playThrough(state, storage);
}
BENCHMARK(BM_ScriptedPlayThrough)->Unit(benchmark::kMillisecond);

// The same with the progress file in memory: the runtime and the game alone.
void BM_ScriptedPlayThroughInMemory(benchmark::State& state) {
    engine::MemoryStorage storage;
    playThrough(state, storage);
}
BENCHMARK(BM_ScriptedPlayThroughInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
