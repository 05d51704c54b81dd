#pragma once

#include <cstdint>

namespace engine {

// Fixed directions: every motion in the game is one of these at a whole
// number of pixels per step.
enum class Dir { None, Right, Left, Up, Down };

// An axis-aligned box in room pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;
    bool empty() const { return right <= left || bottom <= top; }
    // Sharing at least one pixel: boxes that only touch do not overlap.
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // The pixel at the centre, rounded down (toward smaller coordinates).
    int centreX() const { return floorHalf(left + right); }
    int centreY() const { return floorHalf(top + bottom); }

private:
    static int floorHalf(int sum) { return sum >= 0 ? sum / 2 : -((-sum + 1) / 2); }
};

// An object's picture box: its size and the origin inside it that sits at
// the instance's position.
struct PictureBox {
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

inline int dirDx(Dir d) { return d == Dir::Right ? 1 : d == Dir::Left ? -1 : 0; }
inline int dirDy(Dir d) { return d == Dir::Down ? 1 : d == Dir::Up ? -1 : 0; }

}  // namespace engine
