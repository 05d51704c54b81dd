#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture.h"

namespace sdl {

class Fonts;

// One instance as the frame shows it.
struct DrawItem {
    const engine::Instance* inst = nullptr;  // to paint it; not compared
    const engine::ObjectType* object = nullptr;
    int frame = 0;
    int x = 0;
    int y = 0;
    int depth = 0;
    engine::Dir heading = engine::Dir::None;  // its direction while it moves
    std::uint8_t opacity = 255;
    bool selfDrawn = false;  // its object's own draw handler draws it

    bool operator==(const DrawItem& o) const {
        return object == o.object && frame == o.frame && x == o.x && y == o.y && depth == o.depth &&
               heading == o.heading && opacity == o.opacity && selfDrawn == o.selfDrawn;
    }
};

// A piece of a moving background as the frame shows it: its kind and its
// centre in output pixels from the room's corner.
struct PlacedPiece {
    int kind = 0;
    int x = 0;
    int y = 0;
    bool operator==(const PlacedPiece&) const = default;
};

// Everything a frame shows: the room's background and the pieces it moves,
// every drawn instance from the deepest, and where the room stands in the
// output. Two equal lists are the same picture, except where an instance
// draws itself (what it draws cannot be compared: such lists are never
// equal).
struct DrawList {
    const engine::Runtime* rt = nullptr;
    const engine::Room* room = nullptr;
    const RoomPainter* background = nullptr;  // null: the plain room
    std::vector<PlacedPiece> pieces;
    Letterbox box{0, 0, 0, 0, 0};
    int outputW = 0;
    int outputH = 0;
    std::vector<DrawItem> items;

    bool sameAs(const DrawList& o) const;
};

// Draws frames of a running game onto one renderer: black bars, the room's
// background, then every live instance from the deepest (its own draw
// handler, else its painter, else the labelled frame of a missing picture).
// Keep one for as long as the renderer and the runtime both live: it keeps
// the pictures it has painted, as textures of that renderer, so a frame is
// nothing but copies of textures.
class FrameDrawer {
public:
    FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art = gameArt());
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    // What the frame of the game's present state shows, for an output of
    // `outputW` by `outputH` pixels holding the room at `box`.
    void list(const engine::Runtime& rt, const Letterbox& box, int outputW, int outputH,
              DrawList& out);
    void draw(const DrawList& list);
    // Both at once, for an output the letterbox's own size plus its bars.
    void draw(const engine::Runtime& rt, const Letterbox& box);

private:
    struct SpriteKey {
        const engine::ObjectType* type;
        int frame;
        engine::Dir heading;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const;
    };
    struct PieceKey {
        const RoomPainter* background;
        int kind;
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceKeyHash {
        std::size_t operator()(const PieceKey& k) const;
    };
    // A background kept as a texture the size of the room in the output.
    struct Ground {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    // What the drawer knows of an object type once it has looked.
    struct TypeInfo {
        const Painter* painter = nullptr;
        FadeIn fade;
    };

    const TypeInfo& infoFor(const engine::ObjectType& type);
    void roomView(const DrawList& list, bool roomPixels);
    void bars(const DrawList& list);
    Ground& ground(const DrawList& list);
    Ground& darkened(const DrawList& list, std::uint8_t shade);
    void background(const DrawList& list, std::uint8_t shade);
    Picture& sprite(const Painter* painter, const DrawItem& item);
    Picture& piece(const DrawList& list, int kind);
    Picture& top(const DrawList& list);
    // Reads a canvas made by paintInto back as a kept picture whose box has
    // its corner at (`boxX`, `boxY`) of the canvas.
    Picture keep(SDL_Texture* canvas, int w, int h, int boxX, int boxY);
    void paintDirectly(const DrawList& list);
    // Paints into a new target texture of `w` by `h` output pixels; null if
    // the renderer cannot draw into textures.
    template <typename Fn>
    SDL_Texture* paintInto(int w, int h, SDL_Color ground, Fn&& paint);
    void forgetPictures();
    void forgetBackground();

    SDL_Renderer* renderer_;
    const Art& art_;
    std::unique_ptr<Pen> pen_;
    bool targets_;
    Letterbox view_{0, 0, 0, 0, 0};
    bool viewMoved_ = false;  // painting into a texture has reset the view
    std::unordered_map<const engine::ObjectType*, TypeInfo> types_;
    std::unordered_map<SpriteKey, Picture, SpriteKeyHash> sprites_;
    std::unordered_map<PieceKey, Picture, PieceKeyHash> pieces_;
    // The background of one room at a time: its ground, the ground darkened
    // under the last veil over it, and its top.
    const engine::Room* backgroundOf_ = nullptr;
    Ground ground_;
    Ground darkened_;
    std::uint8_t darkenedShade_ = 255;
    Picture top_;
    bool topPainted_ = false;
    std::vector<Piece> placing_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> shades_;
    std::vector<const engine::Instance*> order_;
    DrawList scratch_;
};

}  // namespace sdl
