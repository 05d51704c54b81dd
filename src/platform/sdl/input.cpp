// Window events as the game takes them: a release of the left button or a
// finger, the space key, closing, and the window's own keys (F11, F12).

#include "platform/sdl/input.h"

#include "platform/sdl/letterbox.h"

namespace sdl {

namespace {

std::optional<WindowInput> pointerAt(float wx, float wy, const InputFrame& f) {
    const Letterbox box = fitRoom(f.windowW, f.windowH, f.roomW, f.roomH);
    const std::optional<RoomPoint> p = toRoom(box, wx, wy, f.roomW, f.roomH);
    if (!p) return std::nullopt;
    return WindowInput{WindowInput::Kind::Pointer, p->x, p->y};
}

}  // namespace

std::optional<WindowInput> translate(const SDL_Event& e, const InputFrame& f) {
    switch (e.type) {
        case SDL_QUIT:
            return WindowInput{WindowInput::Kind::Close};
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            // The centre of the window pixel, so a pixel that straddles two
            // room pixels at fractional scales lands where most of it lies.
            return pointerAt(static_cast<float>(e.button.x) + 0.5f,
                             static_cast<float>(e.button.y) + 0.5f, f);
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window, so 0.5 across a window 800
            // wide becomes 400.
            return pointerAt(e.tfinger.x * static_cast<float>(f.windowW),
                             e.tfinger.y * static_cast<float>(f.windowH), f);
        // Keys count on release: a held key repeats its key-down event, yet gives one input.
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE) return WindowInput{WindowInput::Kind::Key};
            if (e.key.keysym.sym == SDLK_F12) return WindowInput{WindowInput::Kind::Shot};
            if (e.key.keysym.sym == SDLK_F11) return WindowInput{WindowInput::Kind::Fullscreen};
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace sdl
