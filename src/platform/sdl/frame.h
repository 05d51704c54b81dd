#pragma once

// The frame: what a room shows as a list of kept pictures, drawn and presented
// only when the list changes, and every picture painted ahead of its first frame.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/easel.h"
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
//
// Every picture is painted on an easel (a software canvas of the drawer's
// own) and kept as pixels for as long as the window keeps its size; a
// frame only copies textures made from them. The room's ground is painted
// when a frame first shows the room. What else a frame needs and finds
// unpainted it paints there and then, which the window avoids by letting
// paintAhead paint every picture of the game in the time between its steps.
// Textures are kept only for the pictures the current room has shown.
// Keep one drawer for as long as the renderer and the runtime both live.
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

    // Paints ahead, one picture at a time while `more()` says there is time,
    // at the size of the last frame drawn: every object of the game in each
    // of its frames (and each way it faces while it moves, for a picture
    // that turns with its way), and the pieces the room's moving background
    // shows in the steps to come. False once nothing is left to paint.
    bool paintAhead(const engine::Runtime& rt, const std::function<bool()>& more);

    // How many pictures frames have painted for themselves, after the first
    // frame of their room: none when everything was painted ahead.
    int paintedInFrames() const { return paintedInFrames_; }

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
    // What the drawer knows of an object type once it has looked.
    struct TypeInfo {
        const Painter* painter = nullptr;
        FadeIn fade;
        bool turns = false;  // its picture turns with the way it moves
    };
    using Kept = std::shared_ptr<const Painting>;

    const TypeInfo& infoFor(const engine::ObjectType& type);
    SpriteKey keyOf(const engine::ObjectType& type, int frame, engine::Dir heading);
    void roomView(const DrawList& list, bool roomPixels);
    void bars(const DrawList& list);
    void enterRoom(const DrawList& list);
    void paintGround();
    void background(const DrawList& list, std::uint8_t shade);
    // The painting of a sprite or a piece, painted now if it is not yet
    // (`inFrame`: for the frame being drawn).
    const Kept& painted(const SpriteKey& key, bool inFrame);
    const Kept& paintedPiece(int kind, bool inFrame);
    Kept keep(Painting p);  // one copy of each distinct painting
    Picture& shown(const SpriteKey& key);
    Picture& shownPiece(int kind);
    void paintDirectly(const DrawList& list);
    void forgetPaintings();
    void forgetRoom();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    const Art& art_;
    Easel easel_;
    std::unique_ptr<Pen> pen_;  // on the frame itself, for what draws itself
    Letterbox view_{0, 0, 0, 0, 0};
    bool firstFrameOfRoom_ = false;
    int paintedInFrames_ = 0;
    std::unordered_map<const engine::ObjectType*, TypeInfo> types_;
    const engine::ObjectType* lastType_ = nullptr;
    const TypeInfo* lastInfo_ = nullptr;

    // Every painting at the present size, one copy of each distinct one.
    std::unordered_map<SpriteKey, Kept, SpriteKeyHash> sprites_;
    std::unordered_multimap<std::uint64_t, Kept> distinct_;
    // The pictures the current room has shown, as textures.
    std::unordered_map<SpriteKey, Picture, SpriteKeyHash> shown_;

    // The current room's background: its ground, its top, its pieces.
    const engine::Room* roomOf_ = nullptr;
    const RoomPainter* backgroundOf_ = nullptr;
    SDL_Texture* ground_ = nullptr;       // of the window's size, for one room after another
    std::unique_ptr<Easel> groundEasel_;  // on the ground texture's pixels
    int groundW_ = 0;
    int groundH_ = 0;
    bool groundShown_ = false;    // it holds the current room's ground
    bool groundPending_ = false;  // to be painted before a frame shows it
    Picture top_;
    std::unordered_map<int, Kept> pieces_;
    std::unordered_map<int, Picture> shownPieces_;
    std::int64_t piecesAheadTo_ = 0;  // the room step the pieces are painted ahead to

    // What paintAhead has still to paint: a list made once for each size.
    std::vector<SpriteKey> ahead_;
    std::size_t aheadNext_ = 0;
    bool aheadListed_ = false;
    std::vector<const engine::Room*> warm_;  // a room of each kind of background
    std::size_t warmNext_ = 0;

    std::vector<Piece> placing_;
    std::vector<std::uint8_t> shades_;
    std::vector<const engine::Instance*> order_;
    DrawList scratch_;
};

}  // namespace sdl
