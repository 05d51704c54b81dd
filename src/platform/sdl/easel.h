#pragma once

// The software canvas every picture of the game is painted on, away from
// the window's renderer: a painting is read straight from its pixels, never
// back from the screen or a texture, and it can be made while the window
// shows something else, whatever renderer the window draws with.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/picture.h"

namespace sdl {

class Fonts;
class Pen;

class Easel {
public:
    // An easel of its own, which grows with what it is asked to paint.
    explicit Easel(Fonts& fonts);
    // An easel on the `w` by `h` pixels (ARGB8888, `pitch` bytes a row)
    // given, which stay the caller's: it paints nothing larger.
    Easel(Fonts& fonts, void* pixels, int w, int h, int pitch);
    ~Easel();
    Easel(const Easel&) = delete;
    Easel& operator=(const Easel&) = delete;

    // The picture of an instance of `type` showing `frame`, moving towards
    // `heading` (None: standing), at `scale` output pixels per room pixel:
    // painted on a clear ground with room to spare round its box (kReach
    // pixels, if it takes them), then cut to what was painted. Without a
    // painter: the labelled frame of a missing picture.
    Painting sprite(const Painter* painter, const engine::ObjectType& type, int frame,
                    engine::Dir heading, float scale);
    // One kind of piece of a moving background.
    Painting piece(const RoomPainter& background, int kind, float scale);
    // What stands over a moving background's pieces, `w` by `h` output pixels.
    Painting top(const RoomPainter& background, const engine::Room& room, int w, int h,
                 float scale);

    // The room's opaque ground, `w` by `h` output pixels, painted on black
    // (the plain room without a background painter). The pixels stay on
    // the easel, `pitch` pixels a row, until it paints again.
    struct Pixels {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0;
    };
    Pixels ground(const RoomPainter* background, const engine::Room& room, int w, int h,
                  float scale);

    // Frees the canvas and its text until the next painting (an easel on
    // the caller's pixels keeps them).
    void putAway();
    // Whether it paints on these pixels of the caller's.
    bool paintsOn(const void* pixels) const {
        return fixed_ && surface_ && surface_->pixels == pixels;
    }

private:
    template <typename Fn>
    Pixels paint(int w, int h, SDL_Color ground, float scale, Fn&& fn);

    Fonts& fonts_;
    bool fixed_ = false;  // on the caller's pixels
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Pen> pen_;
    engine::Instance standIn_;  // what a painter sees of the instance
};

}  // namespace sdl
