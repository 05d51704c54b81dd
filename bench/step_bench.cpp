/*
 * Measures one step of the runtime with a crowd of moving objects that share one overlap rule. The
 * room is filled and started once, outside the timed loop. Positions therefore carry over from one
 * iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/fakes.h"
#include "engine/runtime.h"

namespace {

using engine::Dir;
using engine::Instance;
using engine::Runtime;

// 1,000 boxes drive back and forth across the room, each testing overlaps
// against every other: the runtime's worst case for one step.
void BM_StepThousandMovingOverlappers(benchmark::State& state) {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    engine::NoAdService ads;
    Runtime rt(audio, storage, ads);
    long hits = 0;
    rt.defineObject({.name = "mover",
                     .box = {16, 16, 8, 8},
                     .step =
                         [](Runtime& r, Instance& s) {
                             if (s.x < 8) s.setMotion(Dir::Right, 3);
                             if (s.x > r.room().width - 8) s.setMotion(Dir::Left, 3);
                         },
                     .overlaps = {{"mover", [&hits](Runtime&, Instance&, Instance&) { ++hits; }}}});
    std::vector<engine::Placement> placed;
    // The strides share no factor with 800 or 480, so the pair repeats only after 2400 boxes and
    // no two start on the same spot; i = 22 gives x = 30, y = 222.
    for (int i = 0; i < 1000; ++i)
        placed.push_back({"mover", (i * 37) % 800 + 16, (i * 53) % 480 + 16});
    rt.addRoom({.name = "busy", .placed = placed});
    rt.start();
    int i = 0;
    // The step handler only turns boxes near the edges, so they need a first push.
    for (Instance* inst : rt.instances()) inst->setMotion(++i % 2 ? Dir::Right : Dir::Left, 3);
    for (auto _ : state) rt.step();
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StepThousandMovingOverlappers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
