/*
 * Works out from a level table and a layout what the cars will do in play, without running the
 * game. Boxes for the parked car, its arrival and its drive to the edge come first, built on
 * spotOf and carBox; the crash lists then tell which of the boxes that meet end in a crash. On
 * these rest the forecasts for whole levels: how fast the chain can be played, which cars block
 * which, and what a tap out of turn hits. brokenRules gathers the findings as texts. The functions
 * keep no state, and a car's chain position indexes both the table's cars and the layout's cells,
 * so the two must be of one length.
 */
#include "puzzle/layout_rules.h"

#include <algorithm>

namespace puzzle {

namespace {

// Far enough beyond the room that a way always reaches past its edge.
constexpr int kBeyond = 4 * kGridCols * kCell;

// Here x and y are the car's centre, as carBox puts the origin there. A car facing right in cell
// (0, 0) has its centre at (32, 32) and the box 0, 16 to 64, 48.
engine::Rect boxAt(const CarRow& car, int x, int y) {
    const engine::PictureBox b = carBox(car.exit);
    return {x - b.originX, y - b.originY, x - b.originX + b.width, y - b.originY + b.height};
}

// Messages count cars from 1, so the tenth is "car 10" here although its mark in the picture is
// '0'.
std::string carName(const LevelTable& t, std::size_t i) {
    return "car " + std::to_string(i + 1) + " (" + t.cars[i].colour + ")";
}

// Looks one way only, from holder to member; crashes asks in both directions.
bool lists(const LevelTable& t, const std::string& holder, const std::string& member) {
    const std::vector<std::string> listed = listedBy(t, holder);
    return std::find(listed.begin(), listed.end(), member) != listed.end();
}

}  // namespace

// The comparisons let a box touch the room's edge, which a car in an outer cell needs: its 64
// pixels fill the cell along its length.
bool parksInside(const CarRow& car, Cell cell) {
    const engine::Rect b = parkedBox(car, cell);
    return b.left >= kRoomRect.left && b.top >= kRoomRect.top && b.right <= kRoomRect.right &&
           b.bottom <= kRoomRect.bottom;
}

engine::Rect parkedBox(const CarRow& car, Cell cell) {
    const Spot s = spotOf(car, cell);
    return boxAt(car, s.parkedX, s.parkedY);
}

engine::Rect arrivalBox(const CarRow& car, Cell cell) {
    const Spot s = spotOf(car, cell);
    return boxAt(car, s.startX, s.startY);
}

// The way starts with the car's own parked box, so a car is on its own way and callers that
// compare cars must skip the car itself. Only the side of the exit is moved, which keeps the way
// as wide as the car.
engine::Rect wayOf(const CarRow& car, Cell cell) {
    engine::Rect way = parkedBox(car, cell);
    switch (car.exit) {
        case Exit::Left:
            way.left = kRoomRect.left - kBeyond;
            break;
        case Exit::Right:
            way.right = kRoomRect.right + kBeyond;
            break;
        case Exit::Up:
            way.top = kRoomRect.top - kBeyond;
            break;
        case Exit::Down:
            way.bottom = kRoomRect.bottom + kBeyond;
            break;
    }
    return way;
}

bool onWay(const CarRow& car, Cell cell, const CarRow& other, Cell otherCell) {
    return wayOf(car, cell).overlaps(parkedBox(other, otherCell));
}

// The car has left when its rear edge reaches the side of the room it drives to, so the distance
// is measured from the rear of the parked box.
int stepsToLeave(const CarRow& car, Cell cell) {
    const engine::Rect b = parkedBox(car, cell);
    int distance = 0;
    switch (car.exit) {
        case Exit::Left:
            distance = b.right - kRoomRect.left;
            break;
        case Exit::Right:
            distance = kRoomRect.right - b.left;
            break;
        case Exit::Up:
            distance = b.bottom - kRoomRect.top;
            break;
        case Exit::Down:
            distance = kRoomRect.bottom - b.top;
            break;
    }
    // Rounded up, since a part of a step still takes a whole one. A car facing right in the last
    // column has 832 - 768 = 64 pixels to go, and (64 + 6) / 7 gives 10 steps.
    return std::max(0, (distance + kDriveSpeed - 1) / kDriveSpeed);
}

// A car facing right in column 2 parks with its front at 192. With 38 arrival steps it starts with
// the front at 2, already in the room; with 39 it starts at -3, outside.
bool popsIn(const CarRow& car, Cell cell) { return arrivalBox(car, cell).overlaps(kRoomRect); }

bool crossesPauseButton(const CarRow& car, Cell cell) {
    return wayOf(car, cell).overlaps(kPauseButtonBox);
}

// Tries a car facing up from the bottom row, whose way covers the full height, and counts from
// column 0 until the first column that misses the button.
int columnsUnderThePauseButton() {
    const CarRow up{.exit = Exit::Up};
    int out = 0;
    while (out < kGridCols && crossesPauseButton(up, {out, kGridRows - 1})) ++out;
    return out;
}

// Step 0 is the start and step car.steps the parked place.
engine::Rect arrivalBoxAt(const CarRow& car, Cell cell, int step) {
    const Spot s = spotOf(car, cell);
    const engine::Dir d = direction(car.exit);
    return boxAt(car, s.startX + engine::dirDx(d) * kArrivalSpeed * step,
                 s.startY + engine::dirDy(d) * kArrivalSpeed * step);
}

// An arrival moves along one axis, so the rectangle around its two ends is just the ground it
// covers.
engine::Rect arrivalStretch(const CarRow& car, Cell cell, int fromStep) {
    const engine::Rect from = arrivalBoxAt(car, cell, fromStep);
    const engine::Rect to = parkedBox(car, cell);
    return {std::min(from.left, to.left), std::min(from.top, to.top),
            std::max(from.right, to.right), std::max(from.bottom, to.bottom)};
}

// Tells whether a, still rolling in, passes over b, already parked. If b parks no sooner than a,
// there is no such time. With 40 steps for a and 30 for b, the steps 30 to 39 are tried; a at rest
// is left to the checks of parked boxes.
bool sweepsOver(const CarRow& a, Cell aCell, const CarRow& b, Cell bCell) {
    if (b.steps >= a.steps) return false;
    const engine::Rect parked = parkedBox(b, bCell);
    // Nothing to step through when the parked form is off the whole stretch.
    if (!arrivalStretch(a, aCell, b.steps).overlaps(parked)) return false;
    for (int step = b.steps; step < a.steps; ++step)
        if (arrivalBoxAt(a, aCell, step).overlaps(parked)) return true;
    return false;
}

bool arrivesUnderPauseButton(const CarRow& car, Cell cell) {
    for (int step = 0; step < car.steps; ++step)
        if (arrivalBoxAt(car, cell, step).overlaps(kPauseButtonBox)) return true;
    return false;
}

// A car without smoke has no puff to outlast. The timer that removes a puff runs on the car
// itself, so the car's leaving cuts it short.
bool leavesItsPuff(const CarRow& car, Cell cell) {
    return !car.smoke.empty() && stepsToLeave(car, cell) < kPuffLeaveSteps;
}

// Outside is returned alone and first; brokenRules relies on that when it looks only at the front
// of the list.
std::vector<CellFault> cellFaults(const CarRow& car, Cell cell) {
    if (!parksInside(car, cell)) return {CellFault::Outside};
    std::vector<CellFault> out;
    if (crossesPauseButton(car, cell)) out.push_back(CellFault::OverThePauseButton);
    if (leavesItsPuff(car, cell)) out.push_back(CellFault::GoneBeforeItsPuff);
    return out;
}

bool cellAllowed(const CarRow& car, Cell cell) { return cellFaults(car, cell).empty(); }

Exit opposite(Exit e) {
    switch (e) {
        case Exit::Left:
            return Exit::Right;
        case Exit::Right:
            return Exit::Left;
        case Exit::Up:
            return Exit::Down;
        case Exit::Down:
            return Exit::Up;
    }
    return Exit::Left;
}

// Nearest cell first, without the car's own: Right from (10, 3) gives (11, 3) and (12, 3). A car
// at the edge it faces gets an empty list.
std::vector<Cell> wayCells(Exit exit, Cell cell) {
    const engine::Dir d = direction(exit);
    std::vector<Cell> out;
    for (Cell at{cell.col + engine::dirDx(d), cell.row + engine::dirDy(d)}; insideGrid(at);
         at = {at.col + engine::dirDx(d), at.row + engine::dirDy(d)})
        out.push_back(at);
    return out;
}

// Equal steps are enough, because the arrival timer runs before the leaving is handled and the
// locked form then exists.
bool keepsTiming(const CarRow& next, int leftIn) { return next.steps <= leftIn; }

// A member named by several of the holder's lists comes out several times, which does no harm to a
// search.
std::vector<std::string> listedBy(const LevelTable& t, const std::string& form) {
    std::vector<std::string> out;
    for (const CrashList& list : t.crashLists)
        if (std::find(list.holders.begin(), list.holders.end(), form) != list.holders.end())
            out.insert(out.end(), list.members.begin(), list.members.end());
    return out;
}

// The first car has no locked form in play: its arrival turns straight into the free one, as
// defineArrival does it. The reference points into the table.
const std::string& parkedForm(const LevelTable& t, std::size_t car) {
    return car == 0 ? t.cars[car].free : t.cars[car].locked;
}

FastPlay fastPlay(const LevelTable& t, const Layout& cells) {
    // The first car is free when its arrival ends and is tapped in the next
    // step, in which it already moves; each later car is released in the
    // step the car before it has left (timers run before the leaving, so a
    // locked form created in that very step is released) and tapped in the
    // next. A release finds only a locked form that exists by then.
    FastPlay out;
    int freeIn = t.cars.empty() ? 0 : t.cars[0].steps;
    for (std::size_t i = 0; i < t.cars.size(); ++i) {
        // With 30 arrival steps and 10 steps to leave, the first car is gone in step 40, and the
        // second must have parked by then.
        const int left = freeIn + stepsToLeave(t.cars[i], cells[i]);
        out.leftIn.push_back(left);
        // Only the first lost release is kept. The times after it are still worked out as if the
        // release had worked.
        if (i + 1 < t.cars.size() && out.lostRelease < 0 && !keepsTiming(t.cars[i + 1], left))
            out.lostRelease = static_cast<int>(i + 1);
        freeIn = left;
    }
    return out;
}

// At release k the cars before k have gone. It is fair when car k has a clear way and each active
// car after it is blocked by some car still there, so a wrong tap meets something. It is readable
// when the inert cars are blocked as well, so a readable release is also fair. The last car has
// nobody after it and passes both.
Releases releases(const LevelTable& t, const Layout& cells) {
    const std::size_t n = t.cars.size();
    Releases out;
    const auto on = [&](std::size_t car, std::size_t other) {
        return onWay(t.cars[car], cells[car], t.cars[other], cells[other]);
    };
    for (std::size_t k = 0; k < n; ++k) {
        bool clear = true;
        for (std::size_t j = k + 1; j < n; ++j) clear = clear && !on(k, j);
        bool allBlocked = true;
        bool activeBlocked = true;
        for (std::size_t j = k + 1; j < n; ++j) {
            bool blocked = false;
            // Car k itself counts as a blocker, but car j does not, since its own box lies on its
            // way. Two cars facing right in one row, the first in column 12 and the second in
            // column 9, make release 0 fair: the second has the first ahead of it.
            for (std::size_t i = k; i < n; ++i) blocked = blocked || (i != j && on(j, i));
            allBlocked = allBlocked && blocked;
            if (t.cars[j].kind == Kind::Active) activeBlocked = activeBlocked && blocked;
        }
        out.fair.push_back(clear && activeBlocked);
        out.readable.push_back(clear && allBlocked);
        out.fairCount += out.fair.back();
        out.readableCount += out.readable.back();
    }
    return out;
}

// Only later cars are looked at, as the earlier ones have left when car i gets its turn. Each car
// is named once, however many it drives through.
std::vector<std::size_t> drivingThrough(const LevelTable& t, const Layout& cells) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < t.cars.size(); ++i)
        for (std::size_t j = i + 1; j < t.cars.size(); ++j)
            if (onWay(t.cars[i], cells[i], t.cars[j], cells[j])) {
                out.push_back(i);
                break;
            }
    return out;
}

