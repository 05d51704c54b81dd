#pragma once

#include <SDL.h>

#include <optional>

namespace sdl {

// What one window event means to the game.
struct WindowInput {
    enum class Kind { Pointer, Key, Close, Shot, Fullscreen };
    Kind kind = Kind::Pointer;
    int x = 0;  // room pixel, for a pointer release
    int y = 0;
};

// The window's size in the units its mouse events use, and the room's.
struct InputFrame {
    int windowW = 0;
    int windowH = 0;
    int roomW = 0;
    int roomH = 0;
};

// Left-button and finger releases become pointer releases at room pixels
// (none over the bars), the space key's release the key release, a closed
// window the end of the game. A touch that SDL also reports as a mouse click
// (or a click reported as a touch) counts once.
std::optional<WindowInput> translate(const SDL_Event& event, const InputFrame& frame);

}  // namespace sdl
