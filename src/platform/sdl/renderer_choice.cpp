// The renderer that costs least on the machine: SDL's software one where the
// accelerated one would be OpenGL on a software rasteriser.

#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Whether the machine can have a graphics card for OpenGL to use: on Linux
// it shows as a render node (or NVIDIA's own device). Without one, Mesa's
// OpenGL is its software rasteriser, which need not be loaded to be known.
bool mayHaveGpu() {
#ifdef __linux__
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && *soft != '0')
        return false;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

// The OpenGL renderer string of the renderer's context, empty if it has none.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

SDL_Renderer* openSoftware(SDL_Window* window) {
    // On X11 the window's own shared-memory picture takes the frames; by
    // default SDL would hand them to an OpenGL texture, on whatever
    // rasteriser that has.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

RendererWish rendererWish(const char* value) {
    if (!value) return RendererWish::Auto;
    const std::string v = lower(value);
    if (v == "software") return RendererWish::Software;
    if (v == "accelerated") return RendererWish::Accelerated;
    return RendererWish::Auto;
}

bool isSoftwareRasteriser(std::string_view renderer) {
    const std::string r = lower(renderer);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader",
                             "basic render driver"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "?";
    const std::string gl = glRendererOf(renderer);
    return gl.empty() ? info.name : std::string(info.name) + " on " + gl;
}

SDL_Renderer* openRenderer(SDL_Window* window, RendererWish wish, std::string& chosen) {
    SDL_Renderer* r = nullptr;
    if (wish == RendererWish::Software) {
        chosen = "software, as asked";
        if ((r = openSoftware(window))) return r;
    } else if (wish == RendererWish::Auto && !mayHaveGpu()) {
        chosen = "software: no graphics card";
        if ((r = openSoftware(window))) return r;
    } else if ((r = SDL_CreateRenderer(window, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))) {
        const std::string gl = glRendererOf(r);
        if (wish == RendererWish::Auto && isSoftwareRasteriser(gl)) {
            SDL_DestroyRenderer(r);
            chosen = "software: OpenGL would run on " + gl;
            if ((r = openSoftware(window))) return r;
        } else {
            chosen = rendererName(r);
            return r;
        }
    }
    // Whatever SDL can make of this window.
    if ((r = SDL_CreateRenderer(window, -1, 0))) chosen = rendererName(r) + ", the only one";
    return r;
}

}  // namespace sdl
