// The step benchmark: a room of many swinging boxes, with overlap holders that
// meet their neighbours or with none meeting, and the allocations of a step.

#include <benchmark/benchmark.h>

#include <cmath>

#include "allocations.h"
#include "engine/fakes.h"
#include "engine/runtime.h"
#include "platform/ad_service.h"

namespace {

using engine::Dir;
using engine::Instance;
using engine::Runtime;

constexpr int kPitchX = 96;  // 64 by 32 boxes, 32 pixels apart
constexpr int kPitchY = 64;
constexpr int kSwing = 8;  // steps each way

// N boxes of 64 by 32 on a grid, each swinging left and right at 3 px per
// step. One in ten holds an overlap rule over every box; half of those (one
// in twenty of all) swing against their neighbours and meet them, a few
// steps of every swing, so the overlap phase runs handlers every step.
// With `meeting` false every box swings in step with the others and
// nothing ever overlaps.
void runSteps(benchmark::State& state, bool meeting) {
    const int n = static_cast<int>(state.range(0));
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    platform::DesktopAdService ads;
    Runtime rt(audio, storage, ads);
    long hits = 0, visits = 0;
    const auto step = [&visits](Runtime&, Instance&) { ++visits; };
    const auto swing = [](Runtime& r, Instance& self) {
        self.setMotion(self.direction == Dir::Right ? Dir::Left : Dir::Right, 3);
        r.setTimer(self, 0, 2 * kSwing);
    };
    const auto hit = [&hits](Runtime&, Instance&, Instance&) { ++hits; };
    const engine::PictureBox box{64, 32, 32, 16};
    rt.defineObject({.name = "box", .box = box, .timer = {swing}, .step = step});
    rt.defineObject({.name = "holder",
                     .box = box,
                     .timer = {swing},
                     .step = step,
                     .overlaps = {{"box", hit}, {"holder", hit}}});
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
    const int rows = (n + cols - 1) / cols;
    std::vector<engine::Placement> placed;
    for (int i = 0; i < n; ++i)
        placed.push_back(
            {i % 10 == 5 ? "holder" : "box", 48 + (i % cols) * kPitchX, 32 + (i / cols) * kPitchY});
    rt.addRoom({.name = "busy",
                .width = cols * kPitchX,
                .height = rows * kPitchY,
                .placed = std::move(placed)});
    rt.start();
    int i = 0;
    for (Instance* inst : rt.instances()) {
        const bool against = meeting && i++ % 20 == 5;
        inst->setMotion(against ? Dir::Left : Dir::Right, 3);
        rt.setTimer(*inst, 0, kSwing);
    }
    for (int warm = 0; warm < 4 * kSwing; ++warm) rt.step();
    hits = 0;
    const std::size_t before = bench::allocations();
    for (auto _ : state) rt.step();
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(bench::allocations() - before) / steps;
    state.counters["meetings/step"] = static_cast<double>(hits) / steps;
    benchmark::DoNotOptimize(visits);
}

void BM_Step(benchmark::State& state) { runSteps(state, true); }
BENCHMARK(BM_Step)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The same room with nothing overlapping: the step at its quietest.
void BM_StepQuiet(benchmark::State& state) { runSteps(state, false); }
BENCHMARK(BM_StepQuiet)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
