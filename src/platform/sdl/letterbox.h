#pragma once

#include <optional>

namespace sdl {

// Where the room's picture sits in a window of another size: scaled by the
// largest factor that fits, keeping its aspect, centred between black bars.
struct Letterbox {
    int x = 0;  // the picture's rectangle, in window units
    int y = 0;
    int w = 0;
    int h = 0;
    float scale = 1;  // window units per room pixel
};

struct RoomPoint {
    int x = 0;
    int y = 0;
};

// The letterbox SDL's logical size would choose for this window and room.
Letterbox fitRoom(int windowW, int windowH, int roomW, int roomH);

// The room pixel under a window point, or nothing over the bars.
std::optional<RoomPoint> toRoom(const Letterbox& box, float windowX, float windowY, int roomW,
                                int roomH);

}  // namespace sdl
