#pragma once

// The layout search: for a level's table, the layout on the grid that keeps
// every rule of layout_rules.h with no drive-through and is the best by, in
// this order: the most fair releases, the most readable ones, the fewest
// pop-ins, the fewest arrival sweeps, the fewest arrivals under the pause
// button, and then the grouping, cars parked side by side as in a car park.
// It is exact: the release targets (release_targets.h) say which release
// sets are possible at all, best first, and the search over the real grid
// takes the first group of targets some layout meets, trying every layout
// that could still beat the best found.

#include <cstdint>

#include "puzzle/layout_rules.h"

namespace puzzle {

struct LayoutScore {
    int fair = 0;
    int readable = 0;
    int popIns = 0;
    int sweeps = 0;      // arrival sweeps
    int underPause = 0;  // arrivals under the pause button
    int grouping = 0;    // pairs of cars in neighbouring cells, side by side counting double

    // Better by the objectives in order.
    bool operator<(const LayoutScore& o) const;
    bool operator==(const LayoutScore& o) const = default;
};

// The grouping of a layout (the tie-break), as the search counts it.
int groupingOf(const LevelTable& t, const Layout& cells);

struct SearchResult {
    bool found = false;
    Layout cells;
    LayoutScore score;
    std::int64_t nodes = 0;  // cars set down while searching
};

SearchResult searchLayout(const LevelTable& t);

}  // namespace puzzle
