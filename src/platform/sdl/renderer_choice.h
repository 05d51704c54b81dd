#pragma once

// Which of SDL's renderers the window draws with: the one that costs least
// on this machine. A real graphics card draws fastest through SDL's
// accelerated renderer; where that renderer would only be OpenGL on a
// software rasteriser (llvmpipe and its kind, on a machine without a GPU or
// in a virtual display), SDL's own software renderer draws the same frames
// for a fraction of the time and memory.

#include <SDL.h>

#include <string>
#include <string_view>

namespace sdl {

enum class RendererWish { Auto, Software, Accelerated };

// What CARPARK_RENDERER asks for: "software", "accelerated", or anything
// else (unset included) for the machine to decide.
RendererWish rendererWish(const char* value);

// Whether an OpenGL renderer string (GL_RENDERER) or a Direct3D adapter
// names a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view renderer);

// The window's renderer as the wish and the machine decide; null (with
// SDL's error) if none can be made. `chosen` tells which it is and why.
SDL_Renderer* openRenderer(SDL_Window* window, RendererWish wish, std::string& chosen);

// The renderer's name, and for OpenGL what its driver says it runs on.
std::string rendererName(SDL_Renderer* renderer);

}  // namespace sdl
