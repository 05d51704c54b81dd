// The floors of the window's figures: bare SDL2 programs that do the least
// each figure needs, watched as the game's window is (bench/window/watch.h).
//
//   floor_window first-frame|idle|play default|software|chosen [--settle S] [--seconds S]
//
//   first-frame  a window of the room's size, one frame cleared and
//                presented, and out
//   idle         the same window, its first frame presented, then waking
//                60 times a second to poll its events and presenting nothing
//   play         presenting 60 frames a second: one full-window texture and
//                ten sprites of a car's size, blended, moving
//
//   default      the renderer a plain SDL program asks for (accelerated)
//   software     SDL's software renderer as SDL sets it up
//   chosen       the renderer the game's window would choose on this machine
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/sdl/renderer_choice.h"
#include "window/watch.h"

namespace {

constexpr int kW = 832, kH = 512;

SDL_Renderer* open(SDL_Window* w, const std::string& kind, std::string& chosen) {
    if (kind == "chosen") return sdl::openRenderer(w, sdl::RendererWish::Auto, chosen);
    chosen = kind;
    if (kind == "software") return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Texture* filled(SDL_Renderer* r, int w, int h, bool blended) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        const SDL_Rect row{0, y, w, 1};
        SDL_FillRect(s, &row,
                     SDL_MapRGBA(s->format, 60, 64, static_cast<Uint8>(70 + y % 64),
                                 blended && (y < 3 || y >= h - 3) ? 120 : 255));
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: floor_window first-frame|idle|play default|software|chosen\n");
        return 2;
    }
    const std::string mode = argv[1], kind = argv[2];
    double settle = 3, seconds = 10;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--settle") settle = std::stod(argv[i + 1]);
        if (std::string(argv[i]) == "--seconds") seconds = std::stod(argv[i + 1]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW,
                                     kH, SDL_WINDOW_RESIZABLE);
    std::string chosen;
    SDL_Renderer* r = w ? open(w, kind, chosen) : nullptr;
    if (!r) return 1;
    const bool play = mode == "play";
    SDL_Texture* ground = play ? filled(r, kW, kH, false) : nullptr;
    SDL_Texture* sprite = play ? filled(r, 64, 32, true) : nullptr;

    watch::Frames frames(1.0 / 60);
    SDL_SetRenderDrawColor(r, 40, 44, 52, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const double firstPresent = watch::epochNow();
    frames.presented("floor");
    if (mode == "first-frame") {
        std::printf("renderer=%s\n", chosen.c_str());
        frames.report(stdout, firstPresent);
        return 0;
    }
    const double start = watch::now();
    const double period = 1.0 / 60;
    for (long frame = 1;; ++frame) {
        frames.stepStarted();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        if (play) {
            SDL_RenderCopy(r, ground, nullptr, nullptr);
            for (int i = 0; i < 10; ++i) {
                const SDL_Rect at{static_cast<int>((frame * 3 + i * 83) % kW), 40 + i * 44, 64, 32};
                SDL_RenderCopy(r, sprite, nullptr, &at);
            }
            SDL_RenderPresent(r);
            frames.presented();
        }
        const double t = watch::now();
        if (!frames.measuring() && t - start >= settle) frames.startMeasuring();
        if (frames.measuring() && frames.measuredFor() >= seconds) break;
        const double due = start + static_cast<double>(frame) * period;
        if (due > t) std::this_thread::sleep_for(std::chrono::duration<double>(due - t));
        frames.woke();
    }
    std::printf("renderer=%s\n", chosen.c_str());
    frames.report(stdout, firstPresent);
    return 0;
}
