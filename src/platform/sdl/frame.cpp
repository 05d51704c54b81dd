/*
 * Draws a game frame in two steps: the runtime's state is first listed as plain items, then the
 * list is painted, so two lists can be compared to tell whether the picture would change. Painters
 * normally run once into textures, and the pictures they leave are copied each frame with a shade
 * and an opacity. Those pictures fit one scale and size and are dropped when either changes.
 * Before painting, a backward pass works out how far the veils darken each item. Without render
 * targets, or with a self-drawn instance under a veil, everything is painted straight onto the
 * frame.
 */
#include "platform/sdl/frame.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/sdl/fonts.h"

namespace sdl {

namespace {

// The limit for the sprites and, separately, for the background pieces. A full cache is emptied
// whole, so a reference into it must be used before the next lookup.
constexpr std::size_t kMaxSprites = 400;

bool sameBox(const Letterbox& a, const Letterbox& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.scale == b.scale;
}

// What is left of `shade` under a black veil of alpha `veil`.
std::uint8_t under(std::uint8_t shade, std::uint8_t veil) {
    // Adding 127 rounds to the nearest value. A veil of 110 leaves 145 of 255, and a second one
    // leaves 82 of that 145.
    return static_cast<std::uint8_t>((shade * (255 - veil) + 127) / 255);
}

}  // namespace

bool DrawList::sameAs(const DrawList& o) const {
    if (rt != o.rt || room != o.room || background != o.background || pieces != o.pieces ||
        !sameBox(box, o.box) || outputW != o.outputW || outputH != o.outputH ||
        items.size() != o.items.size())
        return false;
    // One self-drawn item makes the lists differ, since its draw call may show state that the list
    // does not hold. The sizes were compared above, so o.items[i] exists.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].selfDrawn || !(items[i] == o.items[i])) return false;
    return true;
}

std::size_t FrameDrawer::SpriteKeyHash::operator()(const SpriteKey& k) const {
    std::size_t h = std::hash<const void*>()(k.type);
    for (int v : {k.frame, static_cast<int>(k.heading)}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

std::size_t FrameDrawer::PieceKeyHash::operator()(const PieceKey& k) const {
    return std::hash<const void*>()(k.background) * 1000003u ^ std::hash<int>()(k.kind);
}

// The pen's scale of 1 is only a start; draw() sets the real one before anything is painted.
// targets_ decides between cached pictures and painting directly.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art)
    : renderer_(renderer),
      art_(art),
      pen_(std::make_unique<Pen>(renderer, fonts, 1)),
      targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

// The textures belong to the renderer, so the renderer must still exist here.
FrameDrawer::~FrameDrawer() { forgetPictures(); }

// types_ stays: it holds painters and fades, not pixels, so a new scale does not affect it.
void FrameDrawer::forgetPictures() {
    sprites_.clear();
    forgetBackground();
}

void FrameDrawer::forgetBackground() {
    pieces_.clear();
    // Clearing the texture pointers is what makes ground() and darkened() paint again. Both go
    // together because the darkened copy is made from the plain one.
    for (Ground* g : {&ground_, &darkened_}) {
        if (g->texture) SDL_DestroyTexture(g->texture);
        *g = {};
    }
    top_ = {};
    topPainted_ = false;
    backgroundOf_ = nullptr;
}

const FrameDrawer::TypeInfo& FrameDrawer::infoFor(const engine::ObjectType& type) {
    auto it = types_.find(&type);
    if (it != types_.end()) return it->second;
    // Looked up once for each type and kept by its address, so a painter added to the art later
    // would not reach a type already met here.
    return types_[&type] = {art_.painterFor(type), fadeInOf(type)};
}

// ---- the draw list -----------------------------------------------------------

void FrameDrawer::list(const engine::Runtime& rt, const Letterbox& box, int outputW, int outputH,
                       DrawList& out) {
    const engine::Room& room = rt.room();
    out.rt = &rt;
    out.room = &room;
    out.background = art_.backgroundFor(room.background);
    out.pieces.clear();
    // Pieces are placed in room pixels and stored in whole output pixels: at scale 1.5, x = 10.4
    // is 15.6 and becomes 16. A movement too small to change the rounded place leaves the list
    // equal to the last one.
    if (out.background && out.background->pieces) {
        placing_.clear();
        out.background->pieces(room, rt.roomStep(), placing_);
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
        // A standing instance gets no heading, whichever way it last went, so all standing
        // instances of a type and frame share one sprite.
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
            // A type with a box but no painter stays in the list and is drawn by paintMissing.
            const TypeInfo& info = infoFor(type);
            // Objects without a picture (the loader, the timers) show nothing.
            if (!info.painter && (type.box.width <= 0 || type.box.height <= 0)) continue;
            item.opacity = opacityOf(info.painter, info.fade, *inst);
        }
        out.items.push_back(item);
    }
}

// ---- drawing -----------------------------------------------------------------

// The viewport is given in output pixels, before the scale; the clip after
// it: in room pixels for painters, in output pixels for the copies.
void FrameDrawer::roomView(const DrawList& list, bool roomPixels) {
    const Letterbox& box = list.box;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    const SDL_Rect viewport{box.x, box.y, box.w, box.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    // In the scaled view painters count room pixels from the room's top left corner. In the other
    // view a copy lands on exact output pixels, so callers must choose the view that fits what
    // they draw next.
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
    // Without blending the black replaces what was there; blending is switched back on at the end
    // for the drawing that follows.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (b.w <= 0 || b.h <= 0) {
        SDL_RenderClear(renderer_);
    } else {
        // The top and bottom bars span the full width and the side bars fill the height between
        // them. With an output of 1000 by 600 and a box of 800 by 600 at x = 100, the first two
        // are empty and the sides are 100 wide each.
        const SDL_Rect bars[4] = {{0, 0, w, b.y},
                                  {0, b.y + b.h, w, h - b.y - b.h},
                                  {0, b.y, b.x, b.h},
                                  {b.x + b.w, b.y, w - b.x - b.w, b.h}};
        for (const SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Runs `paint` on a new texture of w by h output pixels, cleared to `ground`, and gives the
// texture to the caller to destroy. Null when targets are not supported, the size is not positive
// or SDL fails; `paint` has then not run.
template <typename Fn>
SDL_Texture* FrameDrawer::paintInto(int w, int h, SDL_Color ground, Fn&& paint) {
    if (!targets_ || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    // Lets painters work in room pixels here as they do on the frame.
    SDL_RenderSetScale(renderer_, view_.scale, view_.scale);
    SDL_SetRenderDrawColor(renderer_, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer_);
    paint();
    SDL_SetRenderTarget(renderer_, nullptr);
    // Tells draw() that the render target was switched, so it sets the room's view again before
    // the next copy.
    viewMoved_ = true;
    return t;
}

FrameDrawer::Ground& FrameDrawer::ground(const DrawList& list) {
    // Another room drops the pieces, the top and the darkened copy along with the ground.
    if (backgroundOf_ != list.room) {
        forgetBackground();  // the room before's
        backgroundOf_ = list.room;
    }
    if (ground_.texture) return ground_;
    const engine::Room& room = *list.room;
    // Painted on black, so it is opaque whatever its painter left uncovered.
    ground_.texture = paintInto(list.box.w, list.box.h, {0, 0, 0, 255}, [&] {
        if (list.background)
            list.background->ground(*pen_, room);
        else
            paintPlainRoom(*pen_, room);
    });
    ground_.w = list.box.w;
    ground_.h = list.box.h;
    // The ground is opaque, so it can be copied without blending.
    if (ground_.texture) SDL_SetTextureBlendMode(ground_.texture, SDL_BLENDMODE_NONE);
    return ground_;
}

// The ground as it shows under veils that leave `shade` of it: painted once
// for each shade in a row, so a still dim costs one copy a frame.
FrameDrawer::Ground& FrameDrawer::darkened(const DrawList& list, std::uint8_t shade) {
    Ground& plain = ground(list);
    if (darkened_.texture && darkenedShade_ == shade) return darkened_;
    if (!plain.texture) return plain;
    if (darkened_.texture) SDL_DestroyTexture(darkened_.texture);
    // Takes over the size only: the texture pointer copied here is replaced by the next statement,
    // so the two grounds never both own one texture.
    darkened_ = plain;
    darkened_.texture = paintInto(plain.w, plain.h, {0, 0, 0, 255}, [&] {
        // The copy fills the whole texture pixel for pixel, so the room scale must be off.
        SDL_RenderSetScale(renderer_, 1, 1);
        // The colour mod multiplies each channel: a shade of 145 turns 200 into about 114. It
        // stays set on the texture, so it is put back to 255 for the next plain copy.
        SDL_SetTextureColorMod(plain.texture, shade, shade, shade);
        SDL_RenderCopy(renderer_, plain.texture, nullptr, nullptr);
        SDL_SetTextureColorMod(plain.texture, 255, 255, 255);
    });
    if (darkened_.texture) SDL_SetTextureBlendMode(darkened_.texture, SDL_BLENDMODE_NONE);
    darkenedShade_ = shade;
    return darkened_;
}

// Turns a canvas from paintInto() into a Picture and destroys the canvas whether or not the
// reading works. A null canvas or a failed read gives an empty Picture. boxX and boxY say where in
// the canvas the point lies that copy() will place.
Picture FrameDrawer::keep(SDL_Texture* canvas, int w, int h, int boxX, int boxY) {
    if (!canvas) return {};
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The canvas must be the render target while it is read; the target goes back to the frame
    // only afterwards.
    SDL_SetRenderTarget(renderer_, canvas);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(canvas);
    if (read != 0) return {};
    return Picture(renderer_, pixels_, w, h, boxX, boxY);
}

Picture& FrameDrawer::piece(const DrawList& list, int kind) {
    const PieceKey key{list.background, kind};
    auto it = pieces_.find(key);
    if (it != pieces_.end()) return it->second;
    if (pieces_.size() >= kMaxSprites) pieces_.clear();
    const float sc = view_.scale;
    // The canvas is a square with the piece's origin in the middle. If reach comes to 45 at scale
    // 1.5, the canvas is 90 wide and the pen moves to 30 in room pixels, which is 45 again on the
    // canvas.
    const int reach = static_cast<int>(std::ceil(kPieceReach * sc));
    SDL_Texture* canvas = paintInto(2 * reach, 2 * reach, {0, 0, 0, 0}, [&] {
        pen_->push(static_cast<float>(reach) / sc, static_cast<float>(reach) / sc);
        list.background->piece(*pen_, kind);
        pen_->pop();
    });
    return pieces_[key] = keep(canvas, 2 * reach, 2 * reach, reach, reach);
}

Picture& FrameDrawer::top(const DrawList& list) {
    if (topPainted_) return top_;
    // Set before anything can fail, so a missing or failed top is not tried again until the
    // background is forgotten.
    topPainted_ = true;
    if (!list.background || !list.background->top) return top_;
    const int w = list.box.w, h = list.box.h;
    SDL_Texture* canvas =
        paintInto(w, h, {0, 0, 0, 0}, [&] { list.background->top(*pen_, *list.room); });
    top_ = keep(canvas, w, h, 0, 0);
    return top_;
}

// The background: its ground, then any pieces and its top, all darkened to
// `shade` by the veils over them.
void FrameDrawer::background(const DrawList& list, std::uint8_t shade) {
    Ground& g = shade == 255 ? ground(list) : darkened(list, shade);
    Picture* over = list.background && list.background->top ? &top(list) : nullptr;
    // Missing pieces are painted in this first pass, because painting switches the render target
    // and would upset the view set for the copies below.
    for (const PlacedPiece& p : list.pieces) piece(list, p.kind);
    // The copies are placed in output pixels.
    roomView(list, false);
    viewMoved_ = false;
    if (g.texture) {
        const SDL_Rect all{0, 0, g.w, g.h};
        SDL_RenderCopy(renderer_, g.texture, nullptr, &all);
    }
    for (const PlacedPiece& p : list.pieces) piece(list, p.kind).copy(p.x, p.y, shade, 255);
    if (over) over->copy(0, 0, shade, 255);
}

// The instance's picture, painted once on a clear ground with room to spare
// round its box, then cut to the pixels the painter touched.
Picture& FrameDrawer::sprite(const Painter* painter, const DrawItem& item) {
    // Shade and opacity are left out of the key because they are applied when copying. Anything
    // else a painter reads from the instance stays as it was for the first one painted with this
    // key.
    const SpriteKey key{item.object, item.frame, item.heading};
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    // The entry exists before painting, so a picture that fails or has no paint stays empty and is
    // not tried again each frame.
    Picture& kept = sprites_[key];
    if (painter && !painter->paint) return kept;  // a veil with no picture
    const float sc = view_.scale;
    const engine::PictureBox& pb = item.object->box;
    const int margin = static_cast<int>(std::ceil(kReach * sc));
    // Rounded up so that no part of the box is cut: 41 wide at scale 1.5 is 61.5 and gets 62
    // pixels, plus the margin on both sides.
    const int w = static_cast<int>(std::ceil(static_cast<float>(pb.width) * sc)) + 2 * margin;
    const int h = static_cast<int>(std::ceil(static_cast<float>(pb.height) * sc)) + 2 * margin;
    SDL_Texture* canvas = paintInto(w, h, {0, 0, 0, 0}, [&] {
        // The margin in room pixels: the box is painted there, not at the instance's place in the
        // room, so the picture can be copied anywhere.
        const float at = static_cast<float>(margin) / sc;
        const Sprite local{*item.inst,
                           {at, at, static_cast<float>(pb.width), static_cast<float>(pb.height)},
                           item.frame};
        if (painter)
            painter->paint(*pen_, local);
        else
            paintMissing(*pen_, local);
    });
    kept = keep(canvas, w, h, margin, margin);
    return kept;
}

// Without textures to draw into (or under a veil over an instance that draws
// itself), every picture is painted straight onto the frame: slow, and
// opacity short of hiding an instance is not shown.
void FrameDrawer::paintDirectly(const DrawList& list) {
    const engine::Room& room = *list.room;
    roomView(list, true);
    if (list.background) {
        list.background->ground(*pen_, room);
        for (const PlacedPiece& p : list.pieces) {
            // The places were stored in output pixels, and the pen works in room pixels.
            pen_->push(static_cast<float>(p.x) / view_.scale,
                       static_cast<float>(p.y) / view_.scale);
            list.background->piece(*pen_, p.kind);
            pen_->pop();
        }
        if (list.background->top) list.background->top(*pen_, room);
    } else {
        paintPlainRoom(*pen_, room);
    }
    for (const DrawItem& item : list.items) {
        if (item.selfDrawn) {
            item.object->draw(*list.rt, *item.inst, *pen_);
            continue;
        }
        if (item.opacity == 0) continue;
        const Painter* painter = infoFor(*item.object).painter;
        // Here a veil is a real black rectangle over all that was drawn before it, reaching past
        // the room's edges. Its alpha follows the opacity: 110 at opacity 128 gives 55.
        if (painter && painter->veil)
            pen_->rect(
                {-8, -8, static_cast<float>(room.width) + 16, static_cast<float>(room.height) + 16},
                Color{0, 0, 0, static_cast<std::uint8_t>(painter->veil * item.opacity / 255)});
        const Sprite s{*item.inst, toRectF(item.inst->box()), item.frame};
        if (!painter)
            paintMissing(*pen_, s);
        else if (painter->paint)
            painter->paint(*pen_, s);
    }
}

void FrameDrawer::draw(const DrawList& list) {
    bars(list);
    const Letterbox& box = list.box;
    if (box.w <= 0 || box.h <= 0) return;  // a window with no room to show
    // Pictures painted at another scale would be blurred or blocky now.
    if (box.scale != view_.scale || box.w != view_.w || box.h != view_.h) forgetPictures();
    // Both must be set before any picture is painted, since paintInto() and the pen take the scale
    // from here. A box that only moved keeps its pictures.
    view_ = box;
    pen_->setScale(box.scale);

    // How much of each picture the veils drawn after it leave: the
    // background under all of them.
    const std::size_t n = list.items.size();
    shades_.resize(n);
    std::uint8_t shade = 255;
    bool selfDrawnUnderVeil = false;
    // Runs from the front to the back. An item is given its shade before its own veil counts, so a
    // veil does not darken its own picture. With a car, a veil of 110 and a button in drawing
    // order, the button and the veil's picture keep 255, and the car and the background get 145.
    for (std::size_t i = n; i-- > 0;) {
        const DrawItem& item = list.items[i];
        shades_[i] = shade;
        if (item.selfDrawn) {
            // A self-drawn instance cannot be darkened by a copy's shade, so one under a veil
            // sends the whole frame to paintDirectly().
            selfDrawnUnderVeil = selfDrawnUnderVeil || shade < 255;
            continue;
        }
        const Painter* painter = infoFor(*item.object).painter;
        if (painter && painter->veil)
            shade = under(shade, static_cast<std::uint8_t>(painter->veil * item.opacity / 255));
    }
    if (!targets_ || selfDrawnUnderVeil) {
        paintDirectly(list);
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }

    background(list, shade);
    const float sc = box.scale;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawItem& item = list.items[i];
        if (item.selfDrawn) {
            // Self-drawn instances paint in room pixels; the view for copies is restored right
            // after for the items that follow.
            roomView(list, true);
            item.object->draw(*list.rt, *item.inst, *pen_);
            roomView(list, false);
            continue;
        }
        const Painter* painter = infoFor(*item.object).painter;
        // The darkening of a veil without a picture is already in the shades of what lies behind
        // it.
        if (painter && !painter->paint) continue;
        Picture& picture = sprite(painter, item);
        if (viewMoved_) {  // by painting it
            roomView(list, false);
            viewMoved_ = false;
        }
        // The cached picture depends on type, frame and heading, so the place comes from the
        // instance now.
        const engine::Rect r = item.inst->box();
        // Placed on whole output pixels, the copy is the picture pixel for pixel.
        picture.copy(static_cast<int>(std::lround(static_cast<float>(r.left) * sc)),
                     static_cast<int>(std::lround(static_cast<float>(r.top) * sc)), shades_[i],
                     item.opacity);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::draw(const engine::Runtime& rt, const Letterbox& box) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // scratch_ is kept between calls, so its lists can reuse their memory.
    list(rt, box, w, h, scratch_);
    draw(scratch_);
}

}  // namespace sdl
