// The game's own window left idling on one still room (levels, fail, pause,
// or any other scene), until it is closed or sent SIGTERM: what the idle CPU
// figures of scripts/bench.sh measure.
#include <iostream>

#include "platform/sdl/sdl_app.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    const auto scene = argc == 2 ? scenes::make(argv[1]) : nullptr;
    if (!scene) {
        std::cerr << "usage: carpark_idle SCENE (";
        for (const std::string& k : scenes::kinds()) std::cerr << ' ' << k;
        std::cerr << " )\n";
        return 2;
    }
    return sdl::runWindow(scene->rt, {});
}
