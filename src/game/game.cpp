#include "game/game.h"

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "shell/shell.h"

namespace game {

namespace {

// A level's play room: the shell's objects, then every car's arrival form.
engine::Room playRoom(engine::Runtime& rt, int level) {
    engine::Room room = shell::playRoom(level);
    if (const puzzle::LevelTable* table = levels::find(level)) {
        puzzle::defineLevel(rt, *table);
        for (engine::Placement& p : puzzle::arrivals(*table)) room.placed.push_back(std::move(p));
    }
    return room;
}

}  // namespace

void build(engine::Runtime& rt, const Settings& settings) {
    shell::defineShellObjects(rt, settings.adUnit);
    puzzle::definePuffs(rt);

    // The room order. Every way into a level passes through the level select,
    // so the progress flags are loaded before any level clear can write them.
    rt.addRoom(shell::titleRoom());
    rt.addRoom(shell::helpRoom());  // its next-room button leads to the level select
    rt.addRoom(shell::levelsRoom());
    for (int n = 1; n <= shell::kLevels; ++n) {
        rt.addRoom(shell::startRoom(n));  // the countdown goes on to the play room after it
        rt.addRoom(playRoom(rt, n));
    }
    rt.addRoom(shell::quitRoom13());
    rt.addRoom(shell::congRoom());
}

}  // namespace game
