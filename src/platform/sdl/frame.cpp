#include "platform/sdl/frame.h"

#include <cmath>
#include <functional>

#include "platform/sdl/fonts.h"

namespace sdl {

namespace {

constexpr std::size_t kMaxSprites = 400;

}  // namespace

std::size_t FrameDrawer::SpriteKeyHash::operator()(const SpriteKey& k) const {
    std::size_t h = std::hash<const void*>()(k.type);
    for (int v : {k.frame, k.w, k.h, static_cast<int>(k.dir)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art)
    : renderer_(renderer),
      art_(art),
      pen_(std::make_unique<Pen>(renderer, fonts, 1)),
      targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

FrameDrawer::~FrameDrawer() { forgetPictures(); }

void FrameDrawer::forgetPictures() {
    for (auto& [key, t] : sprites_) SDL_DestroyTexture(t.texture);
    sprites_.clear();
    if (background_.texture) SDL_DestroyTexture(background_.texture);
    background_ = {};
    backgroundOf_.clear();
}

const Painter* FrameDrawer::painterFor(const engine::ObjectType& type) {
    auto it = painters_.find(&type);
    if (it != painters_.end()) return it->second;
    return painters_[&type] = art_.painterFor(type);
}

// The viewport is given in output pixels, so before the scale; the clip in
// room pixels, after it.
void FrameDrawer::roomView(const Letterbox& box, const engine::Room& room) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    const SDL_Rect viewport{box.x, box.y, box.w, box.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, box.scale, box.scale);
    const SDL_Rect clip{0, 0, room.width, room.height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

template <typename Fn>
FrameDrawer::Texture FrameDrawer::paintInto(int w, int h, Fn&& paint) {
    if (!targets_ || w <= 0 || h <= 0) return {};
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return {};
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return {};
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, view_.scale, view_.scale);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return {t, w, h};
}

void FrameDrawer::background(const engine::Room& room, std::int64_t roomStep,
                             const Letterbox& box) {
    const RoomPainter* painter = art_.backgroundFor(room.background);
    auto draw = [&] {
        if (painter)
            painter->paint(*pen_, room, roomStep);
        else
            paintPlainRoom(*pen_, room, roomStep);
    };
    if (painter && painter->moves) return draw();
    const std::string key = room.name + '\n' + room.background;
    if (key != backgroundOf_ || !background_.texture) {
        if (background_.texture) SDL_DestroyTexture(background_.texture);
        background_ = paintInto(box.w, box.h, draw);
        backgroundOf_ = key;
        roomView(box, room);
    }
    if (!background_.texture) return draw();
    const SDL_FRect all{0, 0, static_cast<float>(room.width), static_cast<float>(room.height)};
    SDL_RenderCopyF(renderer_, background_.texture, nullptr, &all);
}

void FrameDrawer::sprite(const Painter& painter, const Sprite& s) {
    const SpriteKey key{s.inst.object, s.frame, static_cast<int>(s.box.w),
                        static_cast<int>(s.box.h),
                        s.inst.speed != 0 ? s.inst.direction : engine::Dir::None};
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        if (sprites_.size() >= kMaxSprites) forgetPictures();
        const float m = static_cast<float>(kSpriteMargin);
        const int w = static_cast<int>(std::ceil((s.box.w + 2 * m) * view_.scale));
        const int h = static_cast<int>(std::ceil((s.box.h + 2 * m) * view_.scale));
        const Texture t = paintInto(w, h, [&] {
            const Sprite local{s.inst, {m, m, s.box.w, s.box.h}, s.frame};
            painter.paint(*pen_, local);
        });
        roomView(view_, *roomOf_);
        it = sprites_.emplace(key, t).first;
    }
    if (!it->second.texture) return painter.paint(*pen_, s);
    // Placed on whole output pixels, the copy is the picture pixel for pixel.
    const float sc = view_.scale;
    const SDL_FRect dst{std::round((s.box.x - kSpriteMargin) * sc) / sc,
                        std::round((s.box.y - kSpriteMargin) * sc) / sc,
                        static_cast<float>(it->second.w) / sc,
                        static_cast<float>(it->second.h) / sc};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
}

void FrameDrawer::draw(const engine::Runtime& rt, const Letterbox& box) {
    const engine::Room& room = rt.room();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (box.w <= 0 || box.h <= 0) return;  // a window with no room to show
    // Pictures painted at another scale would be blurred or blocky now.
    if (box.scale != view_.scale || box.w != view_.w || box.h != view_.h) forgetPictures();
    view_ = box;
    roomOf_ = &room;
    pen_->setScale(box.scale);
    roomView(box, room);

    background(room, rt.roomStep(), box);
    for (const engine::Instance* inst : rt.drawOrder()) {
        const engine::ObjectType& type = *inst->object;
        if (type.draw) {
            type.draw(rt, *inst, *pen_);
            continue;
        }
        const Painter* painter = painterFor(type);
        const engine::Rect r = inst->box();
        // Objects without a picture (the loader, the timers) show nothing.
        if (!painter && r.empty()) continue;
        const Sprite s{*inst, toRectF(r), inst->frame};
        if (!painter)
            paintMissing(*pen_, s);
        else if (painter->keep == Keep::Sprite)
            sprite(*painter, s);
        else
            painter->paint(*pen_, s);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    roomOf_ = nullptr;
}

}  // namespace sdl
