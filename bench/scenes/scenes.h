#pragma once

// The game brought to one still picture of each kind of room, for the frame
// benchmark and for the window left idling under a virtual display.

#include <memory>
#include <string>
#include <vector>

#include "engine/fakes.h"
#include "engine/runtime.h"
#include "platform/ad_service.h"

namespace scenes {

struct Scene {
    engine::NullAudio audio;
    engine::MemoryStorage storage;
    platform::DesktopAdService ads;
    engine::Runtime rt{audio, storage, ads};
};

// title, levels, countdown, carpark (level 25 with every car parked and the
// first driving off), fail, pause, closing. Null for a name that is none of them.
std::unique_ptr<Scene> make(const std::string& kind);

const std::vector<std::string>& kinds();

}  // namespace scenes
