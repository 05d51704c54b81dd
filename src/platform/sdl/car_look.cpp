// The cars' colour codes, their paint, and a car's look read from its tags.

#include "platform/sdl/car_look.h"

#include <map>

#include "platform/sdl/colour.h"

namespace sdl {

namespace {

// Level 1's row spells yellow out.
std::string colourCode(const std::string& spelt) { return spelt == "yellow" ? "y" : spelt; }

engine::Dir facingWord(const std::string& w) {
    if (w == "left") return engine::Dir::Left;
    if (w == "right") return engine::Dir::Right;
    if (w == "up") return engine::Dir::Up;
    if (w == "down") return engine::Dir::Down;
    return engine::Dir::None;
}

// The ten body colours stand apart for every player: each pair at least 10
// CIEDE2000 apart, also as players with deuteranopia or protanopia see them.
// Under red-green blindness the pairs differ
// in lightness or along blue-yellow, which is why red is deep, green leans
// to teal, grey is warm and OB is a light sky blue.
struct Body {
    engine::Color colour;
    const char* mark;
};

const std::map<std::string, Body>& bodies() {
    static const std::map<std::string, Body> table = {
        {"red", {{200, 24, 36, 255}, "R"}},    {"y", {{250, 228, 70, 255}, "Y"}},
        {"pink", {{236, 138, 186, 255}, "P"}}, {"W", {{250, 250, 246, 255}, "W"}},
        {"B", {{40, 104, 240, 255}, "B"}},     {"G", {{16, 170, 110, 255}, "G"}},
        {"Gry", {{122, 114, 108, 255}, "Gy"}}, {"OR", {{250, 112, 20, 255}, "OR"}},
        {"DP", {{172, 16, 132, 255}, "DP"}},   {"OB", {{100, 220, 250, 255}, "OB"}},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& carColourCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const auto& [code, body] : bodies()) out.push_back(code);
        return out;
    }();
    return codes;
}

CarPaint carPaint(const std::string& colourCode) {
    auto it = bodies().find(colourCode);
    const Body body = it == bodies().end() ? Body{{150, 90, 200, 255}, "?"} : it->second;
    const engine::Color ink = colour::inkOn(body.colour);
    // The roof stands out from the body away from the ink, so the ink reads
    // on it at least as well as on the body.
    const engine::Color away = ink.r > 128 ? engine::Color{0, 0, 0, 255} : colour::kWhite;
    return {body.colour, colour::towards(body.colour, away, 0.12), ink, body.mark};
}

CarLook carLook(const engine::ObjectType& type) {
    const auto& look = type.look;
    CarLook car;
    if (auto it = look.find("colour"); it != look.end()) car.colour = colourCode(it->second);
    if (auto it = look.find("facing"); it != look.end()) car.facing = facingWord(it->second);
    if (auto it = look.find("form"); it != look.end()) car.form = it->second;
    return car;
}

}  // namespace sdl
