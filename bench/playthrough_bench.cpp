#include <benchmark/benchmark.h>

#include "engine/fakes.h"
#include "game/game.h"
#include "levels/levels.h"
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

void BM_ScriptedPlayThrough(benchmark::State& state) {
    long steps = 0;
    for (auto _ : state) {
        engine::NullAudio audio;
        engine::MemoryStorage storage;
        engine::FakeAdService ads;
        engine::Runtime rt(audio, storage, ads);
        game::build(rt, {});
        rt.start();
        steps += playEveryLevel(rt);
    }
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["levels"] = static_cast<double>(levels::all().size());
}
BENCHMARK(BM_ScriptedPlayThrough)->Unit(benchmark::kMillisecond);

}  // namespace
