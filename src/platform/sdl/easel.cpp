/*
 * Paints pictures into a surface in memory with SDL's software renderer and hands on the pixels.
 * Every kind of picture goes through paint(), which makes or reuses the canvas, clears the corner
 * it needs, runs the given painter and flushes. Sprites, pieces and tops are then cut into
 * paintings of their own, while the ground is returned in place. Surface, renderer and pen are
 * shared by all of them, so each painting overwrites the one before. A canvas that cannot be had
 * gives an empty result.
 */
#include "platform/sdl/easel.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pen.h"

namespace sdl {

namespace {

// The room round a picture's box its first canvas leaves, in room pixels.
constexpr float kNearReach = 24;

// Whether anything was painted on the outermost pixels of the canvas.
bool touchesEdge(const Easel::Pixels& px, int w, int h) {
    // The top byte of an ARGB8888 pixel is its alpha, so this test needs a canvas cleared to alpha
    // 0. The pitch here counts pixels, not bytes.
    const auto at = [&](int x, int y) {
        return px.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.pitch) +
                         static_cast<std::size_t>(x)] >>
               24;
    };
    for (int x = 0; x < w; ++x)
        if (at(x, 0) || at(x, h - 1)) return true;
    for (int y = 0; y < h; ++y)
        if (at(0, y) || at(w - 1, y)) return true;
    return false;
}

}  // namespace

Easel::Easel(Fonts& fonts) : fonts_(fonts) {}

Easel::Easel(Fonts& fonts, void* pixels, int w, int h, int pitch) : fonts_(fonts), fixed_(true) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    // If either step fails pen_ stays null, and paint() then returns nothing on every call.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) pen_ = std::make_unique<Pen>(renderer_, fonts_, 1);
}

Easel::~Easel() {
    // Lets putAway() release the renderer and surface of a fixed easel too. SDL does not free
    // pixels that a surface was only wrapped around, so the caller's memory stays.
    fixed_ = false;
    putAway();
}

void Easel::putAway() {
    if (fixed_) return;
    // The pen draws through the renderer and the renderer into the surface, so they go in that
    // order.
    pen_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

template <typename Fn>
Easel::Pixels Easel::paint(int w, int h, SDL_Color ground, float scale, Fn&& fn) {
    if (w <= 0 || h <= 0) return {};
    if (fixed_ && (!pen_ || surface_->w < w || surface_->h < h)) return {};
    if (!surface_ || surface_->w < w || surface_->h < h) {
        // The canvas never shrinks in either direction: 100 by 40 asked for 60 by 80 becomes 100
        // by 80. Both sizes are read before putAway() drops the old surface.
        const int cw = std::max(w, surface_ ? surface_->w : 0);
        const int ch = std::max(h, surface_ ? surface_->h : 0);
        putAway();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return {};
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            // Leaves no surface without a renderer behind, so the next call starts afresh.
            putAway();
            return {};
        }
        pen_ = std::make_unique<Pen>(renderer_, fonts_, scale);
    }
    // Only the corner the painting needs, cleared and clipped to.
    SDL_RenderSetScale(renderer_, 1, 1);
    // SDL scales the viewport it is given, so the scale is set back to 1 first and the area stays
    // in output pixels.
    const SDL_Rect area{0, 0, w, h};
    SDL_RenderSetViewport(renderer_, &area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the fill replaces the old pixels, alpha included; blended, a clear ground
    // would leave the last picture standing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer_, scale, scale);
    pen_->setScale(scale);
    fn(*pen_);
    // SDL may hold drawing commands back in a batch, so they are carried out before the pixels are
    // read.
    SDL_RenderFlush(renderer_);
    return {static_cast<const std::uint32_t*>(surface_->pixels), surface_->pitch / 4};
}

Painting Easel::sprite(const Painter* painter, const engine::ObjectType& type, int frame,
                       engine::Dir heading, float scale) {
    if (painter && !painter->paint) return {};  // a veil with no picture
    // Starts from a blank instance, so nothing of the last sprite shows in this one. Only whether
    // the speed is zero follows from the heading.
    standIn_ = {};
    standIn_.object = &type;
    standIn_.frame = frame;
    standIn_.direction = heading;
    standIn_.speed = heading == engine::Dir::None ? 0 : 1;
    // Most pictures keep close to their box: first a canvas with a little
    // room round it, and only if the picture reaches its edge one with all
    // the room a painter may take.
    for (const float reach : {kNearReach, static_cast<float>(kReach)}) {
        const engine::PictureBox& pb = type.box;
        // Rounded up to whole output pixels, then divided by the scale again for the box's place,
        // so the box starts on a pixel. At scale 1.3 a reach of 24 gives 31.2, so 32, and the box
        // lies at about 24.6 room pixels.
        const int margin = static_cast<int>(std::ceil(reach * scale));
        const int w =
            static_cast<int>(std::ceil(static_cast<float>(pb.width) * scale)) + 2 * margin;
        const int h =
            static_cast<int>(std::ceil(static_cast<float>(pb.height) * scale)) + 2 * margin;
        const Pixels px = paint(w, h, {0, 0, 0, 0}, scale, [&](Pen& pen) {
            const float at = static_cast<float>(margin) / scale;
            const Sprite local{
                standIn_,
                {at, at, static_cast<float>(pb.width), static_cast<float>(pb.height)},
                frame};
            if (painter)
                painter->paint(pen, local);
            else
                paintMissing(pen, local);
        });
        if (!px.pixels) return {};
        // Paint on the edge may mean that some was cut off, so the picture is painted again with
        // more room. At kReach the result is kept even if it touches the edge.
        if (reach < kReach && touchesEdge(px, w, h)) continue;
        return cutPainting(px.pixels, px.pitch, w, h, margin, margin);
    }
    return {};
}

Painting Easel::piece(const RoomPainter& background, int kind, float scale) {
    // Serves as half the canvas's width and height and as the origin, so a piece can be painted to
    // every side of its own centre.
    const int reach = static_cast<int>(std::ceil(kPieceReach * scale));
    const Pixels px = paint(2 * reach, 2 * reach, {0, 0, 0, 0}, scale, [&](Pen& pen) {
        pen.push(static_cast<float>(reach) / scale, static_cast<float>(reach) / scale);
        background.piece(pen, kind);
        pen.pop();
    });
    if (!px.pixels) return {};
    return cutPainting(px.pixels, px.pitch, 2 * reach, 2 * reach, reach, reach);
}

Painting Easel::top(const RoomPainter& background, const engine::Room& room, int w, int h,
                    float scale) {
    const Pixels px =
        paint(w, h, {0, 0, 0, 0}, scale, [&](Pen& pen) { background.top(pen, room); });
    if (!px.pixels) return {};
    return cutPainting(px.pixels, px.pitch, w, h, 0, 0);
}

Easel::Pixels Easel::ground(const RoomPainter* background, const engine::Room& room, int w, int h,
                            float scale) {
    // Cleared to opaque black instead of transparent, and not cut or copied: a caller must be done
    // with these pixels before the easel paints or is put away.
    return paint(w, h, {0, 0, 0, 255}, scale, [&](Pen& pen) {
        if (background)
            background->ground(pen, room);
        else
            paintPlainRoom(pen, room);
    });
}

}  // namespace sdl
