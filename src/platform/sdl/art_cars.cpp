// Cars seen from above, and the smoke they leave, each drawn from its look.

#include <cmath>
#include <string>

#include "engine/look.h"
#include "platform/sdl/art.h"
#include "platform/sdl/art_kit.h"
#include "platform/sdl/car_look.h"

namespace sdl {

namespace {

int quarterTurns(engine::Dir d) {
    switch (d) {
        case engine::Dir::Down:
            return 1;
        case engine::Dir::Left:
            return 2;
        case engine::Dir::Up:
            return 3;
        default:
            return 0;
    }
}

// Whether the look's facing says which way a car in a box of `w` by `h`
// points: a facing along the box's longer side.
bool facingFits(const CarLook& look, float w, float h) {
    if (look.facing == engine::Dir::None) return false;
    const bool sideways = look.facing == engine::Dir::Left || look.facing == engine::Dir::Right;
    return sideways == (w >= h);
}

// Which way the car's front points: its look's facing, else the way it
// moves, else along the longer side of its box.
engine::Dir facing(const CarLook& look, const Sprite& s) {
    if (facingFits(look, s.box.w, s.box.h)) return look.facing;
    if (s.inst.direction != engine::Dir::None && s.inst.speed != 0) return s.inst.direction;
    return s.box.w >= s.box.h ? engine::Dir::Right : engine::Dir::Down;
}

// A car whose look does not say which way it points turns with its way.
bool carTurns(const engine::ObjectType& type) {
    return !facingFits(carLook(type), static_cast<float>(type.box.width),
                       static_cast<float>(type.box.height));
}

// A car facing right, centred on the pen's origin, `len` long and `wid` wide.
void carFacingRight(Pen& pen, float len, float wid, const CarPaint& paint) {
    const float hl = len / 2, hw = wid / 2;
    const Color body = paint.body;
    const Color tyre{24, 24, 28, 255};
    // Wheels peek out from under the body.
    for (float wx : {-len * 0.29f, len * 0.27f})
        for (float sy : {-1.0f, 1.0f})
            pen.roundRect(
                {wx - len * 0.09f, sy * (hw - wid * 0.1f) - wid * 0.1f, len * 0.18f, wid * 0.2f}, 2,
                tyre);
    // Mirrors.
    for (float sy : {-1.0f, 1.0f})
        pen.ellipse(len * 0.1f, sy * (hw - 1.2f), len * 0.035f, wid * 0.06f, shade(body, 0.6f));
    // The body: a darker rim, the paint, and light along its top edge.
    const RectF shell{-hl + 1, -hw + 2, len - 2, wid - 4};
    pen.roundRect(shell, wid * 0.32f, shade(body, 0.55f));
    const RectF paintRect{shell.x + 1.2f, shell.y + 1.2f, shell.w - 2.4f, shell.h - 2.4f};
    pen.roundRect(paintRect, wid * 0.28f, body);
    pen.roundRect({paintRect.x + 3, paintRect.y + 1, paintRect.w - 6, paintRect.h * 0.22f}, 2,
                  withAlpha(kit::kWhite, 55));
    // Glass: the windscreen ahead of the roof, a slim rear window behind it.
    const Color glass{34, 52, 72, 255};
    pen.polygon({{len * 0.15f, -wid * 0.3f},
                 {len * 0.29f, -wid * 0.37f},
                 {len * 0.29f, wid * 0.37f},
                 {len * 0.15f, wid * 0.3f}},
                glass);
    pen.polygon({{len * 0.18f, -wid * 0.22f},
                 {len * 0.25f, -wid * 0.28f},
                 {len * 0.25f, -wid * 0.06f},
                 {len * 0.18f, -wid * 0.03f}},
                withAlpha(kit::kWhite, 70));
    pen.polygon({{-len * 0.4f, -wid * 0.3f},
                 {-len * 0.44f, -wid * 0.32f},
                 {-len * 0.44f, wid * 0.32f},
                 {-len * 0.4f, wid * 0.3f}},
                glass);
    // The roof, a shade apart from the body, carries the mark at its back
    // and, at its front, a chevron pointing the way the car will drive off.
    const RectF roof{-len * 0.4f, -wid * 0.31f, len * 0.55f, wid * 0.62f};
    pen.roundRect(roof, wid * 0.12f, paint.roof);
    // Bold and clear of the windscreen, so it reads in a small window too.
    const float tip = roof.x + roof.w - len * 0.05f;
    const float reach = len * 0.14f, spread = wid * 0.23f, stroke = wid * 0.15f;
    for (float sy : {-1.0f, 1.0f}) pen.line(tip - reach, sy * spread, tip, 0, stroke, paint.ink);
    pen.circle(tip - stroke * 0.25f, 0, stroke * 0.5f, paint.ink);
    const float markEnd = tip - reach - stroke * 0.6f;
    const float size = wid * (paint.mark.size() > 1 ? 0.31f : 0.42f);
    pen.text(paint.mark, (roof.x + markEnd) / 2, 0, size, paint.ink, Align::Centre, true);
    // Lamps: headlights at the front, tail lights at the back.
    for (float sy : {-1.0f, 1.0f}) {
        pen.ellipse(hl - 3, sy * wid * 0.3f, 2.2f, wid * 0.09f, Color{255, 248, 210, 255});
        pen.roundRect({-hl + 1.5f, sy * wid * 0.3f - wid * 0.08f, 2.5f, wid * 0.16f}, 1,
                      Color{190, 20, 20, 255});
    }
}

void paintCar(Pen& pen, const Sprite& s) {
    const CarLook look = carLook(*s.inst.object);
    const engine::Dir dir = facing(look, s);
    const bool sideways = dir == engine::Dir::Left || dir == engine::Dir::Right;
    const float len = sideways ? s.box.w : s.box.h;
    const float wid = sideways ? s.box.h : s.box.w;
    // The car is painted a little shorter than its box, so a car parked in an
    // outer row or column, shadow included, leaves the lot's border clear.
    const float inset = kit::kCarInset;
    const RectF body = sideways ? RectF{s.box.x + inset, s.box.y, s.box.w - 2 * inset, s.box.h}
                                : RectF{s.box.x, s.box.y + inset, s.box.w, s.box.h - 2 * inset};
    // A soft shadow, cast down and to the right whichever way the car faces.
    pen.roundRect({body.x + 2, body.y + 3, body.w - 1, body.h - 2}, std::min(body.w, body.h) * 0.3f,
                  Color{0, 0, 0, 80});
    pen.push(s.box.x + s.box.w / 2, s.box.y + s.box.h / 2, quarterTurns(dir));
    carFacingRight(pen, len - 2 * inset, wid, carPaint(look.colour));
    pen.pop();
}

// A soft grey cloud filling its box, mirrored where its look says so.
void paintSmoke(Pen& pen, const Sprite& s) {
    const bool mirrored = engine::lookValue(*s.inst.object, "mirrored", s.frame) == "yes";
    struct Puff {
        float x, y, r;
        std::uint8_t grey, alpha;
    };
    static const Puff puffs[] = {{0.30f, 0.58f, 0.30f, 150, 110}, {0.52f, 0.40f, 0.34f, 175, 120},
                                 {0.72f, 0.60f, 0.26f, 160, 110}, {0.45f, 0.68f, 0.24f, 195, 120},
                                 {0.62f, 0.30f, 0.20f, 210, 110}, {0.20f, 0.40f, 0.18f, 200, 90}};
    const float unit = std::min(s.box.w, s.box.h);
    for (const Puff& p : puffs) {
        const float fx = mirrored ? 1 - p.x : p.x;
        pen.circle(s.box.x + fx * s.box.w, s.box.y + p.y * s.box.h, p.r * unit,
                   Color{p.grey, p.grey, static_cast<std::uint8_t>(p.grey + 6), p.alpha});
    }
}

}  // namespace

void addCarArt(Art& art) {
    art.kind("car", Painter{.paint = paintCar, .turns = carTurns});
    art.kind("smoke", paintSmoke);
}

}  // namespace sdl
