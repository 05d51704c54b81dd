#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/fakes.h"
#include "engine/runtime.h"
#include "platform/ad_service.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/renderer_choice.h"
#include "scenes/scenes.h"

namespace {

// A window of the room's size on the renderer the game's window would
// choose on this machine (CARPARK_RENDERER as for the game), so a frame
// costs here what it costs the player, its present included.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string chosen;
    Window(int w, int h) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window =
            SDL_CreateWindow("frames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (window)
            renderer = sdl::openRenderer(window, sdl::rendererWish(std::getenv("CARPARK_RENDERER")),
                                         chosen);
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

struct Ports {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    platform::DesktopAdService ads;
};

// Frames of one room drawn and presented by one drawer, which keeps its
// pictures from frame to frame as the window's does, all painted ahead as
// the window paints them. With `step`, the game runs a step before each
// frame (and its room starts again, untimed, whenever `again` says so).
void drawFrames(benchmark::State& state, engine::Runtime& rt, bool step = false, int again = 0) {
    const engine::Room& room = rt.room();
    Window w(room.width, room.height);
    if (!w.renderer) {
        state.SkipWithError("no window to draw in");
        return;
    }
    sdl::Fonts fonts("", std::cerr);
    sdl::FrameDrawer drawer(w.renderer, fonts);
    const sdl::Letterbox box = sdl::fitRoom(room.width, room.height, room.width, room.height);
    drawer.draw(rt, box);
    while (drawer.paintAhead(rt, [] { return true; })) {
    }
    for (auto _ : state) {
        if (step) {
            if (again > 0 && rt.roomStep() >= again) {
                state.PauseTiming();
                rt.restartRoom();
                drawer.draw(rt, box);  // the room's first frame: its ground
                while (drawer.paintAhead(rt, [] { return true; })) {
                }
                state.ResumeTiming();
            }
            rt.step();
        }
        drawer.draw(rt, box);
        SDL_RenderPresent(w.renderer);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(w.chosen);
}

// Every kind of room as the player sees it, on the window's renderer:
// BM_Frame/title (its cover fading, a step before each frame), BM_Frame/fail, ...
const bool registered = [] {
    for (const std::string& kind : scenes::kinds())
        benchmark::RegisterBenchmark(("BM_Frame/" + kind).c_str(), [kind](benchmark::State& state) {
            const auto scene = scenes::make(kind);
            if (kind == "title")
                drawFrames(state, scene->rt, true,
                           150);  // the fade's first 150 steps, again and again
            else
                drawFrames(state, scene->rt);
        })->Unit(benchmark::kMicrosecond);
    return true;
}();

// A car park far fuller than any level: sixty cars of every colour facing
// every way, and their smoke.
void BM_DrawCrowdedCarPark(benchmark::State& state) {
    Ports p;
    engine::Runtime rt(p.audio, p.storage, p.ads);
    const char* colours[] = {"red", "y", "pink", "W", "OB", "OR", "B", "G", "Gry", "DP"};
    const char* facings[] = {"left", "right", "up", "down"};
    std::vector<engine::Placement> placed;
    for (int i = 0; i < 60; ++i) {
        const std::string facing = facings[i % 4];
        const bool across = facing == "left" || facing == "right";
        const std::string name = "car_" + std::to_string(i);
        rt.defineObject({.name = name,
                         .box = across ? engine::PictureBox{64, 32, 32, 16}
                                       : engine::PictureBox{32, 64, 16, 32},
                         .look = {{"kind", "car"},
                                  {"colour", colours[i % 10]},
                                  {"facing", facing},
                                  {"form", "locked"}}});
        placed.push_back({name, 32 + (i % 13) * 64, 32 + (i / 13) * 96});
    }
    rt.defineObject({.name = "obj_smoke", .box = {40, 32, 20, 16}, .look = {{"kind", "smoke"}}});
    for (int i = 0; i < 6; ++i) placed.push_back({"obj_smoke", 100 + i * 120, 470});
    rt.addRoom({.name = "busy", .placed = placed, .background = "carpark"});
    rt.start();
    drawFrames(state, rt);
}
BENCHMARK(BM_DrawCrowdedCarPark)->Unit(benchmark::kMicrosecond);

}  // namespace
