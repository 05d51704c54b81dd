#pragma once

// Colour as the eye sees it, for choosing the game's colours: contrast
// between a text and its ground, how far apart two colours look (CIEDE2000
// in CIELAB), and how they look to a viewer with red-green colour blindness.

#include "engine/geometry.h"

namespace sdl::colour {

using engine::Color;

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kInk{28, 32, 40, 255};  // dark text

// sRGB channels as linear light, 0 to 1.
struct Linear {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

Linear linear(Color c);
// The relative luminance of the web's contrast guidelines.
double luminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast(Color a, Color b);
// kInk or kWhite, whichever stands out more on `ground`.
Color inkOn(Color ground);
// `c` moved towards `target` by `t` (0 to 1), channel by channel.
Color towards(Color c, Color target, double t);

// CIELAB under the D65 white of sRGB.
Lab lab(Linear c);
inline Lab lab(Color c) { return lab(linear(c)); }
// The CIEDE2000 colour difference: about 1 is just noticeable, 10 is plain.
double deltaE2000(Lab x, Lab y);

enum class Vision { Normal, Deuteranopia, Protanopia };
// How `c` looks with the given vision: the full-severity dichromat matrices
// of Machado, Oliveira and Fernandes (2009), applied in linear RGB.
Linear seenWith(Vision v, Color c);

}  // namespace sdl::colour
