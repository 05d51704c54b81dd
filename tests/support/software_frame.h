#pragma once

// A frame of SDL's software renderer in memory, for drawing tests: a surface,
// its renderer, and its pixels to compare.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace testing_support {

// The pixels of a surface of 32 bits a pixel, row by row.
inline std::vector<std::uint32_t> pixelsOf(SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

struct SoftwareFrame {
    explicit SoftwareFrame(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareFrame() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    std::vector<std::uint32_t> pixels() {
        SDL_RenderFlush(renderer);
        return pixelsOf(surface);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace testing_support
