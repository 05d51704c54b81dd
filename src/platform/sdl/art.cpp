// The painters' registry, the opacities of fading pictures, and what shows
// where a picture is missing.

#include "platform/sdl/art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sdl {

// A kind registered twice keeps the later painter, since the assignment replaces the entry.
void Art::kind(const std::string& kind, Painter painter) { byKind_[kind] = std::move(painter); }

void Art::background(const std::string& key, PaintRoom ground) {
    // Only the ground is set, so `pieces` stays empty and the background counts as still.
    backgrounds_[key] = {.ground = std::move(ground)};
}

void Art::background(const std::string& key, RoomPainter painter) {
    backgrounds_[key] = std::move(painter);
}

const Painter* Art::painterFor(const engine::ObjectType& type) const {
    const auto kind = type.look.find("kind");
    if (kind == type.look.end()) return nullptr;
    const auto it = byKind_.find(kind->second);
    // The pointer leads into the map itself. Adding other kinds leaves it valid, as an
    // unordered_map never moves its elements.
    return it == byKind_.end() ? nullptr : &it->second;
}

const RoomPainter* Art::backgroundFor(const std::string& key) const {
    auto it = backgrounds_.find(key);
    return it == backgrounds_.end() ? nullptr : &it->second;
}

bool namePatternMatches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        // Tries the shortest run first, up to the whole rest of the name, so a '*' at the end
        // matches too. With "level_*_time" and "level_07_time" the run grows to "07" before
        // "_time" fits.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (namePatternMatches(pattern.substr(1), name.substr(skip))) return true;
        return false;
    }
    // Keeps `name[0]` below from reading an empty view.
    if (name.empty()) return false;
    const bool same = pattern[0] == '#' ? name[0] >= '0' && name[0] <= '9' : pattern[0] == name[0];
    return same && namePatternMatches(pattern.substr(1), name.substr(1));
}

FadeIn fadeInOf(const engine::ObjectType& type) {
    const auto steps = type.look.find("fade_in_steps");
    if (steps == type.look.end()) return {};
    FadeIn fade;
    // std::stoi throws on text that starts with no number and on one too large for an int; either
    // way the object does not fade.
    try {
        fade.steps = std::max(0, std::stoi(steps->second));
        const auto timer = type.look.find("fade_in_timer");
        if (timer != type.look.end()) fade.timer = std::stoi(timer->second);
    } catch (const std::exception&) {
        return {};
    }
    // fadeInOpacity indexes the timers with this number unchecked, so one out of range must end
    // here.
    if (fade.timer < 0 || fade.timer >= engine::kTimers) return {};
    return fade;
}

std::uint8_t fadeInOpacity(const FadeIn& fade, const engine::Instance& inst) {
    // Also keeps the division below from dividing by zero.
    if (fade.steps <= 0) return 255;
    const int left = inst.timers[static_cast<std::size_t>(fade.timer)];
    if (left <= 0) return 255;  // not counting: arrived
    // The timer holds the steps still to go: with 30 steps and 20 left, 10 are gone and the
    // opacity is 10 * 255 / 30 = 85. A timer above `steps` gives 0.
    const int gone = std::clamp(fade.steps - left, 0, fade.steps);
    return static_cast<std::uint8_t>(gone * 255 / fade.steps);
}

std::uint8_t opacityOf(const Painter* painter, const FadeIn& fade, const engine::Instance& inst) {
    if (painter && painter->opacity) return painter->opacity(inst);
    return fadeInOpacity(fade, inst);
}

std::uint8_t opacityFromValue(const engine::Instance& inst) {
    const auto name = inst.object->look.find("opacity_value");
    if (name == inst.object->look.end()) return 0;
    const auto it = inst.values.find(name->second);
    if (it == inst.values.end()) return 0;
    // Clamped before scaling so the cast cannot wrap; 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(it->second, 0.0, 1.0) * 255));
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

void paintPlainRoom(Pen& pen, const engine::Room& room) {
    pen.rect({0, 0, static_cast<float>(room.width), static_cast<float>(room.height)},
             Color{40, 44, 52, 255});
}

const Art& gameArt() {
    // Filled once, on the first call, and const from then on. The add functions must not call
    // gameArt themselves, as it is still being initialised while they run.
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
