#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class Fonts;

// Draws frames of a running game onto one renderer: black bars, the room's
// background, then every live instance from the deepest (its own draw
// handler, else its painter, else the labelled frame of a missing picture).
// Keep one for as long as the renderer and the runtime both live: it keeps
// the pictures it has painted, as textures of that renderer.
class FrameDrawer {
public:
    FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art = gameArt());
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    void draw(const engine::Runtime& rt, const Letterbox& box);

private:
    struct SpriteKey {
        const engine::ObjectType* type;
        int frame;
        int w;
        int h;
        engine::Dir dir;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const;
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0;  // in output pixels
        int h = 0;
    };

    const Painter* painterFor(const engine::ObjectType& type);
    void roomView(const Letterbox& box, const engine::Room& room);
    void background(const engine::Room& room, std::int64_t roomStep, const Letterbox& box);
    void sprite(const Painter& painter, const Sprite& s);
    // Paints into a new texture of `w` by `h` output pixels; null if the
    // renderer cannot draw into textures.
    template <typename Fn>
    Texture paintInto(int w, int h, Fn&& paint);
    void forgetPictures();

    SDL_Renderer* renderer_;
    const Art& art_;
    std::unique_ptr<Pen> pen_;
    bool targets_;
    Letterbox view_{0, 0, 0, 0, 0};
    const engine::Room* roomOf_ = nullptr;  // while a frame is drawn
    std::unordered_map<const engine::ObjectType*, const Painter*> painters_;
    std::unordered_map<SpriteKey, Texture, SpriteKeyHash> sprites_;
    Texture background_;
    std::string backgroundOf_;
};

}  // namespace sdl