// An overlap rule sits on the form that holds the list, so either form listing the other is enough
// for a crash.
bool crashes(const LevelTable& t, const std::string& a, const std::string& b) {
    return lists(t, a, b) || lists(t, b, a);
}

// Meant for cars still in the room, from the released one on: that one is free, the later ones are
// as they parked.
const std::string& formAt(const LevelTable& t, std::size_t release, std::size_t car) {
    return car == release ? t.cars[car].free : parkedForm(t, car);
}

// Follows a locked car tapped while another has its turn. The cars on its way are taken from near
// to far; those it has no crash with are passed over, and the first crash ends the drive, so cars
// beyond it appear nowhere in the result.
OutOfTurnTap outOfTurn(const LevelTable& t, const Layout& cells, std::size_t release,
                       std::size_t car) {
    OutOfTurnTap out{.release = release, .car = car};
    const CarRow& moving = t.cars[car];
    const engine::Rect from = parkedBox(moving, cells[car]);
    // How far the car drives before its box meets the other's.
    const auto gap = [&](const engine::Rect& b) {
        switch (moving.exit) {
            case Exit::Left:
                return from.left - b.right;
            case Exit::Right:
                return b.left - from.right;
            case Exit::Up:
                return from.top - b.bottom;
            case Exit::Down:
                return b.top - from.bottom;
        }
        return 0;
    };
    std::vector<std::pair<int, std::size_t>> met;
    for (std::size_t i = release; i < t.cars.size(); ++i)
        if (i != car && onWay(moving, cells[car], t.cars[i], cells[i]))
            met.emplace_back(gap(parkedBox(t.cars[i], cells[i])), i);
    // Pairs sort by distance first, then by chain position when two cars are equally far.
    std::sort(met.begin(), met.end());
    for (const auto& [distance, i] : met) {
        if (crashes(t, moving.locked, formAt(t, release, i))) {
            out.crashesInto = static_cast<int>(i);
            break;
        }
        out.passesOver.push_back(i);
    }
    return out;
}

