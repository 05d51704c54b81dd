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
    // Entries are never removed, so a returned reference stays good for later shots with the same
    // path.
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

// Cleans up on each return from runWindow once video has started: the renderer before its window,
// the video subsystem last. Either pointer may still be null after an early failure.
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

namespace {

// The window's loop, one round a pass: input, the steps that are due (input
// before each), a frame when its picture has changed, then painting ahead
// and sleep until the next step.
class WindowLoop {
public:
    WindowLoop(engine::Runtime& rt, const Window& w, Fonts& fonts)
        : rt_(rt), w_(w), drawer_(w.renderer, fonts), watch_(probe()) {}

    int run() {
        while (!rt_.ended()) {
            takeInput();
            if (rt_.ended()) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const int due = runDueSteps(now);
            if (rt_.ended()) break;
            if (due > 0 || redraw_) presentIfChanged();
            waitForNextStep(now);
        }
        return 0;
    }

private:
    // Every event since the last look. Input is taken before every step,
    // catch-up steps included, so a release lands in the step after it
    // happened however busy the machine is.
    void takeInput() {
        SDL_Event e;
        while (!rt_.ended() && SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT) {
                redraw_ = true;
                continue;
            }
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w_.window, &ww, &wh);
            const auto in = translate(e, {ww, wh, rt_.room().width, rt_.room().height});
            if (!in) continue;
            switch (in->kind) {
                case WindowInput::Kind::Pointer:
                    rt_.queuePointerRelease(in->x, in->y);
                    break;
                case WindowInput::Kind::Key:
                    rt_.queueKeyRelease();
                    break;
                case WindowInput::Kind::Close:
                    rt_.endGameNow();
                    break;
                case WindowInput::Kind::Fullscreen:
                    toggleFullscreen(w_.window);
                    break;
                case WindowInput::Kind::Shot:
                    shotFile_ = "carpark-" + std::to_string(rt_.stepNumber()) + ".png";
                    redraw_ = true;
                    break;
            }
        }
    }

    // The steps the clock says are due by `now`; returns how many.
    int runDueSteps(Uint64 now) {
        const int due =
            clock_.advance(static_cast<double>(now - last_) / ticks_, rt_.room().stepsPerSecond);
        last_ = now;
        for (int i = 0; i < due && !rt_.ended(); ++i) {
            if (i > 0) takeInput();
            if (rt_.ended()) break;
            if (watch_.beforeStep) watch_.beforeStep(rt_);
            rt_.step();
        }
        return due;
    }

    // A frame is drawn and presented only when its picture changes (a step
    // changed what it shows, or the window was exposed or resized).
    void presentIfChanged() {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(w_.renderer, &ow, &oh);
        drawer_.list(rt_, fitRoom(ow, oh, rt_.room().width, rt_.room().height), ow, oh, next_);
        if (redraw_ || !next_.sameAs(shown_)) {
            drawer_.draw(next_);
            saveShotIfAsked();
            SDL_RenderPresent(w_.renderer);
            if (watch_.presented) watch_.presented(rt_);
            // The sound device opens once the first frame is up.
            if (MixerAudio* audio = sounds(); audio && !audioOpened_) audio->open();
            audioOpened_ = true;
            std::swap(shown_, next_);
        }
        redraw_ = false;
    }

    // F12 asked for the frame just drawn.
    void saveShotIfAsked() {
        if (shotFile_.empty()) return;
        const std::string problem = saveShown(w_.renderer, shotFile_);
        if (problem.empty())
            std::cerr << "carpark: saved " << shotFile_ << '\n';
        else
            std::cerr << "carpark: cannot save " << shotFile_ << ": " << problem << '\n';
        shotFile_.clear();
    }

    // Until the next step is due: first the pictures still to paint, one at
    // a time while there is time for one more, then asleep, to the
    // microsecond: no waking early to poll, and what the sleep overran the
    // clock makes good.
    void waitForNextStep(Uint64 now) {
        const auto untilNextStep = [&] {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_;
            return clock_.untilNextStep(rt_.room().stepsPerSecond) - spent;
        };
        drawer_.paintAhead(rt_, [&] { return untilNextStep() > kPaintingTime; });
        const double wait = untilNextStep();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        if (watch_.woke) watch_.woke();
    }

    engine::Runtime& rt_;
    const Window& w_;
    FrameDrawer drawer_;
    StepClock clock_;
    const WindowProbe watch_;
    const double ticks_ = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last_ = SDL_GetPerformanceCounter();
    bool redraw_ = true;
    bool audioOpened_ = false;
    std::string shotFile_;
    DrawList shown_, next_;
};

}  // namespace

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
    WindowLoop loop(rt, w, fonts);
    if (probe().opened) probe().opened(renderer);
    return loop.run();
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
