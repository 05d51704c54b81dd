#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl {

// A painted picture kept as textures of one renderer, cut to the pixels the
// painter touched. Its largest fully opaque rectangle is copied without
// blending, only the rest is blended; and it keeps one darkened copy of
// itself for the veil it lies under.
class Picture {
public:
    Picture() = default;
    // From a canvas of `w` by `h` pixels (ARGB8888) that shapes were blended
    // onto from clear, which leaves their colour multiplied by their alpha;
    // (`boxX`, `boxY`) is where the picture's box has its top left corner.
    // The pixels are used up. An empty picture if nothing was painted.
    Picture(SDL_Renderer* renderer, std::vector<std::uint32_t>& pixels, int w, int h, int boxX,
            int boxY);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool empty() const { return w_ == 0; }
    // Copies it with its box's top left corner at (`x`, `y`) in output
    // pixels, its colour scaled by `shade` / 255, with opacity `alpha`.
    void copy(int x, int y, std::uint8_t shade, std::uint8_t alpha);

private:
    struct Copy {
        SDL_Texture* all = nullptr;   // blended
        SDL_Texture* core = nullptr;  // the opaque rectangle, not blended
        std::uint8_t alpha = 255;
    };
    void make(Copy& c, std::uint8_t shade);
    void release();

    SDL_Renderer* renderer_ = nullptr;
    int dx_ = 0;  // from the box's corner
    int dy_ = 0;
    int w_ = 0;
    int h_ = 0;
    SDL_Rect core_{0, 0, 0, 0};
    std::vector<std::uint32_t> pixels_;  // colour not multiplied by alpha
    Copy plain_;
    Copy shaded_;
    std::uint8_t shadedBy_ = 255;
};

}  // namespace sdl
