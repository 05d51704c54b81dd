#pragma once

// The registry of painters: which painter draws an object, chosen by the kind
// its look names, and which paints a room's background, by the room's key;
// what each painter promises, and the opacity an instance is drawn with.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "platform/sdl/pen.h"

namespace sdl {

// One instance as a painter sees it.
struct Sprite {
    const engine::Instance& inst;
    RectF box;  // where its picture stands, in room pixels
    int frame = 0;
};

using Paint = std::function<void(Pen&, const Sprite&)>;
using PaintRoom = std::function<void(Pen&, const engine::Room&)>;
// A piece of a moving background: which of its kinds of small picture it
// shows and where its centre stands, in room pixels.
struct Piece {
    int kind = 0;
    float x = 0;
    float y = 0;
};
// Where the pieces of a moving background stand after `roomStep` steps in
// their room (see Runtime::roomStep); `out` is empty when it is called.
using PlacePieces =
    std::function<void(const engine::Room&, std::int64_t roomStep, std::vector<Piece>& out)>;
// One kind of piece, centred on (0, 0) and within kPieceReach pixels of it.
using PaintPiece = std::function<void(Pen&, int kind)>;
using Match = std::function<bool(const engine::ObjectType&)>;
using Opacity = std::function<std::uint8_t(const engine::Instance&)>;

// The painters, found by the kind an object's look names under "kind" and,
// for backgrounds, by the room's key. The front end knows no object by its
// name: what a picture shows beyond its kind (a label, a number, a colour) is
// in the object's look too, read in the frame shown (engine/look.h). Adding
// the picture of a kind of object is one registration:
//
//     art.kind("pause_button", paintPause);
//     art.background("carpark", paintCarPark);
//
// Every picture is painted once, ahead of the frames that show it, cut to
// the pixels it painted, and copied from there each frame. So a painter
// promises that what it draws depends only on the object, the frame, the
// box's size and, where its `turns` says so, the direction the instance
// moves in, and stays within kReach pixels of the box: it paints an
// instance that stands for all of them, of which only those are set. What
// changes from instance to instance, or from step to step, is the opacity
// (and the veil), which the front end applies to the kept picture.
//
// Backgrounds are opaque and kept too, one per room. One that moves (the
// closing room's confetti) is a kept ground, pieces placed anew from the
// room's step count, each a kept picture of its kind, and a kept top over
// them: a background goes on while a panel freezes every instance.
constexpr int kReach = 160;
constexpr int kPieceReach = 24;

struct Painter {
    Paint paint;  // may be empty: a veil and no picture
    // Darkens everything drawn before the picture, the room's background
    // included, as black of this alpha laid over the whole room would (times
    // the instance's opacity): the dim behind a panel, or a fading cover.
    std::uint8_t veil = 0;
    // The instance's opacity, 255 for opaque. When empty: from the object's
    // look (an arrival that fades in), else opaque.
    Opacity opacity;
    // Whether the picture of an object turns with the way its instance
    // moves (the direction is part of what it paints); empty: it never does.
    Match turns;
};

// A room's background: its ground, painted on black and so opaque, and for
// one that moves its pieces and what stands over them.
struct RoomPainter {
    PaintRoom ground;
    PlacePieces pieces;  // empty: a still background
    PaintPiece piece;
    PaintRoom top;  // may be empty
};

class Art {
public:
    void kind(const std::string& kind, Painter painter);
    void kind(const std::string& kind, Paint paint) { this->kind(kind, Painter{std::move(paint)}); }
    void background(const std::string& key, PaintRoom ground);
    void background(const std::string& key, RoomPainter painter);

    const Painter* painterFor(const engine::ObjectType& type) const;  // null: none
    const RoomPainter* backgroundFor(const std::string& key) const;   // null: none

private:
    std::unordered_map<std::string, Painter> byKind_;
    std::unordered_map<std::string, RoomPainter> backgrounds_;
};

// Whether `name` matches `pattern` whole: '#' stands for one digit, '*' for
// any run of characters (none included); every other character for itself.
bool namePatternMatches(std::string_view pattern, std::string_view name);

// The look of an arrival that fades in while it rolls to its place: under
// "fade_in_steps" how long its arrival lasts, under "fade_in_timer" which
// timer counts it. Its opacity is then the part of the arrival gone by.
struct FadeIn {
    int steps = 0;  // 0: it does not fade
    int timer = 0;
};
FadeIn fadeInOf(const engine::ObjectType& type);
std::uint8_t fadeInOpacity(const FadeIn& fade, const engine::Instance& inst);
// The opacity an instance is drawn with, from its painter or its look.
std::uint8_t opacityOf(const Painter* painter, const FadeIn& fade, const engine::Instance& inst);
// An opacity read from one of the instance's values (0 to 1), the one its
// object's look names under "opacity_value", as the title's cover keeps it;
// 0 while the instance holds no such value.
std::uint8_t opacityFromValue(const engine::Instance& inst);

// What an object without a painter shows: a labelled frame of its picture box.
void paintMissing(Pen& pen, const Sprite& s);
// What a room without a background painter shows.
void paintPlainRoom(Pen& pen, const engine::Room& room);

// Every painter of the game.
const Art& gameArt();
void addCarArt(Art& art);
void addShellArt(Art& art);
void addRoomArt(Art& art);

}  // namespace sdl
