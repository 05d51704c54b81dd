// The game shell's pictures: buttons, panels, the level buttons, the traffic
// light, the title picture and the level-1 hint, each chosen by its kind and
// drawn from what its look says.

#include <string>

#include "engine/look.h"
#include "platform/sdl/art.h"
#include "platform/sdl/art_kit.h"

namespace sdl {

namespace {

using kit::kInk;
using kit::kWhite;

// How dark the room grows behind the fail screen and the pause panel.
constexpr std::uint8_t kDim = 110;

// What a painter draws where the look names something it does not know:
// loud on purpose, as a missing picture is.
constexpr Color kUnknown{255, 0, 255, 255};

const std::string& look(const Sprite& s, const std::string& key) {
    return engine::lookValue(*s.inst.object, key, s.frame);
}

// One colour for each role of a button, the same on every screen.
Color roleFill(const std::string& role) {
    if (role == "go") return kit::kGo;
    if (role == "again") return kit::kAgain;
    if (role == "navigate") return kit::kNavigate;
    if (role == "stop") return kit::kStop;
    return kUnknown;
}

// A button shows the label of the frame it is in, on its role's colour.
void paintButton(Pen& pen, const Sprite& s) {
    kit::button(pen, s.box, roleFill(look(s, "role")), look(s, "label"));
}

void padlock(Pen& pen, float cx, float cy, float size, Color c) {
    pen.ring(cx, cy - size * 0.28f, size * 0.3f, size * 0.13f, c);
    pen.roundRect({cx - size * 0.45f, cy - size * 0.22f, size * 0.9f, size * 0.7f}, size * 0.12f,
                  c);
    pen.circle(cx, cy + size * 0.08f, size * 0.1f, Color{90, 94, 100, 255});
    pen.rect({cx - size * 0.04f, cy + size * 0.08f, size * 0.08f, size * 0.2f},
             Color{90, 94, 100, 255});
}

// The level's number, on an open button or on a locked one with a padlock,
// as the look says of the frame it is in.
void paintLevelButton(Pen& pen, const Sprite& s) {
    const std::string& number = look(s, "number");
    const RectF& b = s.box;
    pen.roundRect({b.x + 1, b.y + 3, b.w, b.h}, 12, Color{0, 0, 0, 80});
    if (look(s, "state") != "locked") {
        pen.panel(b, 12, Color{252, 192, 52, 255});
        pen.text(number, b.x + b.w / 2, b.y + b.h / 2, 28, kInk, Align::Centre, true);
    } else {
        // Flat, without the open buttons' shine, and the number white on a
        // grey dark enough to read it (over 6:1) in a small window too.
        pen.panel(b, 12, Color{92, 98, 108, 255}, 2, false);
        pen.text(number, b.x + b.w / 2, b.y + b.h * 0.32f, 21, kWhite, Align::Centre, true);
        padlock(pen, b.x + b.w / 2, b.y + b.h * 0.7f, 20, Color{200, 205, 212, 255});
    }
}

void paintPause(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    pen.panel(b, 10, Color{30, 36, 48, 220});
    const float bar = b.w * 0.16f;
    pen.roundRect({b.x + b.w * 0.3f, b.y + b.h * 0.26f, bar, b.h * 0.48f}, 2, kWhite);
    pen.roundRect({b.x + b.w * 0.7f - bar, b.y + b.h * 0.26f, bar, b.h * 0.48f}, 2, kWhite);
}

// The fail screen: everything else is frozen and hidden, so it says plainly
// what happened above its button, over the dimmed room (its veil); the menu
// button comes below it. One card for every failure (a crash, a car that
// drove off the lot, a delayed fail), so its words hold for each of them.
void paintFailScreen(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    const float cx = b.x + b.w / 2;
    const RectF card{cx - 170, b.y - 120, 340, 250};
    pen.roundRect({card.x + 2, card.y + 5, card.w, card.h}, 22, Color{0, 0, 0, 90});
    pen.panel(card, 22, kit::kPaper, 2, false);
    pen.text("Wrong car!", cx, b.y - 80, 38, kit::kStop, Align::Centre, true);
    pen.text("That car was not free yet.", cx, b.y - 36, 17, kInk);
    paintButton(pen, s);
}

// The card reaches above the panel's box, so its title has room between
// the card's top and the Resume button.
void paintPausePanel(Pen& pen, const Sprite& s) {
    const float above = 36;
    const RectF card{s.box.x, s.box.y - above, s.box.w, s.box.h + above};
    pen.roundRect({card.x + 2, card.y + 5, card.w, card.h}, 22, Color{0, 0, 0, 90});
    pen.panel(card, 22, kit::kPaper, 2, false);
    pen.text("Paused", card.x + card.w / 2, card.y + 31, 28, kInk, Align::Centre, true);
    // Frozen cars are not drawn: the lot looks empty behind the panel.
    pen.text("The cars come back when you resume.", s.box.x + s.box.w / 2, s.box.y + s.box.h - 28,
             16, Color{90, 96, 108, 255});
}

// The closing room's ways out, one card as the pause panel is: its title over
// the menu, restart and quit buttons, which say what they do there.
void paintClosingPanel(Pen& pen, const Sprite& s) {
    pen.roundRect({s.box.x + 2, s.box.y + 5, s.box.w, s.box.h}, 22, Color{0, 0, 0, 90});
    pen.panel(s.box, 22, kit::kPaper, 2, false);
    pen.text("What next?", s.box.x + s.box.w / 2, s.box.y + 35, 26, kInk, Align::Centre, true);
}

void paintSignal(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    const float cx = b.x + b.w / 2;
    // A post down to the ground, behind the housing.
    pen.rect({cx - 6, b.y + b.h - 4, 12, 150}, Color{90, 96, 104, 255});
    pen.rect({cx - 6, b.y + b.h - 4, 4, 150}, Color{120, 126, 134, 255});
    pen.roundRect({b.x + 2, b.y + 5, b.w, b.h}, 14, Color{0, 0, 0, 90});
    pen.panel(b, 14, Color{34, 38, 44, 255});
    // Unlit lenses where the lamps will light, left to right.
    const Color unlit[] = {{70, 24, 24, 255}, {74, 52, 18, 255}, {22, 60, 32, 255}};
    for (int i = 0; i < 3; ++i) {
        const float x = b.x + 26 + 38 * static_cast<float>(i), y = b.y + 26;
        pen.circle(x, y, 17, Color{14, 16, 18, 255});
        pen.circle(x, y, 14, unlit[i]);
    }
}

Color lampColour(const std::string& colour) {
    if (colour == "red") return Color{255, 52, 40, 255};
    if (colour == "orange") return Color{255, 170, 30, 255};
    if (colour == "green") return Color{60, 230, 90, 255};
    return kUnknown;
}

// A lit lamp of the traffic light, in the colour its look names.
void paintLamp(Pen& pen, const Sprite& s) {
    const Color c = lampColour(look(s, "colour"));
    const float x = s.box.x + s.box.w / 2, y = s.box.y + s.box.h / 2;
    pen.glow(x, y, 34, withAlpha(c, 150));
    pen.circle(x, y, 14, c);
    pen.circle(x - 4, y - 4, 4.5f, withAlpha(kWhite, 150));
}

void paintTitlePicture(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    pen.roundRect({b.x + 3, b.y + 6, b.w, b.h}, 26, Color{0, 0, 0, 80});
    pen.panel(b, 26, kWhite, 4);
    // The parking sign.
    const RectF sign{b.x + 26, b.y + 30, 140, 140};
    pen.panel(sign, 20, Color{28, 92, 200, 255}, 3);
    pen.text("P", sign.x + sign.w / 2, sign.y + sign.h / 2 + 4, 110, kWhite, Align::Centre, true);
    const float tx = b.x + 190;
    pen.text("CAR PARK", tx, b.y + 78, pen.fitText("CAR PARK", b.x + b.w - 24 - tx, 52, true), kInk,
             Align::Left, true);
    pen.text("Get every car out,", tx + 2, b.y + 128, 20, Color{70, 76, 88, 255}, Align::Left);
    pen.text("in the right order.", tx + 2, b.y + 156, 20, Color{70, 76, 88, 255}, Align::Left);
}

void paintHint(Pen& pen, const Sprite& s) {
    const RectF& b = s.box;
    pen.roundRect({b.x + 2, b.y + 4, b.w, b.h}, 16, Color{0, 0, 0, 90});
    pen.panel(b, 16, Color{255, 226, 92, 255});
    const float size = pen.fitText("Tap the cars in the right order!", b.w - 70, 22, true);
    pen.text("Tap the cars in the right order!", b.x + b.w / 2 + 18, b.y + b.h / 2, size, kInk,
             Align::Centre, true);
    // A finger tapping the ground, ripples round its tip, all inside the pill.
    const float fx = b.x + 34, fy = b.y + b.h * 0.6f;
    pen.ring(fx, fy, 8, 2, withAlpha(kInk, 140));
    pen.ring(fx, fy, 12.5f, 1.5f, withAlpha(kInk, 70));
    const Color skin{250, 212, 168, 255};
    const Color edge{150, 100, 70, 255};
    pen.roundRect({fx - 5.5f, fy - 27, 11, 28}, 5.5f, edge);
    pen.roundRect({fx - 4, fy - 25.5f, 8, 25}, 4, skin);
    pen.roundRect({fx - 9, fy - 22, 22, 18}, 7, edge);
    pen.roundRect({fx - 7.5f, fy - 20.5f, 19, 15}, 6, skin);
    pen.roundRect({fx - 4, fy - 25.5f, 8, 10}, 4, skin);
}

}  // namespace

void addShellArt(Art& art) {
    art.kind("button", paintButton);
    art.kind("level_button", paintLevelButton);
    art.kind("fail_screen", {.paint = paintFailScreen, .veil = kDim});
    art.kind("pause_button", paintPause);
    art.kind("pause_panel", {.paint = paintPausePanel, .veil = kDim});
    art.kind("closing_panel", paintClosingPanel);
    art.kind("signal", paintSignal);
    art.kind("lamp", paintLamp);
    // The title's cover: black over the whole room, fading out.
    art.kind("cover", {.veil = 255, .opacity = opacityFromValue});
    art.kind("title_picture", paintTitlePicture);
    art.kind("hint", paintHint);
}

}  // namespace sdl
