#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <iostream>

namespace sdl {

std::string preferencePath() {
    char* p = SDL_GetPrefPath("", "carpark");
    if (!p) return {};
    std::string out = p;
    SDL_free(p);
    return out;
}

std::string platformName() { return SDL_GetPlatform(); }

int runWindow(engine::Runtime&, const WindowOptions&) {
    std::cerr << "carpark: the window is not available yet; use --headless\n";
    return 1;
}

std::string saveShot(const engine::Runtime&, const std::string&, const WindowOptions&) {
    return "not available yet";
}

}  // namespace sdl
