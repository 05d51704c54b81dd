/*
 * Turns a canvas of blended shapes into textures that are cheap to copy to the screen.
 * Construction trims the canvas to its painted bounds, divides colour by alpha, finds the largest
 * opaque rectangle and uploads the plain copy; the trimmed pixels stay in memory, so a darkened
 * copy can be built from them later. Drawing picks one of the two copies, then either blends it
 * whole or copies the opaque core unblended and blends the strips round it.
 */
#include "platform/sdl/picture.h"

#include <algorithm>
#include <utility>

namespace sdl {

namespace {

// Below this many pixels an opaque core saves less than its extra copies cost.
constexpr int kLeastCore = 400;
// Blending onto a picture's own opaque shapes rounds their alpha down a
// little (255 to 254); that much short of opaque is opaque.
constexpr std::uint32_t kOpaqueFrom = 250;

std::uint32_t alphaOf(std::uint32_t p) { return p >> 24; }

// The largest rectangle of pixels of alpha 255, by the histogram of opaque
// runs above each row.
SDL_Rect largestOpaque(const std::vector<std::uint32_t>& px, int w, int h) {
    std::vector<int> height(static_cast<std::size_t>(w), 0);
    std::vector<int> stack;
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int& run = height[static_cast<std::size_t>(x)];
            run = alphaOf(px[static_cast<std::size_t>(y * w + x)]) == 255 ? run + 1 : 0;
        }
        stack.clear();
        // The stack holds columns of strictly rising height; a lower or equal column closes the
        // taller ones, each giving a rectangle as wide as its height reaches. With runs 2, 3, 1,
        // the last column closes the 3 as an area of 3, then the 2 as 2 by 2, which wins with 4.
        // The extra turn at x == w has height 0 and closes whatever is left.
        for (int x = 0; x <= w; ++x) {
            const int hx = x < w ? height[static_cast<std::size_t>(x)] : 0;
            while (!stack.empty() && height[static_cast<std::size_t>(stack.back())] >= hx) {
                const int top = height[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (top * (x - left) > best.w * best.h) best = {left, y - top + 1, x - left, top};
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

Picture::Picture(SDL_Renderer* renderer, std::vector<std::uint32_t>& pixels, int w, int h, int boxX,
                 int boxY)
    : renderer_(renderer) {
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alphaOf(pixels[static_cast<std::size_t>(y * w + x)]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return;  // nothing was painted
    w_ = right - left + 1;
    h_ = bottom - top + 1;
    dx_ = left - boxX;
    dy_ = top - boxY;
    pixels_.resize(static_cast<std::size_t>(w_ * h_));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            std::uint32_t p = pixels[static_cast<std::size_t>((top + y) * w + left + x)];
            const std::uint32_t a = alphaOf(p);
            // Divided by its alpha, the colour blends as the shapes would
            // have blended straight onto the frame.
            if (a == 0) {
                p = 0;
            } else if (a < 255) {
                // Rounded division: colour 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The
                // cap is for a colour that rounding left above its alpha; without it the value
                // would spill into the next channel.
                const auto straight = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                };
                p = (a >= kOpaqueFrom ? 255 : a) << 24 | straight(p >> 16 & 0xFF) << 16 |
                    straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
            }
            pixels_[static_cast<std::size_t>(y * w_ + x)] = p;
        }
    // Must follow the loop above, which lifts nearly opaque alphas to the 255 this search looks
    // for.
    core_ = largestOpaque(pixels_, w_, h_);
    if (core_.w * core_.h < kLeastCore) core_ = {0, 0, 0, 0};
    make(plain_, 255);
}

Picture::~Picture() { release(); }

Picture::Picture(Picture&& o) noexcept { *this = std::move(o); }

Picture& Picture::operator=(Picture&& o) noexcept {
    if (this == &o) return *this;
    release();
    renderer_ = o.renderer_;
    dx_ = o.dx_;
    dy_ = o.dy_;
    w_ = o.w_;
    h_ = o.h_;
    core_ = o.core_;
    pixels_ = std::move(o.pixels_);
    // The textures have one owner: the source is left with null pointers, so its destructor can't
    // destroy what this picture now holds.
    plain_ = std::exchange(o.plain_, {});
    shaded_ = std::exchange(o.shaded_, {});
    shadedBy_ = o.shadedBy_;
    o.w_ = 0;
    return *this;
}

void Picture::release() {
    for (Copy* c : {&plain_, &shaded_}) {
        if (c->all) SDL_DestroyTexture(c->all);
        if (c->core) SDL_DestroyTexture(c->core);
        *c = {};
    }
}

void Picture::make(Copy& c, std::uint8_t shade) {
    if (c.all) SDL_DestroyTexture(c.all);
    if (c.core) SDL_DestroyTexture(c.core);
    // Also resets the remembered alpha to 255, the alpha modulation a new texture starts with.
    c = {};
    std::vector<std::uint32_t> shadedPixels;
    const std::uint32_t* src = pixels_.data();
    if (shade != 255) {
        shadedPixels.resize(pixels_.size());
        // Rounds to nearest: 200 at shade 128 gives (25600 + 127) / 255 = 100. Alpha is left
        // alone, so core_ fits the darkened copy as well.
        const auto dim = [shade](std::uint32_t v) { return (v * shade + 127) / 255; };
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const std::uint32_t p = pixels_[i];
            shadedPixels[i] = (p & 0xFF000000u) | dim(p >> 16 & 0xFF) << 16 |
                              dim(p >> 8 & 0xFF) << 8 | dim(p & 0xFF);
        }
        src = shadedPixels.data();
    }
    c.all =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w_, h_);
    if (!c.all) return;
    SDL_UpdateTexture(c.all, nullptr, src, w_ * 4);
    SDL_SetTextureBlendMode(c.all, SDL_BLENDMODE_BLEND);
    if (core_.w > 0) {
        c.core = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   core_.w, core_.h);
        if (c.core) {
            // The source starts at the core's first pixel, but the pitch stays a whole picture
            // row, to step over the pixels beside the core.
            SDL_UpdateTexture(c.core, nullptr, src + core_.y * w_ + core_.x, w_ * 4);
            SDL_SetTextureBlendMode(c.core, SDL_BLENDMODE_NONE);
        }
    }
}

void Picture::copy(int x, int y, std::uint8_t shade, std::uint8_t alpha) {
    if (empty() || alpha == 0) return;
    // Only the last shade is remembered: a steady veil reuses its copy, while a changed shade
    // builds it again.
    if (shade != 255 && (shadedBy_ != shade || !shaded_.all)) {
        make(shaded_, shade);
        shadedBy_ = shade;
    }
    Copy& c = shade == 255 ? plain_ : shaded_;
    if (!c.all) return;
    if (c.alpha != alpha) {
        SDL_SetTextureAlphaMod(c.all, alpha);
        c.alpha = alpha;
    }
    const int left = x + dx_, top = y + dy_;
    // The core is copied without blending and would ignore the opacity, so a faded picture is
    // blended whole, as is one without a core.
    if (alpha < 255 || !c.core) {
        const SDL_Rect dst{left, top, w_, h_};
        SDL_RenderCopy(renderer_, c.all, nullptr, &dst);
        return;
    }
    const SDL_Rect core{left + core_.x, top + core_.y, core_.w, core_.h};
    SDL_RenderCopy(renderer_, c.core, nullptr, &core);
    // The blended frame round the core: above, below, left and right of it.
    const int below = core_.y + core_.h, right = core_.x + core_.w;
    // For a 100 by 60 picture with core {10, 5, 80, 50}, the strips are 100 by 5 above and below
    // and 10 by 50 at left and right. They don't overlap, so no pixel is blended twice.
    const SDL_Rect parts[4] = {{0, 0, w_, core_.y},
                               {0, below, w_, h_ - below},
                               {0, core_.y, core_.x, core_.h},
                               {right, core_.y, w_ - right, core_.h}};
    for (const SDL_Rect& part : parts) {
        if (part.w <= 0 || part.h <= 0) continue;
        const SDL_Rect dst{left + part.x, top + part.y, part.w, part.h};
        SDL_RenderCopy(renderer_, c.all, &part, &dst);
    }
}

}  // namespace sdl
