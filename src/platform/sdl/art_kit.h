#pragma once

// Shared by the painters: the game's colours and the shapes they repeat.

#include <string_view>

#include "platform/sdl/colour.h"
#include "platform/sdl/pen.h"

namespace sdl::kit {

using colour::inkOn;  // dark text on a light ground, white on a dark one
using colour::kInk;
using colour::kWhite;
// One colour for each kind of button, the same on every screen. Each is deep
// (or, for kAgain, light) enough that its label keeps a contrast of 4.5:1 on
// the shine over the button's upper half as well as on the fill below it.
inline constexpr Color kGo{24, 106, 58, 255};        // resume: play on from where it stopped
inline constexpr Color kAgain{236, 140, 30, 255};    // retry, restart: again from the start
inline constexpr Color kNavigate{38, 92, 168, 255};  // menu, help, back: to another room
inline constexpr Color kStop{180, 48, 42, 255};      // quit
inline constexpr Color kPaper{246, 244, 236, 255};   // panels

// How a fill looks under the shine that Pen::panel lays over its upper half.
inline Color shone(Color fill) { return colour::towards(fill, kWhite, kShine / 255.0); }

// The lot's dashed border runs along the room's edges, kLotBorder pixels
// wide. A parked car's paint, its shadow included, keeps kCarInset pixels
// inside the ends of its box (4 of them for the shadow), so a car parked in
// an outer row or column never covers the border.
inline constexpr float kLotBorder = 3;
inline constexpr float kCarInset = 5;

// The closing room's card of words, over its confetti and above its panel.
inline constexpr RectF kClosingBanner{96, 28, 640, 142};

// A rounded button with its label centred.
inline void button(Pen& pen, RectF r, Color fill, std::string_view label) {
    pen.roundRect({r.x + 1, r.y + 3, r.w, r.h}, r.h * 0.3f, Color{0, 0, 0, 70});  // its shadow
    pen.panel(r, r.h * 0.3f, fill);
    const float size = pen.fitText(label, r.w - 16, r.h * 0.42f, true);
    pen.text(label, r.x + r.w / 2, r.y + r.h / 2, size, inkOn(fill), Align::Centre, true);
}

// A number or a word's shadow under it, for headings on busy grounds.
inline void heading(Pen& pen, std::string_view s, float x, float y, float size, Color c) {
    pen.text(s, x + 2, y + 2, size, Color{0, 0, 0, 110}, Align::Centre, true);
    pen.text(s, x, y, size, c, Align::Centre, true);
}

}  // namespace sdl::kit
