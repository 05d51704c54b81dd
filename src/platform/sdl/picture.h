#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace sdl {

// A painted picture as pixels, cut to what its painter touched: colours
// straight (not multiplied by their alpha), and the largest fully opaque
// rectangle in it, which is copied without blending.
struct Painting {
    int w = 0;
    int h = 0;
    int dx = 0;  // its top left corner, from the corner of the picture's box
    int dy = 0;
    SDL_Rect core{0, 0, 0, 0};
    std::vector<std::uint32_t> pixels;  // ARGB8888, w by h

    bool empty() const { return w == 0; }
    bool samePixels(const Painting& o) const {
        return w == o.w && h == o.h && dx == o.dx && dy == o.dy && pixels == o.pixels;
    }
};

// Cuts a painting from a canvas of `w` by `h` pixels (ARGB8888, `pitch`
// pixels a row) that shapes were blended onto from clear, which leaves
// their colour multiplied by their alpha; (`boxX`, `boxY`) is where the
// picture's box has its top left corner. Empty if nothing was painted.
Painting cutPainting(const std::uint32_t* canvas, int pitch, int w, int h, int boxX, int boxY);

// A painting kept as a texture of one renderer, for as long as it is shown.
class Picture {
public:
    Picture() = default;
    Picture(SDL_Renderer* renderer, std::shared_ptr<const Painting> painting);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool empty() const { return !painting_ || painting_->empty(); }
    // Copies it with its box's top left corner at (`x`, `y`) in output
    // pixels, its colour scaled by `shade` / 255, with opacity `alpha`.
    void copy(int x, int y, std::uint8_t shade, std::uint8_t alpha);

private:
    void release();

    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<const Painting> painting_;
    SDL_Texture* all_ = nullptr;  // blended, but for its opaque core
    std::uint8_t alpha_ = 255;
    std::uint8_t shade_ = 255;
};

}  // namespace sdl
