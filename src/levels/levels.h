#pragma once

#include <vector>

#include "puzzle/level_table.h"

namespace levels {

// Every level that has its cars, in level order.
const std::vector<const puzzle::LevelTable*>& all();

// The table of level n, or nullptr where the level has no cars yet.
const puzzle::LevelTable* find(int n);

}  // namespace levels
