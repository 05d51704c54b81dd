#include "platform/sdl/art.h"

#include <regex>

namespace sdl {

void Art::object(const std::string& name, Paint paint, Keep keep) {
    byName_[name] = {std::move(paint), keep};
}

void Art::family(Match match, Paint paint, Keep keep) {
    families_.emplace_back(std::move(match), Painter{std::move(paint), keep});
}

void Art::background(const std::string& key, PaintRoom paint, bool moves) {
    backgrounds_[key] = {std::move(paint), moves};
}

const Painter* Art::painterFor(const engine::ObjectType& type) const {
    auto it = byName_.find(type.name);
    if (it != byName_.end()) return &it->second;
    for (const auto& [match, painter] : families_)
        if (match(type)) return &painter;
    return nullptr;
}

const RoomPainter* Art::backgroundFor(const std::string& key) const {
    auto it = backgrounds_.find(key);
    return it == backgrounds_.end() ? nullptr : &it->second;
}

Match nameMatches(const std::string& pattern) {
    return [re = std::regex(pattern)](const engine::ObjectType& t) {
        return std::regex_match(t.name, re);
    };
}

Match lookIs(const std::string& key, const std::string& value) {
    return [=](const engine::ObjectType& t) {
        auto it = t.look.find(key);
        return it != t.look.end() && it->second == value;
    };
}

void paintMissing(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    // Loud on purpose: a picture still to be drawn should be noticed.
    pen.rect(b, Color{255, 0, 255, 70});
    const float t = 2;
    const Color edge{255, 0, 255, 255};
    pen.rect({b.x, b.y, b.w, t}, edge);
    pen.rect({b.x, b.y + b.h - t, b.w, t}, edge);
    pen.rect({b.x, b.y, t, b.h}, edge);
    pen.rect({b.x + b.w - t, b.y, t, b.h}, edge);
    const std::string label = s.inst.name() + (s.frame ? " #" + std::to_string(s.frame) : "");
    const float size = pen.fitText(label, b.w - 6, std::min(12.0f, b.h - 4));
    pen.text(label, b.x + b.w / 2, b.y + b.h / 2, size, Color{255, 255, 255, 255});
}

void paintPlainRoom(Pen& pen, const engine::Room& room, std::int64_t) {
    pen.rect({0, 0, static_cast<float>(room.width), static_cast<float>(room.height)},
             Color{40, 44, 52, 255});
}

const Art& gameArt() {
    static const Art art = [] {
        Art a;
        addRoomArt(a);
        addShellArt(a);
        addCarArt(a);
        return a;
    }();
    return art;
}

}  // namespace sdl
