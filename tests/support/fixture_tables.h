#pragma once

// Level tables of the tests' own, small enough to show one rule: cars built
// from a few words, their forms named after a prefix (PREFIX_red_moved,
// obj_red_lockedPREFIX, PREFIX_red), and a table laid out from cells.

#include <string>
#include <utility>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/level_table.h"

namespace testing_support {

// A car of the chain: the first when `kind` is none (free at once, nothing
// to leave), otherwise a waiting car whose locked form fails at once when it
// leaves the room.
inline puzzle::CarRow fixtureCar(const std::string& colour, puzzle::Exit exit, int steps,
                                 puzzle::Kind kind = puzzle::Kind::Active,
                                 const std::string& smoke = "", const std::string& prefix = "T") {
    const bool first = kind == puzzle::Kind::None;
    return {colour,
            prefix + "_" + colour + "_moved",
            steps,
            first ? "" : "obj_" + colour + "_locked" + prefix,
            kind,
            prefix + "_" + colour,
            exit,
            false,
            false,
            smoke,
            first ? puzzle::Leaving::None : puzzle::Leaving::Immediate};
}

inline puzzle::LevelTable fixtureTable(std::vector<puzzle::CarRow> cars,
                                       const puzzle::Layout& cells, int level = 0) {
    puzzle::LevelTable t{.level = level, .cars = std::move(cars)};
    t.layout = puzzle::picture(cells);
    return t;
}

}  // namespace testing_support
