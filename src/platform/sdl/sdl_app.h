#pragma once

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
// runs silent, which it reports once on `err`.
std::unique_ptr<engine::Audio> openAudio(std::ostream& err);

// Opens the window and runs the started game until it ends; returns an exit code.
// F12 saves the frame shown, at the window's size, as carpark-STEP.png in the
// working directory; F11 toggles full screen.
int runWindow(engine::Runtime& rt, const WindowOptions& options);

// Draws the current frame with the software renderer and saves it as a PNG.
// Returns an error text, empty on success.
std::string saveShot(const engine::Runtime& rt, const std::string& file,
                     const WindowOptions& options);

}  // namespace sdl
