#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

// The little a draw handler may ask of a front end. Front ends offer richer
// painters of their own; this is the part the game's objects draw through.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fillRect(float x, float y, float w, float h, Color c) = 0;
};

}  // namespace engine
