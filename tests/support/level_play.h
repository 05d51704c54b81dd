#pragma once

// Plays a level the way the layout checker needs: in chain order (fast or
// slow), or with one car sent off out of turn, and says what happened.

#include <memory>
#include <string>

#include "puzzle/level_table.h"
#include "support/game_world.h"

namespace testing_support {

// A game standing in a level's play room, entered from the level select so
// the progress flags are loaded, with every level unlocked in the file.
struct LevelWorld : GameWorld {
    const puzzle::LevelTable& table;
    std::int64_t roomStart = 0;
    explicit LevelWorld(const puzzle::LevelTable& t);
    // Every arrival of the level has ended when this step has run.
    std::int64_t arrivalsEnd() const;
    // Whether a live instance of that name stands still, waiting for a tap.
    bool standsFree(const std::string& name) const;
    bool failed() const { return liveCount("obj_restart_L1") > 0; }
    std::string picture() const;  // the layout and where every car stands now
};

struct Outcome {
    bool ok = false;
    std::string problem;  // names the level, the car and the step when not ok
};

Outcome playInOrder(const puzzle::LevelTable& t, bool fast);
Outcome outOfTurnFails(const puzzle::LevelTable& t, std::size_t car);

}  // namespace testing_support
