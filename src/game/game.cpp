#include "game/game.h"

#include "shell/shell.h"

namespace game {

void build(engine::Runtime& rt, const Settings& settings) {
    shell::defineShellObjects(rt, settings.adUnit);

    // The room order. Every way into a level passes through the level select,
    // so the progress flags are loaded before any level clear can write them.
    rt.addRoom(shell::titleRoom());
    rt.addRoom(shell::helpRoom());  // its next-room button leads to the level select
    rt.addRoom(shell::levelsRoom());
    for (int n = 1; n <= shell::kLevels; ++n) {
        rt.addRoom(shell::startRoom(n));  // the countdown goes on to the play room after it
        rt.addRoom(shell::playRoom(n));
    }
    rt.addRoom(shell::quitRoom13());
    rt.addRoom(shell::congRoom());
}

}  // namespace game
