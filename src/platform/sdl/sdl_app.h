#pragma once

// The SDL front end as the program uses it: the window's loop, its sound, the
// shots a headless run saves, and a probe for the tests and benchmarks.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/runtime.h"

namespace sdl {

struct WindowOptions {
    std::string fontPath;  // empty: the Debian path of DejaVu Sans
};

// SDL's name for the platform the game runs on ("Linux", "iOS", "Android", ...).
std::string platformName();

// The game's synthesized sounds on the audio device; without one the game
// runs silent, which it reports once on `err`. The device is opened, and the
// sounds made on a thread of their own, once the window's first frame is up
// (or at the first sound, if that comes sooner).
std::unique_ptr<engine::Audio> openAudio(std::ostream& err);

// What a benchmark or a test may watch of the window's loop, each optional:
// which renderer it draws with (and why), then, called before every step
// (after its input is taken), after every present, and each time the loop
// wakes from waiting for the next step.
struct WindowProbe {
    std::function<void(const std::string& renderer)> opened;
    std::function<void(engine::Runtime&)> beforeStep;
    std::function<void(engine::Runtime&)> presented;
    std::function<void()> woke;
};
// Every window opened from now on is watched so (an empty probe: none is).
void watchWindows(WindowProbe probe);

// Opens the window and runs the started game until it ends; returns an exit code.
// It draws with the renderer that costs least on the machine (see
// renderer_choice.h); CARPARK_RENDERER=software or =accelerated overrides it.
// F12 saves the frame shown, at the window's size, as carpark-STEP.png in the
// working directory; F11 toggles full screen.
int runWindow(engine::Runtime& rt, const WindowOptions& options);

// Draws the current frame with the software renderer and saves it as a PNG.
// Returns an error text, empty on success.
std::string saveShot(const engine::Runtime& rt, const std::string& file,
                     const WindowOptions& options);

}  // namespace sdl
