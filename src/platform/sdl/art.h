#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
// A room's background, given how many steps the room has run since it was
// entered (see Runtime::roomStep).
using PaintRoom = std::function<void(Pen&, const engine::Room&, std::int64_t roomStep)>;
using Match = std::function<bool(const engine::ObjectType&)>;

// The painters, found by object name, by family (a match over the object:
// its name's pattern or its look) and, for backgrounds, by the room's key.
// Adding the picture of an object is one registration:
//
//     art.object("obj_pause", paintPause);
//     art.family(nameMatches("obj_level_[0-9]+"), paintLevelButton, Keep::Sprite);
//     art.background("carpark", paintCarPark);
//
// A name registered by itself wins over the families, which are tried in
// the order they were added.
//
// A painter registered as a Keep::Sprite picture promises that what it draws
// depends only on the object, the frame, the box's size and the instance's
// direction, and stays within kSpriteMargin pixels of the box: it is then
// painted once into a texture and copied from there, which a busy room drawn
// by the software renderer needs. Backgrounds are painted once per room and
// kept, except those registered as moving (the closing room's confetti),
// which are painted anew in every frame from the room's step count: a
// background goes on while a panel freezes every instance.
enum class Keep { Nothing, Sprite };
constexpr int kSpriteMargin = 20;

struct Painter {
    Paint paint;
    Keep keep = Keep::Nothing;
};

struct RoomPainter {
    PaintRoom paint;
    bool moves = false;
};

class Art {
public:
    void object(const std::string& name, Paint paint, Keep keep = Keep::Nothing);
    void family(Match match, Paint paint, Keep keep = Keep::Nothing);
    void background(const std::string& key, PaintRoom paint, bool moves = false);

    const Painter* painterFor(const engine::ObjectType& type) const;  // null: none
    const RoomPainter* backgroundFor(const std::string& key) const;   // null: none

private:
    std::unordered_map<std::string, Painter> byName_;
    std::vector<std::pair<Match, Painter>> families_;
    std::unordered_map<std::string, RoomPainter> backgrounds_;
};

// Objects whose whole name matches the regular expression.
Match nameMatches(const std::string& pattern);
// Objects whose look holds `value` under `key`.
Match lookIs(const std::string& key, const std::string& value);

// What an object without a painter shows: a labelled frame of its picture box.
void paintMissing(Pen& pen, const Sprite& s);
// What a room without a background painter shows.
void paintPlainRoom(Pen& pen, const engine::Room& room, std::int64_t roomStep);

// Every painter of the game.
const Art& gameArt();
void addCarArt(Art& art);
void addShellArt(Art& art);
void addRoomArt(Art& art);

}  // namespace sdl
