#pragma once

// Shared by the painters: the game's colours and the shapes they repeat.

#include <string_view>

#include "platform/sdl/colour.h"
#include "platform/sdl/pen.h"

namespace sdl::kit {

using colour::inkOn;  // dark text on a light ground, white on a dark one
using colour::kInk;
using colour::kWhite;
inline constexpr Color kGo{30, 130, 72, 255};         // resume, retry, restart
inline constexpr Color kNavigate{44, 104, 190, 255};  // menu, help, back
inline constexpr Color kStop{200, 56, 48, 255};       // quit
inline constexpr Color kPaper{246, 244, 236, 255};    // panels

// The lot's dashed border runs along the room's edges, kLotBorder pixels
// wide. A parked car's paint, its shadow included, keeps kCarInset pixels
// inside the ends of its box (4 of them for the shadow), so a car parked in
// an outer row or column never covers the border.
inline constexpr float kLotBorder = 3;
inline constexpr float kCarInset = 5;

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
