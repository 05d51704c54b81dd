#include "game/game.h"

namespace game {

void build(engine::Runtime& rt, const Settings&) {
    // Until the shell stands, the game opens on an empty car park.
    rt.addRoom(engine::Room{.name = "title_room", .background = "carpark"});
}

}  // namespace game