// Inert locked cars have no tap handler, so only active ones are tried. Four cars, all active,
// give 3 + 2 + 1 = 6 taps.
std::vector<OutOfTurnTap> outOfTurnTaps(const LevelTable& t, const Layout& cells) {
    std::vector<OutOfTurnTap> out;
    for (std::size_t k = 0; k < t.cars.size(); ++k)
        for (std::size_t j = k + 1; j < t.cars.size(); ++j)
            if (t.cars[j].kind == Kind::Active) out.push_back(outOfTurn(t, cells, k, j));
    return out;
}

// Counts taps, not cars: a tap that passes over two cars adds one.
int outOfTurnDriveThroughs(const LevelTable& t, const Layout& cells) {
    int out = 0;
    for (const OutOfTurnTap& tap : outOfTurnTaps(t, cells)) out += !tap.passesOver.empty();
    return out;
}

// The same car can hit the same other at several releases; the pair is kept once, where it is
// first found.
std::vector<Contact> reachableContacts(const LevelTable& t, const Layout& cells) {
    std::vector<Contact> out;
    for (const OutOfTurnTap& tap : outOfTurnTaps(t, cells)) {
        if (tap.crashesInto < 0) continue;
        const Contact c{tap.car, static_cast<std::size_t>(tap.crashesInto)};
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

// Answers the crash questions once, so that outOfTurnOfCar can look them up by index instead of
// searching lists of names. Row 0 stays false, as the first car is never parked locked.
CrashPairs crashPairs(const LevelTable& t) {
    const std::size_t n = t.cars.size();
    CrashPairs out{std::vector<std::vector<bool>>(n, std::vector<bool>(n, false)),
                   std::vector<std::vector<bool>>(n, std::vector<bool>(n, false))};
    for (std::size_t j = 1; j < n; ++j)
        for (std::size_t d = 0; d < n; ++d) {
            if (d == j) continue;
            out.locked[j][d] = crashes(t, t.cars[j].locked, parkedForm(t, d));
            out.free[j][d] = crashes(t, t.cars[j].locked, t.cars[d].free);
        }
    return out;
}

// Does the work of outOfTurn for all releases in one pass, and needs onItsWay ordered from near to
// far. A car d is met first from the release after the latest nearer car up to its own. For the
// positions 2, 0, 3, car 2 is met at releases 0 to 2, car 0 stays hidden behind it, and car 3 is
// met at release 3 only.
CarOutOfTurn outOfTurnOfCar(const LevelTable& t, const CrashPairs& pairs, std::size_t car,
                            std::span<const int> onItsWay) {
    CarOutOfTurn out;
    if (t.cars[car].kind != Kind::Active) return out;
    int latest = -1;  // the latest car nearer than the one looked at
    for (const int d : onItsWay) {
        if (d <= latest) continue;  // always behind a car that leaves after it
        // Met first at the releases after `latest` up to its own.
        const bool lockedMet = d >= latest + 2;
        // At its own release car d is free, at earlier ones still locked, so the locked pair
        // matters only if an earlier release is in the range.
        if (!pairs.free[car][d] || (lockedMet && !pairs.locked[car][d]))
            out.showsItsCrashes = false;
        ++out.contacts;
        out.metFirst |= 1u << d;
        latest = d;
    }
    return out;
}

int popIns(const LevelTable& t, const Layout& cells) {
    int out = 0;
    for (std::size_t i = 0; i < t.cars.size(); ++i) out += popsIn(t.cars[i], cells[i]);
    return out;
}

// Pairs are ordered, the moving car first. Both orders are tried, but at most one can hold, since
// the second car must park sooner.
std::vector<std::pair<std::size_t, std::size_t>> arrivalSweeps(const LevelTable& t,
                                                               const Layout& cells) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t a = 0; a < t.cars.size(); ++a)
        for (std::size_t b = 0; b < t.cars.size(); ++b)
            if (a != b && sweepsOver(t.cars[a], cells[a], t.cars[b], cells[b]))
                out.emplace_back(a, b);
    return out;
}

