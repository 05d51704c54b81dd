/*
 * Turns the running game's state into a list of pictures and draws that list through SDL from
 * pixels painted once and kept. Listing reads the instances; drawing first works out how far later
 * veils darken what lies beneath, then copies textures from the back to the front. Software
 * paintings live as long as the window size and scale, textures made from them only as long as the
 * room, so a new size drops both and a new room only the latter. Between frames, paintAhead fills
 * the same painting caches that drawing reads, so it needs one drawn frame first to know the size.
 * Where a self-drawn instance lies under a veil, cached copies give way to painting straight onto
 * the renderer.
 */
#include "platform/sdl/frame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "platform/sdl/fonts.h"
#include "platform/sdl/pen.h"

namespace sdl {

namespace {

// Textures kept for one room at most; beyond it they are made again.
constexpr std::size_t kMostShown = 400;
// How many steps ahead the pieces of a moving background are painted.
constexpr std::int64_t kPiecesAhead = 120;

bool sameBox(const Letterbox& a, const Letterbox& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.scale == b.scale;
}

// What is left of `shade` under a black veil of alpha `veil`.
std::uint8_t under(std::uint8_t shade, std::uint8_t veil) {
    // Adding 127 before the division rounds to the nearest whole shade: shade 200 under veil 100
    // gives (200 * 155 + 127) / 255 = 122, where plain truncation gives 121. A veil of 0 leaves
    // the shade as it was and a veil of 255 gives 0, and draw relies on both ends being exact.
    return static_cast<std::uint8_t>((shade * (255 - veil) + 127) / 255);
}

// Mixes size, offsets and pixels one whole value at a time. Equal paintings get equal hashes, but
// different ones may collide, so keep still compares the pixels before it shares a copy.
std::uint64_t hashOf(const Painting& p) {
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
    for (int v : {p.w, p.h, p.dx, p.dy}) mix(static_cast<std::uint64_t>(v));
    for (std::uint32_t px : p.pixels) mix(px);
    return h;
}

// One empty painting shared by all sprites that come out blank, so the cache can hold a valid
// pointer for them and they are not painted again.
const std::shared_ptr<const Painting>& nothing() {
    static const std::shared_ptr<const Painting> none = std::make_shared<const Painting>();
    return none;
}

}  // namespace

bool DrawList::sameAs(const DrawList& o) const {
    // The cheap fields and the item count come first; the equal counts also make it valid to index
    // both lists with one i below.
    if (rt != o.rt || room != o.room || background != o.background || pieces != o.pieces ||
        !sameBox(box, o.box) || outputW != o.outputW || outputH != o.outputH ||
        items.size() != o.items.size())
        return false;
    // A self-drawn item makes the answer false even when a list is compared with itself. Checking
    // only this side is enough, because the item comparison includes selfDrawn.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].selfDrawn || !(items[i] == o.items[i])) return false;
    return true;
}

// The key's fields are folded in one after another; multiplication binds tighter than the
// exclusive or, so each round is (h * 1000003) ^ value. It must use no field that the key's
// equality ignores, or equal keys could land in different buckets.
std::size_t FrameDrawer::SpriteKeyHash::operator()(const SpriteKey& k) const {
    std::size_t h = std::hash<const void*>()(k.type);
    for (int v : {k.frame, static_cast<int>(k.heading)}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art)
    : renderer_(renderer), fonts_(fonts), art_(art), easel_(fonts) {}

FrameDrawer::~FrameDrawer() {
    forgetPaintings();
    // The ground easel paints on the texture's own pixels, so it goes before the texture does.
    groundEasel_.reset();
    if (ground_) SDL_DestroyTexture(ground_);
}

// Drops whatever depends on the scale. The ahead and warm lists are emptied with their positions
// and the listed flag, so the next paintAhead builds them again and repaints at the new size. The
// type information stays, since it does not depend on size.
void FrameDrawer::forgetPaintings() {
    forgetRoom();
    sprites_.clear();
    distinct_.clear();
    ahead_.clear();
    aheadNext_ = 0;
    aheadListed_ = false;
    warm_.clear();
    warmNext_ = 0;
}

// Sprite paintings survive this and only their textures go. Pieces are dropped as paintings too,
// because they are keyed by kind alone and a kind has meaning only within one background. The
// ground texture itself stays for the next room to overwrite. A null roomOf_ makes the next draw
// treat its room as newly entered.
void FrameDrawer::forgetRoom() {
    shown_.clear();
    groundPending_ = false;
    groundShown_ = false;
    top_ = {};
    pieces_.clear();
    shownPieces_.clear();
    roomOf_ = nullptr;
    backgroundOf_ = nullptr;
    piecesAheadTo_ = 0;
}

const FrameDrawer::TypeInfo& FrameDrawer::infoFor(const engine::ObjectType& type) {
    // lastInfo_ is set together with lastType_, so it is not null whenever the types match.
    if (&type == lastType_) return *lastInfo_;  // a room's instances come in runs of one object
    auto it = types_.find(&type);
    if (it == types_.end()) {
        const Painter* painter = art_.painterFor(type);
        it = types_
                 .emplace(&type, TypeInfo{painter, fadeInOf(type),
                                          painter && painter->turns && painter->turns(type)})
                 .first;
    }
    lastType_ = &type;
    lastInfo_ = &it->second;  // unordered_map nodes stay where they are
    return it->second;
}

FrameDrawer::SpriteKey FrameDrawer::keyOf(const engine::ObjectType& type, int frame,
                                          engine::Dir heading) {
    // A picture that does not turn uses None for each heading, so moving left or right finds the
    // same painting instead of making another.
    return {&type, frame, infoFor(type).turns ? heading : engine::Dir::None};
}

// ---- the draw list -----------------------------------------------------------

void FrameDrawer::list(const engine::Runtime& rt, const Letterbox& box, int outputW, int outputH,
                       DrawList& out) {
    // Refills `out` in place; clearing the vectors keeps their capacity, so a list reused from
    // frame to frame seldom allocates. It keeps pointers to the runtime, the room and the
    // instances, which must outlive its use.
    const engine::Room& room = rt.room();
    out.rt = &rt;
    out.room = &room;
    out.background = art_.backgroundFor(room.background);
    out.pieces.clear();
    if (out.background && out.background->pieces) {
        placing_.clear();
        out.background->pieces(room, rt.roomStep(), placing_);
        // Rounding to output pixels here lets two steps that move a piece by less than a pixel
        // compare as equal lists. At scale 2.5, x = 10.3 becomes 25.75 and is stored as 26.
        for (const Piece& p : placing_)
            out.pieces.push_back({p.kind, static_cast<int>(std::lround(p.x * box.scale)),
                                  static_cast<int>(std::lround(p.y * box.scale))});
    }
    out.box = box;
    out.outputW = outputW;
    out.outputH = outputH;
    out.items.clear();
    rt.drawOrder(order_);
    for (const engine::Instance* inst : order_) {
        const engine::ObjectType& type = *inst->object;
        DrawItem item{.inst = inst,
                      .object = &type,
                      .frame = inst->frame,
                      .x = inst->x,
                      .y = inst->y,
                      .depth = type.depth,
                      .heading = inst->speed != 0 ? inst->direction : engine::Dir::None};
        if (type.draw) {
            item.selfDrawn = true;
        } else {
            // An object without a painter but with a box of some size stays in the list and gets
            // the frame of a missing picture.
            const TypeInfo& info = infoFor(type);
            // Objects without a picture (the loader, the timers) show nothing.
            if (!info.painter && (type.box.width <= 0 || type.box.height <= 0)) continue;
            item.opacity = opacityOf(info.painter, info.fade, *inst);
        }
        out.items.push_back(item);
    }
}

// ---- paintings -----------------------------------------------------------------

FrameDrawer::Kept FrameDrawer::keep(Painting p) {
    // An empty painting skips the hash table and shares the single blank one.
    if (p.empty()) return nothing();
    // Pictures painted alike (a car's forms, the same button in many rooms)
    // share one copy.
    const std::uint64_t h = hashOf(p);
    // The table may hold several paintings under one hash, so the whole range is searched for
    // identical pixels.
    const auto [from, to] = distinct_.equal_range(h);
    for (auto it = from; it != to; ++it)
        if (it->second->samePixels(p)) return it->second;
    Kept k = std::make_shared<const Painting>(std::move(p));
    distinct_.emplace(h, k);
    return k;
}

// The sprite is looked up, then painted at view_.scale and passed through keep, so several keys
// may point at one painting. The returned reference stays good while other sprites are added and
// ends with forgetPaintings.
const FrameDrawer::Kept& FrameDrawer::painted(const SpriteKey& key, bool inFrame) {
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    // The counter skips the first frame of a room and paintings made ahead, so it rises only when
    // a later frame had to wait for a painting.
    if (inFrame && !firstFrameOfRoom_) ++paintedInFrames_;
    Kept k = keep(
        easel_.sprite(infoFor(*key.type).painter, *key.type, key.frame, key.heading, view_.scale));
    return sprites_.emplace(key, std::move(k)).first->second;
}

// Needs a current background, as it paints from backgroundOf_. Unlike sprites, pieces are not
// searched for duplicates, and they are dropped with the room.
const FrameDrawer::Kept& FrameDrawer::paintedPiece(int kind, bool inFrame) {
    auto it = pieces_.find(kind);
    if (it != pieces_.end()) return it->second;
    if (inFrame && !firstFrameOfRoom_) ++paintedInFrames_;
    Painting p = easel_.piece(*backgroundOf_, kind, view_.scale);
    return pieces_.emplace(kind, std::make_shared<const Painting>(std::move(p))).first->second;
}

Picture& FrameDrawer::shown(const SpriteKey& key) {
    auto it = shown_.find(key);
    if (it != shown_.end()) return it->second;
    // At the limit the whole texture cache is emptied, not just one entry: the 401st distinct
    // picture clears the 400 before it. The paintings remain, so a picture needed again costs a
    // new texture but no repainting. A reference returned earlier may end here, so use it before
    // the next call.
    if (shown_.size() >= kMostShown) shown_.clear();
    return shown_.emplace(key, Picture(renderer_, painted(key, true))).first->second;
}

Picture& FrameDrawer::shownPiece(int kind) {
    auto it = shownPieces_.find(kind);
    if (it != shownPieces_.end()) return it->second;
    if (shownPieces_.size() >= kMostShown) shownPieces_.clear();
    return shownPieces_.emplace(kind, Picture(renderer_, paintedPiece(kind, true))).first->second;
}

// The room's ground and top, painted for its first frame; a ground that
// frame shows wholly darkened to black is painted after it.
void FrameDrawer::enterRoom(const DrawList& list) {
    // Forgetting comes first, since it clears the very fields set below. The ground is only marked
    // here; background or paintAhead paints it.
    forgetRoom();
    roomOf_ = list.room;
    backgroundOf_ = list.background;
    groundPending_ = true;
}

// Straight into the one ground texture of the window's size, which each
// room's ground replaces: no canvas and no copy of its own.
void FrameDrawer::paintGround() {
    // Cleared before the work, so a failure is not tried again on each frame; the room then shows
    // without its ground until it is entered anew.
    groundPending_ = false;
    const Letterbox& box = view_;
    // A texture of another size cannot be reused. Its easel goes first because it points into that
    // texture's pixels.
    if (ground_ && (groundW_ != box.w || groundH_ != box.h)) {
        groundEasel_.reset();
        SDL_DestroyTexture(ground_);
        ground_ = nullptr;
    }
    if (!ground_) {
        ground_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
        if (ground_) SDL_SetTextureBlendMode(ground_, SDL_BLENDMODE_NONE);
        groundW_ = box.w;
        groundH_ = box.h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // The null check comes before the lock, so a texture that could not be created ends as a
    // ground not shown.
    groundShown_ = ground_ && SDL_LockTexture(ground_, nullptr, &pixels, &pitch) == 0;
    if (groundShown_) {
        // SDL may hand out a different address at each lock, so the easel is kept only while it
        // still paints on these pixels.
        if (!groundEasel_ || !groundEasel_->paintsOn(pixels))
            groundEasel_ = std::make_unique<Easel>(fonts_, pixels, box.w, box.h, pitch);
        groundShown_ =
            groundEasel_->ground(backgroundOf_, *roomOf_, box.w, box.h, box.scale).pixels !=
            nullptr;
        // Unlocking hands the new pixels to the renderer, so it has to follow the painting, and it
        // happens even when the painting failed.
        SDL_UnlockTexture(ground_);
    }
    if (backgroundOf_ && backgroundOf_->top)
        top_ = Picture(renderer_, std::make_shared<const Painting>(easel_.top(
                                      *backgroundOf_, *roomOf_, box.w, box.h, box.scale)));
}

// Work goes in order of need: the current room's ground, its coming pieces, the sprites, then the
// backgrounds. Returning true means time ran out, and the stored positions let the next call go on
// from there.
bool FrameDrawer::paintAhead(const engine::Runtime& rt, const std::function<bool()>& more) {
    if (view_.w <= 0 || view_.h <= 0) return false;  // no frame yet: no size to paint at
    // If the game has moved to a room that no frame has drawn yet, roomOf_ and backgroundOf_ still
    // describe the old one, so the ground and pieces wait.
    if (roomOf_ == &rt.room()) {
        if (groundPending_) {
            if (!more()) return true;
            paintGround();
        }
        if (backgroundOf_ && backgroundOf_->pieces) {
            // Steps already played need no painting, so the mark jumps forward to the present. At
            // room step 50 with the mark at 0, it moves to 50 and the loop then covers steps 51 to
            // 170.
            piecesAheadTo_ = std::max(piecesAheadTo_, rt.roomStep());
            while (piecesAheadTo_ < rt.roomStep() + kPiecesAhead) {
                placing_.clear();
                backgroundOf_->pieces(*roomOf_, piecesAheadTo_ + 1, placing_);
                for (const Piece& p : placing_) {
                    if (pieces_.count(p.kind)) continue;
                    if (!more()) return true;
                    paintedPiece(p.kind, false);
                }
                // The mark moves only after a step's pieces are all painted. If time runs out
                // halfway, the next call places that step again and skips the kinds already in the
                // cache.
                ++piecesAheadTo_;
            }
        }
    }
    if (!aheadListed_) {
        aheadListed_ = true;
        // The current room's objects first, then every room's, then the rest.
        std::vector<const engine::ObjectType*> types;
        // The set drops repeats while the vector keeps the order in which types were first met,
        // which is the order of painting.
        std::unordered_set<const engine::ObjectType*> listed;
        const auto add = [&](const engine::ObjectType* t) {
            if (listed.insert(t).second) types.push_back(t);
        };
        for (const engine::Placement& p : rt.room().placed) add(&rt.object(p.object));
        for (const engine::Room& room : rt.rooms())
            for (const engine::Placement& p : room.placed) add(&rt.object(p.object));
        for (const engine::ObjectType* t : rt.objectTypes()) add(t);
        std::unordered_set<std::string> backgrounds;
        for (const engine::Room& room : rt.rooms())
            if (backgrounds.insert(room.background).second) warm_.push_back(&room);
        for (const engine::ObjectType* t : types) {
            if (t->draw) continue;
            const TypeInfo& info = infoFor(*t);
            // A painter without a paint function, such as one that is only a veil, has no picture
            // to prepare; without a painter, an empty box means the same.
            if (info.painter ? !info.painter->paint : (t->box.width <= 0 || t->box.height <= 0))
                continue;
            // A type that gives no frame count still gets frame 0. One that turns adds five keys
            // for each frame, None for standing still and four headings, so 2 frames make 10 keys.
            for (int f = 0; f < std::max(1, t->frames); ++f) {
                ahead_.push_back({t, f, engine::Dir::None});
                if (info.turns)
                    for (engine::Dir d : {engine::Dir::Right, engine::Dir::Left, engine::Dir::Up,
                                          engine::Dir::Down})
                        ahead_.push_back({t, f, d});
            }
        }
    }
    while (aheadNext_ < ahead_.size()) {
        if (!more()) return true;
        // The position advances before painting, so an entry is visited once. An entry that a
        // frame has painted meanwhile is simply found in the cache.
        painted(ahead_[aheadNext_++], false);
    }
    // Each kind of background painted once and let go: a room's ground,
    // painted when it is entered, then finds its fonts open.
    while (warmNext_ < warm_.size()) {
        if (!more()) return true;
        const engine::Room& room = *warm_[warmNext_++];
        const RoomPainter* bg = art_.backgroundFor(room.background);
        // The result is dropped on purpose: the call is made for what the easel and fonts load
        // along the way.
        easel_.ground(bg, room, view_.w, view_.h, view_.scale);
        if (bg && bg->top) easel_.top(*bg, room, view_.w, view_.h, view_.scale);
    }
    easel_.putAway();  // until a picture is wanted that was not painted ahead
    return false;
}

// ---- drawing -----------------------------------------------------------------

// The viewport is given in output pixels, before the scale; the clip after
// it: in room pixels for painters, in output pixels for the copies.
void FrameDrawer::roomView(const DrawList& list, bool roomPixels) {
    const Letterbox& box = list.box;
    // The old clip and scale are reset first, because SDL reads a viewport in units of the scale
    // in force: at scale 2, an x of 100 would land on output pixel 200.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    const SDL_Rect viewport{box.x, box.y, box.w, box.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    if (roomPixels) {
        SDL_RenderSetScale(renderer_, box.scale, box.scale);
        const SDL_Rect clip{0, 0, list.room->width, list.room->height};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        const SDL_Rect clip{0, 0, box.w, box.h};
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

// Black where the output shows no room; the room's background covers the rest.
void FrameDrawer::bars(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    const Letterbox& b = list.box;
    const int w = list.outputW, h = list.outputH;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (b.w <= 0 || b.h <= 0) {
        SDL_RenderClear(renderer_);
    } else {
        // The top and bottom bars span the full width and the side bars only the room's height, so
        // none overlap. For an output of 1000 by 600 and a box of 800 by 600 at x = 100, the first
        // two have no height and are skipped, and the sides are 100 wide at x = 0 and x = 900.
        const SDL_Rect bars[4] = {{0, 0, w, b.y},
                                  {0, b.y + b.h, w, h - b.y - b.h},
                                  {0, b.y, b.x, b.h},
                                  {b.x + b.w, b.y, w - b.x - b.w, b.h}};
        for (const SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The background: its ground, then any pieces and its top, all darkened to
// `shade` by the veils over them. Darkened to nothing, it is black.
void FrameDrawer::background(const DrawList& list, std::uint8_t shade) {
    roomView(list, false);
    // Returning here leaves groundPending_ set, so a room that opens under full black does not
    // paint its ground in this frame and paintAhead can do it later.
    if (shade == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (groundPending_) {
        if (!firstFrameOfRoom_) ++paintedInFrames_;
        paintGround();
        roomView(list, false);
    }
    if (groundShown_) {
        // The colour factor stays on the texture, so it is set before each copy; otherwise a fade
        // would leave the ground dark.
        SDL_SetTextureColorMod(ground_, shade, shade, shade);
        const SDL_Rect all{0, 0, list.box.w, list.box.h};
        SDL_RenderCopy(renderer_, ground_, nullptr, &all);
    }
    for (const PlacedPiece& p : list.pieces) shownPiece(p.kind).copy(p.x, p.y, shade, 255);
    top_.copy(0, 0, shade, 255);
}

// Under a veil over an instance that draws itself, every picture is painted
// straight onto the frame: slow, and opacity short of hiding an instance is
// not shown.
void FrameDrawer::paintDirectly(const DrawList& list) {
    const engine::Room& room = *list.room;
    roomView(list, true);
    Pen& pen = *pen_;
    if (list.background) {
        list.background->ground(pen, room);
        for (const PlacedPiece& p : list.pieces) {
            // Pieces are stored in output pixels while the pen works in room pixels, so they are
            // divided back: 26 at scale 2.5 becomes 10.4.
            pen.push(static_cast<float>(p.x) / view_.scale, static_cast<float>(p.y) / view_.scale);
            list.background->piece(pen, p.kind);
            pen.pop();
        }
        if (list.background->top) list.background->top(pen, room);
    } else {
        paintPlainRoom(pen, room);
    }
    for (const DrawItem& item : list.items) {
        if (item.selfDrawn) {
            item.object->draw(*list.rt, *item.inst, pen);
            continue;
        }
        if (item.opacity == 0) continue;
        const Painter* painter = infoFor(*item.object).painter;
        // The veil goes down before the object's own picture, so it darkens only what is already
        // drawn, as the shades in draw do. It reaches 8 room pixels past each edge and the clip
        // cuts it to the room. Its alpha follows the opacity: a veil of 200 at opacity 128 gives
        // 100.
        if (painter && painter->veil)
            pen.rect(
                {-8, -8, static_cast<float>(room.width) + 16, static_cast<float>(room.height) + 16},
                Color{0, 0, 0, static_cast<std::uint8_t>(painter->veil * item.opacity / 255)});
        const Sprite s{*item.inst, toRectF(item.inst->box()), item.frame};
        if (!painter)
            paintMissing(pen, s);
        else if (painter->paint)
            painter->paint(pen, s);
    }
}

void FrameDrawer::draw(const DrawList& list) {
    bars(list);
    const Letterbox& box = list.box;
    if (box.w <= 0 || box.h <= 0) return;  // a window with no room to show
    // Pictures painted at another scale would be blurred or blocky now.
    if (box.scale != view_.scale || box.w != view_.w || box.h != view_.h) forgetPaintings();
    view_ = box;
    firstFrameOfRoom_ = list.room != roomOf_;
    if (firstFrameOfRoom_) enterRoom(list);
    if (!pen_) pen_ = std::make_unique<Pen>(renderer_, fonts_, box.scale);
    pen_->setScale(box.scale);

    // How much of each picture the veils drawn after it leave: the
    // background under all of them.
    const std::size_t n = list.items.size();
    shades_.resize(n);
    std::uint8_t shade = 255;
    bool selfDrawnUnderVeil = false;
    // Walks from the front to the back, storing the shade before applying the item's own veil, so
    // a veil does not darken its own picture. With a veil of 100 between two sprites, the front
    // one keeps 255 and the rear one and the background get 155.
    for (std::size_t i = n; i-- > 0;) {
        const DrawItem& item = list.items[i];
        shades_[i] = shade;
        if (item.selfDrawn) {
            // What an object draws itself cannot be given a shade, so any darkening above it calls
            // for real veils on the frame.
            selfDrawnUnderVeil = selfDrawnUnderVeil || shade < 255;
            continue;
        }
        const Painter* painter = infoFor(*item.object).painter;
        if (painter && painter->veil)
            shade = under(shade, static_cast<std::uint8_t>(painter->veil * item.opacity / 255));
    }
    if (selfDrawnUnderVeil) {
        paintDirectly(list);
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }

    background(list, shade);
    const float sc = box.scale;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawItem& item = list.items[i];
        if (item.selfDrawn) {
            // The object's own handler works in room pixels; the view is switched back afterwards
            // because the copies are placed in output pixels.
            roomView(list, true);
            item.object->draw(*list.rt, *item.inst, *pen_);
            roomView(list, false);
            continue;
        }
        if (shades_[i] == 0) continue;  // black on black
        const Painter* painter = infoFor(*item.object).painter;
        if (painter && !painter->paint) continue;
        // The position comes from the instance, not from the item's x and y, so the list has to be
        // drawn while its instances still exist and before the game moves them.
        const engine::Rect r = item.inst->box();
        // Placed on whole output pixels, the copy is the picture pixel for pixel.
        shown(keyOf(*item.object, item.frame, item.heading))
            .copy(static_cast<int>(std::lround(static_cast<float>(r.left) * sc)),
                  static_cast<int>(std::lround(static_cast<float>(r.top) * sc)), shades_[i],
                  item.opacity);
    }
    // Lifts the clip so that later drawing on this renderer is not cut to the room.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::draw(const engine::Runtime& rt, const Letterbox& box) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // scratch_ is overwritten by each call and serves only this overload, so lists held by a
    // caller are untouched.
    list(rt, box, w, h, scratch_);
    draw(scratch_);
}

}  // namespace sdl
