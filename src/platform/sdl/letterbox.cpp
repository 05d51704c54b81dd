// Where the room stands in a window of any size: kept in shape between black
// bars, and window points turned into room pixels.

#include "platform/sdl/letterbox.h"

#include <cmath>

namespace sdl {

Letterbox fitRoom(int windowW, int windowH, int roomW, int roomH) {
    if (windowW <= 0 || windowH <= 0 || roomW <= 0 || roomH <= 0) return {0, 0, 0, 0, 1};
    const float want = static_cast<float>(roomW) / static_cast<float>(roomH);
    const float real = static_cast<float>(windowW) / static_cast<float>(windowH);
    Letterbox box;
    if (std::fabs(want - real) < 0.0001f) {
        box = {0, 0, windowW, windowH, static_cast<float>(windowW) / static_cast<float>(roomW)};
    } else if (want > real) {  // bars above and below
        box.scale = static_cast<float>(windowW) / static_cast<float>(roomW);
        box.w = windowW;
        box.h = static_cast<int>(std::floor(static_cast<float>(roomH) * box.scale));
        box.y = (windowH - box.h) / 2;
    } else {  // bars left and right
        // A room of 800 by 600 in a window of 1920 by 1200 gets scale 2, width 1600 and x 160.
        box.scale = static_cast<float>(windowH) / static_cast<float>(roomH);
        box.h = windowH;
        box.w = static_cast<int>(std::floor(static_cast<float>(roomW) * box.scale));
        box.x = (windowW - box.w) / 2;
    }
    return box;
}

std::optional<RoomPoint> toRoom(const Letterbox& box, float windowX, float windowY, int roomW,
                                int roomH) {
    if (box.w <= 0 || box.h <= 0 || box.scale <= 0) return std::nullopt;
    // Floor comes before the cast because a cast rounds towards zero: -0.5, just inside a bar,
    // would become pixel 0.
    const int x = static_cast<int>(std::floor((windowX - static_cast<float>(box.x)) / box.scale));
    const int y = static_cast<int>(std::floor((windowY - static_cast<float>(box.y)) / box.scale));
    if (x < 0 || y < 0 || x >= roomW || y >= roomH) return std::nullopt;
    return RoomPoint{x, y};
}

}  // namespace sdl
