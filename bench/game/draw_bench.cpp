#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/fakes.h"
#include "engine/runtime.h"
#include "game/game.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "scenes/scenes.h"

namespace {

// A software renderer drawing into a surface the room's size: what a shot
// does, and the slowest way the window can draw.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Target(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

struct Ports {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    engine::NoAdService ads;
};

// One frame drawn again and again by one drawer, which keeps its pictures
// from frame to frame as the window's does.
void drawFrames(benchmark::State& state, const engine::Runtime& rt) {
    const engine::Room& room = rt.room();
    Target target(room.width, room.height);
    sdl::Fonts fonts("", std::cerr);
    sdl::FrameDrawer drawer(target.renderer, fonts);
    const sdl::Letterbox box = sdl::fitRoom(room.width, room.height, room.width, room.height);
    for (auto _ : state) {
        drawer.draw(rt, box);
        SDL_RenderPresent(target.renderer);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Every kind of room as the player sees it: BM_Frame/title, BM_Frame/fail, ...
const bool registered = [] {
    for (const std::string& kind : scenes::kinds())
        benchmark::RegisterBenchmark(("BM_Frame/" + kind).c_str(), [kind](benchmark::State& state) {
            const auto scene = scenes::make(kind);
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

// From nothing to the first frame on screen: the game built and started,
// the renderer and fonts opened, the title room drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Ports p;
        engine::Runtime rt(p.audio, p.storage, p.ads);
        game::build(rt, {});
        rt.start();
        Target target(rt.room().width, rt.room().height);
        sdl::Fonts fonts("", std::cerr);
        sdl::FrameDrawer drawer(target.renderer, fonts);
        drawer.draw(
            rt, sdl::fitRoom(rt.room().width, rt.room().height, rt.room().width, rt.room().height));
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
