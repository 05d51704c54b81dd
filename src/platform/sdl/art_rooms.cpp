// The rooms' backgrounds, painted before any instance.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sdl/art.h"
#include "platform/sdl/art_kit.h"

namespace sdl {

namespace {

using kit::kWhite;

float width(const engine::Room& r) { return static_cast<float>(r.width); }
float height(const engine::Room& r) { return static_cast<float>(r.height); }

// The same scattered points every frame.
std::uint32_t scatter(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x7feb352dU;
    i ^= i >> 15;
    i *= 0x846ca68bU;
    i ^= i >> 16;
    return i;
}

void asphalt(Pen& pen, const engine::Room& room, Color base) {
    pen.rect({0, 0, width(room), height(room)}, base);
    // Grit: a scatter of faint lighter and darker flecks.
    for (std::uint32_t i = 0; i < 260; ++i) {
        const std::uint32_t h = scatter(i + 17);
        const float x = static_cast<float>(h % 10000) / 10000 * width(room);
        const float y = static_cast<float>((h >> 12) % 10000) / 10000 * height(room);
        const float r = 1.0f + static_cast<float>((h >> 24) % 3);
        pen.rect({x, y, r, r}, (h & 1) ? Color{255, 255, 255, 14} : Color{0, 0, 0, 26});
    }
}

// Asphalt with a bay painted in every 64-pixel cell, where the cars park.
void paintCarPark(Pen& pen, const engine::Room& room) {
    asphalt(pen, room, Color{62, 65, 70, 255});
    const float cell = 64;
    // Oil stains where cars have stood.
    for (std::uint32_t i = 0; i < 14; ++i) {
        const std::uint32_t h = scatter(i + 400);
        const float cx = (static_cast<float>(h % 13) + 0.5f) * cell;
        const float cy = (static_cast<float>((h >> 8) % 8) + 0.5f) * cell;
        pen.ellipse(cx + static_cast<float>((h >> 16) % 9) - 4, cy, 11, 7, Color{20, 20, 24, 45});
    }
    const Color paint{236, 234, 222, 120};
    const int cols = room.width / 64, rows = room.height / 64;
    // Faint bay lines along the cells...
    const Color faint{236, 234, 222, 22};
    for (int c = 1; c < cols; ++c)
        pen.rect({static_cast<float>(c) * cell - 1, 0, 2, height(room)}, faint);
    for (int r = 1; r < rows; ++r)
        pen.rect({0, static_cast<float>(r) * cell - 1, width(room), 2}, faint);
    // ...and a fresh cross at each corner: bays that fit a car either way.
    for (int c = 1; c < cols; ++c)
        for (int r = 1; r < rows; ++r) {
            const float x = static_cast<float>(c) * cell, y = static_cast<float>(r) * cell;
            pen.rect({x - 1, y - 9, 2, 18}, paint);
            pen.rect({x - 9, y - 1, 18, 2}, paint);
        }
    // The lot's edge, where the cars drive out: along the room's very edge,
    // where no parked car's paint reaches.
    const Color kerb{250, 200, 40, 170};
    const float t = kit::kLotBorder;
    for (float x = 8; x < width(room); x += 32) {
        pen.rect({x, 0, 16, t}, kerb);
        pen.rect({x, height(room) - t, 16, t}, kerb);
    }
    for (float y = 8; y < height(room); y += 32) {
        pen.rect({0, y, t, 16}, kerb);
        pen.rect({width(room) - t, y, t, 16}, kerb);
    }
}

void sky(Pen& pen, const engine::Room& room, Color top, Color bottom) {
    pen.gradient({0, 0, width(room), height(room)}, top, bottom);
}

void paintLevels(Pen& pen, const engine::Room& room) {
    sky(pen, room, Color{34, 72, 128, 255}, Color{16, 28, 56, 255});
    kit::heading(pen, "Choose a level", width(room) / 2, 44, 34, kWhite);
}

void paintTitle(Pen& pen, const engine::Room& room) {
    sky(pen, room, Color{84, 150, 222, 255}, Color{198, 228, 250, 255});
    // A road along the bottom with its centre line.
    pen.rect({0, height(room) - 110, width(room), 110}, Color{64, 67, 72, 255});
    pen.rect({0, height(room) - 114, width(room), 4}, Color{200, 200, 190, 255});
    for (float x = 10; x < width(room); x += 64)
        pen.rect({x, height(room) - 57, 34, 4}, Color{250, 210, 60, 255});
}

void paintHelp(Pen& pen, const engine::Room& room) {
    sky(pen, room, Color{34, 72, 128, 255}, Color{16, 28, 56, 255});
    const float cx = width(room) / 2;
    kit::heading(pen, "How to play", cx, 48, 34, kWhite);
    pen.panel({96, 86, width(room) - 192, 330}, 18, kit::kPaper, 2, false);
    // One bullet a sentence; a long one carries on under its first line.
    struct Bullet {
        const char* line;
        const char* more = nullptr;
    };
    const Bullet bullets[] = {
        {"Cars drive into the car park and stop."},
        {"Tap a car (or click it) to send it driving off."},
        {"Cars leave one at a time, in one fixed order."},
        {"A car with another car in its way is never the one to go:",
         "look first at the cars whose way out is clear."},
        {"Some waiting cars ignore a tap; any other car sent", "out of turn loses the level."},
        {"Get the last car out to open the next level."},
    };
    float y = 122;
    for (const Bullet& b : bullets) {
        pen.text("\u2022", 128, y, 18, kit::kNavigate, Align::Left, true);
        pen.text(b.line, 150, y, 18, kit::kInk, Align::Left);
        if (b.more) {
            y += 26;
            pen.text(b.more, 150, y, 18, kit::kInk, Align::Left);
        }
        y += 42;
    }
}

// "Level 7" for level_07_time; "Get ready" for a name with no number in it.
std::string levelTitle(const std::string& name) {
    const std::string digits = name.substr(6, name.size() - 11);
    const std::size_t first = digits.find_first_not_of('0');
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return "Get ready";
    return "Level " + (first == std::string::npos ? "0" : digits.substr(first));
}

void paintStart(Pen& pen, const engine::Room& room) {
    paintCarPark(pen, room);
    const std::string title =
        namePatternMatches("level_*_time", room.name) ? levelTitle(room.name) : "Get ready";
    pen.panel({width(room) / 2 - 170, 60, 340, 110}, 20, Color{24, 30, 44, 235});
    kit::heading(pen, title, width(room) / 2, 100, 40, kWhite);
    pen.text("Wait for the green light", width(room) / 2, 146, 20, Color{220, 226, 236, 255});
}

// Confetti falling through the evening sky: each piece drifts down at its
// own pace, sways and turns, all from the room's step count, so it goes on
// behind the play-again panel, which freezes every instance of the room.
void paintCongGround(Pen& pen, const engine::Room& room) {
    sky(pen, room, Color{72, 40, 130, 255}, Color{230, 120, 60, 255});
}

// A piece of confetti is one of kConfettiColours colours, one of five
// lengths, turned by one of kConfettiTurns steps of a half turn (a strip
// looks the same turned by a half turn).
constexpr int kConfettiColours = 5;
constexpr int kConfettiTurns = 16;

void placeConfetti(const engine::Room& room, std::int64_t step, std::vector<Piece>& out) {
    const float t = static_cast<float>(step);
    const float fall = height(room) + 24;  // from just above the top to just below the bottom
    const float pi = std::numbers::pi_v<float>;
    for (std::uint32_t i = 0; i < 140; ++i) {
        const std::uint32_t h = scatter(i + 901);
        const float u = static_cast<float>(h % 1000) / 1000;
        const float v = static_cast<float>((h >> 10) % 1000) / 1000;
        const float speed = 0.5f + static_cast<float>((h >> 20) % 100) / 100;  // px a step
        const float phase = static_cast<float>((h >> 4) % 628) / 100;
        const float y = std::fmod(v * fall + speed * t, fall) - 12;
        const float x = u * width(room) + 7 * std::sin(t * 0.035f + phase);
        const float turn = phase + t * (0.02f + 0.05f * speed);
        const int turns =
            static_cast<int>(std::lround(turn / (pi / kConfettiTurns))) % kConfettiTurns;
        const int length = static_cast<int>((h >> 27) % 5);
        out.push_back(
            {(static_cast<int>(h % kConfettiColours) * 5 + length) * kConfettiTurns + turns, x, y});
    }
}

void paintConfetto(Pen& pen, int kind) {
    const Color colours[kConfettiColours] = {{255, 214, 64, 255},
                                             {255, 255, 255, 255},
                                             {90, 220, 140, 255},
                                             {255, 110, 160, 255},
                                             {90, 180, 255, 255}};
    const float turn =
        static_cast<float>(kind % kConfettiTurns) * std::numbers::pi_v<float> / kConfettiTurns;
    const float len = 6 + static_cast<float>(kind / kConfettiTurns % 5);
    const float dx = std::cos(turn) * len / 2, dy = std::sin(turn) * len / 2;
    pen.line(-dx, -dy, dx, dy, 4, colours[kind / kConfettiTurns / 5 % kConfettiColours]);
}

// The words stand on a card of their own over the confetti, so it passes
// behind them and never through their letters.
void paintCongWords(Pen& pen, const engine::Room& room) {
    const RectF& b = kit::kClosingBanner;
    const float cx = width(room) / 2;
    pen.roundRect({b.x + 2, b.y + 5, b.w, b.h}, 20, Color{0, 0, 0, 90});
    pen.panel(b, 20, Color{44, 26, 86, 255}, 3, false);
    kit::heading(pen, "Congratulations!", cx, b.y + 50, 46, Color{255, 222, 100, 255});
    pen.text("You emptied every car park: all 50 levels are done.", cx, b.y + 106, 20, kWhite,
             Align::Centre, true);
}

void paintQuit13(Pen& pen, const engine::Room& room) {
    asphalt(pen, room, Color{44, 46, 52, 255});
    const float cx = width(room) / 2;
    pen.panel({cx - 300, 90, 600, 230}, 22, kit::kPaper, 2, false);
    pen.text("Oh no!", cx, 140, 40, kit::kStop, Align::Centre, true);
    pen.text("The red car drove off the lot", cx, 202, 24, kit::kInk, Align::Centre, true);
    pen.text("before its turn: level 13 is lost.", cx, 240, 20, kit::kInk);
    pen.text("Go back to the menu and try again.", cx, 282, 18, Color{90, 96, 108, 255});
}

}  // namespace

void addRoomArt(Art& art) {
    art.background("carpark", paintCarPark);
    art.background("levels", paintLevels);
    art.background("title", paintTitle);
    art.background("help", paintHelp);
    art.background("start", paintStart);
    art.background("cong", {.ground = paintCongGround,
                            .pieces = placeConfetti,
                            .piece = paintConfetto,
                            .top = paintCongWords});
    art.background("quit13", paintQuit13);
}

}  // namespace sdl
