#pragma once

// The layout search: for a level's table, the layout on the grid that keeps
// every rule of layout_rules.h with no drive-through, in turn or out of turn
// (every car tapped out of turn shows its crash), and is the best by, in
// this order: the most fair releases, the most readable ones, the most
// reachable contacts, the fewest pop-ins, the fewest arrival sweeps and
// arrivals meeting, the fewest arrivals under the pause button, and then the
// grouping, cars parked side by side as in a car park.
// It is exact: the release targets (release_targets.h) say which release
// sets are possible at all, best first, and the search over the real grid
// takes the first group of targets some layout meets, trying every layout
// that could still beat the best found.

#include <cstdint>

#include "puzzle/layout_rules.h"

namespace puzzle {

struct LayoutScore {
    int outOfTurnDriveThroughs = 0;
    int fair = 0;
    int readable = 0;
    int contacts = 0;  // reachable contacts
    int popIns = 0;
    int sweeps = 0;      // arrival sweeps
    int overlaps = 0;    // arrivals meeting
    int underPause = 0;  // arrivals under the pause button
    int grouping = 0;    // pairs of cars in neighbouring cells, side by side counting double

    // Better by the objectives in order.
    bool operator<(const LayoutScore& o) const;
    bool operator==(const LayoutScore& o) const = default;
};

// The grouping of a layout (the tie-break), as the search counts it.
int groupingOf(const LevelTable& t, const Layout& cells);
// Every figure of a layout, as the search judges it.
LayoutScore scoreOf(const LevelTable& t, const Layout& cells);

struct SearchResult {
    bool found = false;
    // Whether every pass ran to its end; otherwise some pass settled for the
    // best it had found within its budget.
    bool exact = true;
    Layout cells;
    LayoutScore score;
    std::int64_t nodes = 0;  // cars set down while searching
};

SearchResult searchLayout(const LevelTable& t);

}  // namespace puzzle
