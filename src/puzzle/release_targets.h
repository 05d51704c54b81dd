#pragma once

// Which releases of a level can be fair and readable at once, and what each
// car needs for them, judged on a grid as large as needed (the room's size,
// timing, puffs and the pause button come later, on the real grid).
//
// A car is blocked at release k when a parked car of chain position k or
// later stands on its way. With no drive-through, everything on a car's way
// leaves before it, so a car j is blocked at release k exactly when the latest
// car on its way comes at k or later: a set of fair and readable releases asks
// of each car one thing, a car on its way no earlier than some position.
//
// Whether a level's cars can meet such needs depends only on which cars share
// a lane and in which order. On a grid as large as needed, any layout can be
// pulled apart into queues: each car parks behind the last car of a queue
// (which becomes that queue's new last car), or starts a lane of its own; a
// queue is a car's lane, which takes only cars driving its way, or the cross
// line of a car of the other axis, which takes cars from one side only (two
// cars coming from both sides would face each other). So the cars' needs can
// be met when each car in turn finds a queue whose last car is late enough.
//
// Sent off out of turn, a car must show its crash: the latest car on its way
// is the first it meets at that car's own release, when that car stands
// free, so an active car may only queue behind a car whose free form it
// crashes with. (Whatever else a real layout needs of it, the queues need at
// least this, so they still tell every layout's best.)

#include <cstdint>
#include <vector>

#include "puzzle/layout_rules.h"
#include "puzzle/level_table.h"

namespace puzzle {

using ReleaseSet = std::uint32_t;  // bit k: release k (0-based, in chain order)

struct ReleaseTarget {
    ReleaseSet fair = 0;
    ReleaseSet readable = 0;
    int fairCount = 0;  // the last release counts too: nothing is left to block
    int readableCount = 0;
    // Per car: the earliest chain position (0-based) a car on its way may
    // have; -1 when it needs none.
    std::vector<int> needs;
};

// The needs of each car for fair releases `fair` and readable ones `readable`.
std::vector<int> needsFor(const LevelTable& t, ReleaseSet fair, ReleaseSet readable);
// Whether the cars can meet those needs in queues, each active car queuing
// only behind a car it crashes with when `pairs` are given.
bool queuesMeet(const LevelTable& t, const std::vector<int>& needs,
                const CrashPairs* pairs = nullptr);

// The fewest pop-ins of any layout meeting the needs, as far as the queues
// tell: the cars that join a row's queue after a car park between it and the
// wall it comes from, so a car with `outside[j]` cells next to that wall in
// which it starts outside the room pops in once that many cars have joined
// behind it. A real layout has at least this many pop-ins. From car `from`
// on only: the cars before it are left out, and so are the needs the later
// cars have of them (a need less can only spare a pop-in).
int fewestPopIns(const LevelTable& t, const std::vector<int>& needs,
                 const std::vector<int>& outside, std::size_t from = 0);

// The pairs of release sets the cars allow, readable releases among the fair
// ones, group by group: all pairs with the most fair releases and, among
// them, the most readable ones first; then the next best counts. Within a
// group the pairs come in a fixed order.
class ReleaseTargets {
public:
    // With `pairs`, every car tapped out of turn shows its crash.
    explicit ReleaseTargets(const LevelTable& t, const CrashPairs* pairs = nullptr);
    // The next group; empty when no pair is left.
    std::vector<ReleaseTarget> next();

private:
    const LevelTable& table_;
    const CrashPairs* pairs_;
    std::vector<ReleaseSet> fairSets_;  // every set of fair releases the queues allow, most first
    int fairCount_;                     // of the group to come
    int readableCount_;
};

}  // namespace puzzle
