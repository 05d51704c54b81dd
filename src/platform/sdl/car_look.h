#pragma once

// What a car's picture shows, read from its object's look, and the paint of
// each of the game's colour codes.

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace sdl {

// What a car's picture shows.
struct CarLook {
    std::string colour;  // the colour code: red, y, pink, W, OB, OR, B, G, Gry, DP
    engine::Dir facing = engine::Dir::None;  // None: not known from the object alone
    std::string form;                        // arriving, locked, free
};

// Read from the object's look: its "colour", "facing" and "form" tags; what
// the look leaves out stays empty (a facing of None).
CarLook carLook(const engine::ObjectType& type);

// A car's paint: its body, the roof that carries its mark and the arrow of
// its way out, and the ink those two are drawn in.
struct CarPaint {
    engine::Color body;
    engine::Color roof;
    engine::Color ink;
    std::string mark;  // the letters on the roof, so the cars differ without their colour too
};

// The ten colour codes, each with a paint of its own.
const std::vector<std::string>& carColourCodes();
// The paint of a colour code; an unknown code gets a loud purple with a "?".
CarPaint carPaint(const std::string& colourCode);

}  // namespace sdl
