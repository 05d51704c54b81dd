/*
 * Turns a canvas of blended shapes into a compact picture and draws it with as little blending as
 * it can. cutPainting trims the canvas to its painted bounds, undoes the alpha multiplication and
 * then looks for the largest opaque rectangle, in that order, since the search reads the finished
 * pixels. A Picture shares the resulting painting and uploads its pixels as a texture of the same
 * size, so the painting's core and offsets serve directly as source and target positions in copy.
 * Between copies the texture stays in blend mode.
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
    // Per column, how many opaque pixels in a row end at the current y. The stack holds columns
    // whose runs strictly increase from bottom to top.
    std::vector<int> height(static_cast<std::size_t>(w), 0);
    std::vector<int> stack;
    SDL_Rect best{0, 0, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int& run = height[static_cast<std::size_t>(x)];
            run = alphaOf(px[static_cast<std::size_t>(y * w + x)]) == 255 ? run + 1 : 0;
        }
        // Must be emptied for each row: the last round pushes column w, which has no entry in
        // height.
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            // The extra column w counts as height 0, which pops all that is left and so measures
            // runs reaching the right edge.
            const int hx = x < w ? height[static_cast<std::size_t>(x)] : 0;
            while (!stack.empty() && height[static_cast<std::size_t>(stack.back())] >= hx) {
                const int top = height[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                // The column now on top is the nearest one to the left with a shorter run, so the
                // rectangle starts just after it. With runs 2, 3, 1, reaching x = 2 pops 3 (1
                // wide, area 3), then 2 (2 wide, area 4).
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (top * (x - left) > best.w * best.h) best = {left, y - top + 1, x - left, top};
            }
            stack.push_back(x);
        }
    }
    return best;
}

SDL_Texture* texture(SDL_Renderer* r, const std::uint32_t* pixels, int pitch, int w, int h,
                     SDL_BlendMode blend) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, pitch * 4);
    SDL_SetTextureBlendMode(t, blend);
    return t;
}

}  // namespace

Painting cutPainting(const std::uint32_t* canvas, int pitch, int w, int h, int boxX, int boxY) {
    Painting out;
    const auto at = [&](int x, int y) {
        return canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) +
                      static_cast<std::size_t>(x)];
    };
    // Inverted bounds: the first painted pixel sets all four, and right stays -1 if there is none.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alphaOf(at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return out;  // nothing was painted
    out.w = right - left + 1;
    out.h = bottom - top + 1;
    out.dx = left - boxX;
    out.dy = top - boxY;
    out.pixels.resize(static_cast<std::size_t>(out.w * out.h));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            std::uint32_t p = at(left + x, top + y);
            const std::uint32_t a = alphaOf(p);
            // Divided by its alpha, the colour blends as the shapes would
            // have blended straight onto the frame.
            if (a == 0) {
                // Avoids dividing by zero, and keeps invisible colour from making samePixels
                // differ.
                p = 0;
            } else if (a < 255) {
                // Rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The cap
                // keeps a channel above its alpha from spilling into the next one.
                const auto straight = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                };
                // Near-opaque alpha becomes exactly 255, the only value largestOpaque accepts; the
                // colour is still divided by the alpha it had.
                p = (a >= kOpaqueFrom ? 255 : a) << 24 | straight(p >> 16 & 0xFF) << 16 |
                    straight(p >> 8 & 0xFF) << 8 | straight(p & 0xFF);
            }
            out.pixels[static_cast<std::size_t>(y * out.w + x)] = p;
        }
    out.core = largestOpaque(out.pixels, out.w, out.h);
    // A zero width sends copy down its single blended path: 19 by 21 is dropped, 20 by 20 kept.
    if (out.core.w * out.core.h < kLeastCore) out.core = {0, 0, 0, 0};
    return out;
}

Picture::Picture(SDL_Renderer* renderer, std::shared_ptr<const Painting> painting)
    : renderer_(renderer), painting_(std::move(painting)) {
    if (empty()) return;
    const Painting& p = *painting_;
    all_ = texture(renderer_, p.pixels.data(), p.w, p.w, p.h, SDL_BLENDMODE_BLEND);
}

Picture::~Picture() { release(); }

// The member defaults are set first, so the assignment's release finds a null texture.
Picture::Picture(Picture&& o) noexcept { *this = std::move(o); }

Picture& Picture::operator=(Picture&& o) noexcept {
    if (this == &o) return *this;
    release();
    renderer_ = o.renderer_;
    painting_ = std::move(o.painting_);
    all_ = std::exchange(o.all_, nullptr);
    // These mirror the modulation already set on the texture, so they must travel with it.
    alpha_ = o.alpha_;
    shade_ = o.shade_;
    return *this;
}

void Picture::release() {
    if (all_) SDL_DestroyTexture(all_);
    all_ = nullptr;
}

void Picture::copy(int x, int y, std::uint8_t shade, std::uint8_t alpha) {
    if (empty() || alpha == 0 || !all_) return;
    const Painting& p = *painting_;
    // A new texture starts at 255 for both, as the fields do, so SDL is called only on a change.
    if (alpha_ != alpha) {
        SDL_SetTextureAlphaMod(all_, alpha);
        alpha_ = alpha;
    }
    if (shade_ != shade) {  // under a veil, as black laid over it would leave it
        SDL_SetTextureColorMod(all_, shade, shade, shade);
        shade_ = shade;
    }
    const int left = x + p.dx, top = y + p.dy;
    const SDL_Rect& c = p.core;
    // A translucent copy needs its core blended too, so the whole picture goes in one piece.
    if (alpha < 255 || c.w <= 0) {
        const SDL_Rect dst{left, top, p.w, p.h};
        SDL_RenderCopy(renderer_, all_, nullptr, &dst);
        return;
    }
    // The opaque core copied without blending, then the blended frame round
    // it: above, below, left and right of it.
    const SDL_Rect core{left + c.x, top + c.y, c.w, c.h};
    SDL_SetTextureBlendMode(all_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, all_, &c, &core);
    SDL_SetTextureBlendMode(all_, SDL_BLENDMODE_BLEND);
    const int below = c.y + c.h, right = c.x + c.w;
    // The strips must not overlap, or pixels would blend twice. For 100 by 60 with core {10, 5,
    // 80, 50}: two of 100 by 5, then two of 10 by 50.
    const SDL_Rect parts[4] = {{0, 0, p.w, c.y},
                               {0, below, p.w, p.h - below},
                               {0, c.y, c.x, c.h},
                               {right, c.y, p.w - right, c.h}};
    for (const SDL_Rect& part : parts) {
        if (part.w <= 0 || part.h <= 0) continue;
        const SDL_Rect dst{left + part.x, top + part.y, part.w, part.h};
        SDL_RenderCopy(renderer_, all_, &part, &dst);
    }
}

}  // namespace sdl
