#include "platform/sdl/frame.h"

#include "platform/sdl/fonts.h"

namespace sdl {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, Fonts& fonts, const Art& art)
    : renderer_(renderer), art_(art), pen_(std::make_unique<Pen>(renderer, fonts, 1)) {}

FrameDrawer::~FrameDrawer() = default;

const Paint* FrameDrawer::painterFor(const engine::ObjectType& type) {
    auto it = painters_.find(&type);
    if (it != painters_.end()) return it->second;
    return painters_[&type] = art_.painterFor(type);
}

void FrameDrawer::draw(const engine::Runtime& rt, const Letterbox& box) {
    const engine::Room& room = rt.room();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (box.w <= 0 || box.h <= 0) return;  // a window with no room to show

    // The viewport is given in output pixels, so before the scale; the clip
    // in room pixels, after it.
    const SDL_Rect viewport{box.x, box.y, box.w, box.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, box.scale, box.scale);
    const SDL_Rect clip{0, 0, room.width, room.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    pen_->setScale(box.scale);

    if (const PaintRoom* bg = art_.backgroundFor(room.background)) (*bg)(*pen_, room);
    else paintPlainRoom(*pen_, room);

    for (const engine::Instance* inst : rt.drawOrder()) {
        const engine::ObjectType& type = *inst->object;
        if (type.draw) {
            type.draw(rt, *inst, *pen_);
            continue;
        }
        const Paint* paint = painterFor(type);
        const engine::Rect r = inst->box();
        // Objects without a picture (the loader, the timers) show nothing.
        if (!paint && r.empty()) continue;
        const Sprite sprite{*inst, toRectF(r), inst->frame};
        if (paint) (*paint)(*pen_, sprite);
        else paintMissing(*pen_, sprite);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace sdl
