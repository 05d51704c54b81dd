#pragma once

#include <string>

#include "engine/runtime.h"

namespace game {

// The few settings of the game; everything else belongs to the rooms.
struct Settings {
    // The advertising account and unit handed to the service once.
    std::string adUnit = "ca-app-pub-0000000000000000/0000000000";
};

// Defines every object type and adds every room, in the room order.
void build(engine::Runtime& rt, const Settings& settings);

}  // namespace game
