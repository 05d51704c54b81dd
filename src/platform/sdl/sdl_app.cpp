#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>

#include "platform/sdl/fonts.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/input.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/step_clock.h"

namespace sdl {

namespace {

// The time a picture painted ahead may take at most: with less than this
// left before the next step, the window sleeps.
constexpr double kPaintingTime = 0.004;

// Shots reuse their fonts, so a missing font is reported once, not per shot.
Fonts& shotFonts(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Fonts>> fonts;
    auto& f = fonts[path];
    if (!f) f = std::make_unique<Fonts>(path, std::cerr);
    return *f;
}

void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The frame the window shows, bars and all, at the window's own pixels: to
// be read after drawing and before presenting, while the frame is whole.
std::string saveShown(SDL_Renderer* renderer, const std::string& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return SDL_GetError();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return SDL_GetError();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    std::string problem;
    if (SDL_RenderReadPixels(renderer, nullptr, surface->format->format, surface->pixels,
                             surface->pitch) != 0)
        problem = SDL_GetError();
    else
        problem = savePng(surface, file);
    SDL_FreeSurface(surface);
    return problem;
}

WindowProbe& probe() {
    static WindowProbe watching;
    return watching;
}

// The sounds the front end made last, for the window to open their device
// once its first frame is up.
MixerAudio*& sounds() {
    static MixerAudio* made = nullptr;
    return made;
}

class WindowAudio : public MixerAudio {
public:
    using MixerAudio::MixerAudio;
    ~WindowAudio() override {
        if (sounds() == this) sounds() = nullptr;
    }
};

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace

std::string platformName() { return SDL_GetPlatform(); }

void watchWindows(WindowProbe p) { probe() = std::move(p); }

std::unique_ptr<engine::Audio> openAudio(std::ostream& err) {
    auto audio = std::make_unique<WindowAudio>(err);
    sounds() = audio.get();
    return audio;
}

int runWindow(engine::Runtime& rt, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "carpark: cannot open a window (" << SDL_GetError() << "); try --headless\n";
        return 1;
    }
    Window w;
    const engine::Room& first = rt.room();
    w.window =
        SDL_CreateWindow("Car Park", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.width,
                         first.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) {
        std::cerr << "carpark: cannot open a window (" << SDL_GetError() << ")\n";
        return 1;
    }
    SDL_SetWindowMinimumSize(w.window, first.width / 4, first.height / 4);
    std::string renderer;
    w.renderer = openRenderer(w.window, rendererWish(std::getenv("CARPARK_RENDERER")), renderer);
    if (!w.renderer) {
        std::cerr << "carpark: cannot draw in the window (" << SDL_GetError() << ")\n";
        return 1;
    }

    Fonts fonts(options.fontPath, std::cerr);
    FrameDrawer drawer(w.renderer, fonts);
    StepClock clock;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool redraw = true;
    std::string shotFile;  // F12 asked for the next frame drawn
    DrawList shown, next;
    const WindowProbe watch = probe();
    bool audioOpened = false;
    if (watch.opened) watch.opened(renderer);

    // Input is taken before every step, catch-up steps included, so a release
    // lands in the step after it happened however busy the machine is.
    const auto takeInput = [&] {
        SDL_Event e;
        while (!rt.ended() && SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT) {
                redraw = true;
                continue;
            }
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w.window, &ww, &wh);
            const auto in = translate(e, {ww, wh, rt.room().width, rt.room().height});
            if (!in) continue;
            switch (in->kind) {
                case WindowInput::Kind::Pointer:
                    rt.queuePointerRelease(in->x, in->y);
                    break;
                case WindowInput::Kind::Key:
                    rt.queueKeyRelease();
                    break;
                case WindowInput::Kind::Close:
                    rt.endGameNow();
                    break;
                case WindowInput::Kind::Fullscreen:
                    toggleFullscreen(w.window);
                    break;
                case WindowInput::Kind::Shot:
                    shotFile = "carpark-" + std::to_string(rt.stepNumber()) + ".png";
                    redraw = true;
                    break;
            }
        }
    };

    while (!rt.ended()) {
        takeInput();
        if (rt.ended()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const int due =
            clock.advance(static_cast<double>(now - last) / ticks, rt.room().stepsPerSecond);
        last = now;
        for (int i = 0; i < due && !rt.ended(); ++i) {
            if (i > 0) takeInput();
            if (rt.ended()) break;
            if (watch.beforeStep) watch.beforeStep(rt);
            rt.step();
        }
        if (rt.ended()) break;

        // A frame is drawn and presented only when its picture changes (a
        // step changed what it shows, or the window was exposed or resized).
        if (due > 0 || redraw) {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
            drawer.list(rt, fitRoom(ow, oh, rt.room().width, rt.room().height), ow, oh, next);
            if (redraw || !next.sameAs(shown)) {
                drawer.draw(next);
                if (!shotFile.empty()) {
                    const std::string problem = saveShown(w.renderer, shotFile);
                    if (problem.empty())
                        std::cerr << "carpark: saved " << shotFile << '\n';
                    else
                        std::cerr << "carpark: cannot save " << shotFile << ": " << problem << '\n';
                    shotFile.clear();
                }
                SDL_RenderPresent(w.renderer);
                if (watch.presented) watch.presented(rt);
                if (MixerAudio* audio = sounds(); audio && !audioOpened) audio->open();
                audioOpened = true;
                std::swap(shown, next);
            }
            redraw = false;
        }
        // Until the next step is due: first the pictures still to paint,
        // one at a time while there is time for one more, then asleep, to
        // the microsecond: no waking early to poll, and what the sleep
        // overran the clock makes good.
        const auto untilNextStep = [&] {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
            return clock.untilNextStep(rt.room().stepsPerSecond) - spent;
        };
        drawer.paintAhead(rt, [&] { return untilNextStep() > kPaintingTime; });
        const double wait = untilNextStep();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        if (watch.woke) watch.woke();
    }
    return 0;
}

std::string saveShot(const engine::Runtime& rt, const std::string& file,
                     const WindowOptions& options) {
    const engine::Room& room = rt.room();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, room.width, room.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return SDL_GetError();
    std::string problem;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        {
            FrameDrawer drawer(renderer, shotFonts(options.fontPath));
            drawer.draw(rt, fitRoom(room.width, room.height, room.width, room.height));
        }
        SDL_RenderPresent(renderer);
        problem = savePng(surface, file);
        SDL_DestroyRenderer(renderer);
    } else {
        problem = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return problem;
}

}  // namespace sdl
