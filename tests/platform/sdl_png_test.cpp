/*
 * Fills surfaces of three sizes with computed pixels, encodes each through sdl::pngFile and
 * decodes the bytes with SDL_image. Both sides are gathered row by row as 32-bit ARGB words, so
 * one vector comparison covers colour and alpha alike.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/png_file.h"

namespace {

// A picture of every kind of pixel, opaque and not, reads back from its PNG
// file as it was, through another library's reader.
TEST(SdlPng, APictureReadsBackPixelForPixel) {
    for (const auto& [w, h] : {std::pair{1, 1}, {37, 5}, {300, 200}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        std::vector<std::uint32_t> want;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Unsigned arithmetic wraps at 32 bits, so the high byte, alpha, varies along with
                // the colours; pixel (0, 0) comes out as 0, fully transparent.
                const std::uint32_t v =
                    static_cast<std::uint32_t>(x * 7919 + y * 104729) * 2654435761u;
                // The pitch counts bytes and may exceed w * 4, so the row offset is added before
                // the cast.
                auto* row =
                    reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                row[x] = v;
                want.push_back(v);
            }
        const std::string png = sdl::pngFile(s);
        SDL_FreeSurface(s);
        ASSERT_FALSE(png.empty());
        SDL_Surface* raw =
            IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // The loader picks its own pixel format; without this conversion the words would not be
        // comparable.
        SDL_Surface* back = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_EQ(back->w, w);
        ASSERT_EQ(back->h, h);
        std::vector<std::uint32_t> got;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(back->pixels) + y * back->pitch);
            got.insert(got.end(), row, row + w);
        }
        SDL_FreeSurface(back);
        EXPECT_EQ(got, want) << w << "x" << h;
    }
}

}  // namespace