int arrivalsUnderPauseButton(const LevelTable& t, const Layout& cells) {
    int out = 0;
    for (std::size_t i = 0; i < t.cars.size(); ++i)
        out += arrivesUnderPauseButton(t.cars[i], cells[i]);
    return out;
}

// Compares both cars at the same step while both still roll. With 30 and 40 steps it covers 0 to
// 29, and sweepsOver takes the steps from 30 on.
bool arrivalsMeet(const CarRow& a, Cell aCell, const CarRow& b, Cell bCell) {
    for (int step = 0; step < std::min(a.steps, b.steps); ++step)
        if (arrivalBoxAt(a, aCell, step).overlaps(arrivalBoxAt(b, bCell, step))) return true;
    return false;
}

std::vector<std::pair<std::size_t, std::size_t>> arrivalOverlaps(const LevelTable& t,
                                                                 const Layout& cells) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t a = 0; a < t.cars.size(); ++a)
        for (std::size_t b = a + 1; b < t.cars.size(); ++b)
            if (arrivalsMeet(t.cars[a], cells[a], t.cars[b], cells[b])) out.emplace_back(a, b);
    return out;
}

// An empty result means that no rule checked here is broken. The checks go in stages: the number
// of cells, then each car where it stands, then the drives and the timing, which are reached only
// if the earlier stages found nothing.
std::vector<std::string> brokenRules(const LevelTable& t, const Layout& cells,
                                     bool allowDriveThrough) {
    std::vector<std::string> out;
    const std::size_t n = t.cars.size();
    // Must come first, as all that follows indexes cells by car.
    if (cells.size() != n)
        return {"the layout places " + std::to_string(cells.size()) + " cars, the level has " +
                std::to_string(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const std::string car = carName(t, i);
        const std::vector<CellFault> faults = cellFaults(t.cars[i], cells[i]);
        if (!faults.empty() && faults.front() == CellFault::Outside) {
            out.push_back(car + " parks outside the room");
            continue;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (cells[j].col == cells[i].col && cells[j].row == cells[i].row)
                out.push_back(car + " parks in the cell of " + carName(t, j));
        for (const CellFault fault : faults)
            out.push_back(fault == CellFault::OverThePauseButton
                              ? car + " drives over the pause button"
                              : car + " leaves the room in " +
                                    std::to_string(stepsToLeave(t.cars[i], cells[i])) +
                                    " steps, before its puff has gone");
        // Runs over all cars, not just the earlier ones, because lists looks one way only. Two
        // touching cars that list each other are reported twice, once from each side.
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || !parkedBox(t.cars[i], cells[i]).overlaps(parkedBox(t.cars[j], cells[j])))
                continue;
            if (lists(t, parkedForm(t, i), parkedForm(t, j)))
                out.push_back(car + " touches " + carName(t, j) + ", which it lists, at rest");
        }
    }
    if (!out.empty()) return out;
    if (!allowDriveThrough) {
        for (std::size_t i : drivingThrough(t, cells))
            for (std::size_t j = i + 1; j < n; ++j)
                if (onWay(t.cars[i], cells[i], t.cars[j], cells[j]))
                    out.push_back(carName(t, i) + " drives through " + carName(t, j));
        // Taps out of turn are reported only when no car drives through another in its own turn.
        if (out.empty())
            for (const OutOfTurnTap& tap : outOfTurnTaps(t, cells))
                for (std::size_t over : tap.passesOver)
                    out.push_back(carName(t, tap.car) + ", tapped out of turn at release " +
                                  std::to_string(tap.release + 1) + ", drives over " +
                                  carName(t, over));
    }
    const FastPlay fast = fastPlay(t, cells);
    // A lost release names the car that should have been released, at position 1 or later, so
    // there is a car before it to name.
    if (fast.lostRelease > 0) {
        const auto lost = static_cast<std::size_t>(fast.lostRelease);
        out.push_back(carName(t, lost - 1) + ", played fast, has left in step " +
                      std::to_string(fast.leftIn[lost - 1]) + " before " + carName(t, lost) +
                      " has parked in step " + std::to_string(t.cars[lost].steps));
    }
    return out;
}

}  // namespace puzzle
