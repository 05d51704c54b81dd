#include "platform/sdl/car_look.h"

#include <map>
#include <string_view>

#include "platform/sdl/art.h"
#include "platform/sdl/colour.h"

namespace sdl {

namespace {

// Locked-form names and level 1 spell some colour codes their own way.
std::string colourCode(const std::string& spelt) {
    if (spelt == "yellow" || spelt == "car_y") return "y";
    if (spelt == "Pin") return "pink";
    if (spelt == "Dpink") return "DP";
    return spelt;
}

engine::Dir sideLetter(char c) {
    switch (c) {
        case 'L':
            return engine::Dir::Left;
        case 'R':
            return engine::Dir::Right;
        case 'T':
            return engine::Dir::Up;
        case 'D':
            return engine::Dir::Down;
        default:
            return engine::Dir::None;
    }
}

// What follows a level's prefix ("L7", "L25") or "obj" at the start of a
// name; empty when the name starts with neither.
std::string_view afterLevelOrObj(std::string_view name) {
    if (name.starts_with("obj")) return name.substr(3);
    if (!name.starts_with("L")) return {};
    std::size_t i = 1;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    return i > 1 ? name.substr(i) : std::string_view{};
}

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

std::optional<CarLook> carLook(const engine::ObjectType& type) {
    const auto& look = type.look;
    if (auto kind = look.find("kind"); kind != look.end()) {
        if (kind->second != "car") return std::nullopt;
        CarLook car;
        if (auto it = look.find("colour"); it != look.end()) car.colour = colourCode(it->second);
        if (auto it = look.find("facing"); it != look.end()) car.facing = facingWord(it->second);
        if (auto it = look.find("form"); it != look.end()) car.form = it->second;
        return car;
    }

    const std::string_view name = type.name;
    for (const char* spelt : {"car_y", "red", "Pin", "W", "OB", "OR", "B", "G", "Gry", "Dpink"})
        for (const char side : {'L', 'R', 'T', 'D'})
            if (namePatternMatches(std::string("obj_") + spelt + "_locked##_" + side, name))
                return CarLook{colourCode(spelt), sideLetter(side), "locked"};
    const std::string_view rest = afterLevelOrObj(name);
    for (const char* code :
         {"red", "yellow", "y", "pink", "W", "OB", "OR", "B", "G", "Gry", "DP"}) {
        if (rest == std::string("_car_") + code)
            return CarLook{colourCode(code), engine::Dir::None, "free"};
        if (rest == std::string("_car_") + code + "_moved")
            return CarLook{colourCode(code), engine::Dir::None, "arriving"};
    }
    if (name.starts_with('L') && rest == "_C_pink_moved")
        return CarLook{"pink", engine::Dir::None, "arriving"};
    if (name.starts_with('L') && rest == "_W_red_moved")
        return CarLook{"W", engine::Dir::None, "arriving"};
    return std::nullopt;
}

}  // namespace sdl
