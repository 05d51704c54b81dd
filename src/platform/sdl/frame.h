#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class Fonts;

// Draws frames of a running game onto one renderer: black bars, the room's
// background, then every live instance from the deepest (its own draw
// handler, else its painter, else the labelled frame of a missing picture).
// Keep one for as long as the renderer and the runtime both live.
class FrameDrawer {
public:
    FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art = gameArt());
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    void draw(const engine::Runtime& rt, const Letterbox& box);

private:
    const Paint* painterFor(const engine::ObjectType& type);

    SDL_Renderer* renderer_;
    const Art& art_;
    std::unique_ptr<Pen> pen_;
    std::unordered_map<const engine::ObjectType*, const Paint*> painters_;
};

}  // namespace sdl
