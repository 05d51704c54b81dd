#pragma once

// The car forms, built from a level table: the arrival form, the active and
// inert locked forms, the free form and the final car's free form. The
// release, the crash, the three leave-room outcomes and the level clear
// exist once, here.

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "puzzle/grid.h"
#include "puzzle/level_table.h"

namespace puzzle {

// The timers of a car form, one per purpose, so a change in place keeps them apart.
constexpr int kArrivalTimer = 0;
constexpr int kPuffTimer = 1;
constexpr int kClearTimer = 2;
constexpr int kFailTimer = 3;

constexpr int kArrivalSpeed = 5;
constexpr int kDriveSpeed = 7;
constexpr int kPuffSteps = 10;
constexpr int kFailDelay = 20;

inline bool horizontal(Exit e) { return e == Exit::Left || e == Exit::Right; }
engine::Dir direction(Exit e);
engine::PictureBox carBox(Exit e);  // 64 by 32 or 32 by 64, origin at the centre

// The parked centre of a car and where its arrival form stands.
struct Spot {
    int parkedX = 0;
    int parkedY = 0;
    int startX = 0;
    int startY = 0;
};
Spot spotOf(const CarRow& car, Cell cell);

// Defines the smoke puffs, once for the game.
void definePuffs(engine::Runtime& rt);

// Defines every form of every car of the level. The forms read their rows
// from the table, which outlives the runtime (the level tables are static).
void defineLevel(engine::Runtime& rt, const LevelTable& table);

// The arrival forms that stand in the level's play room, in chain order.
std::vector<engine::Placement> arrivals(const LevelTable& table);

}  // namespace puzzle
