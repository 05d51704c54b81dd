// The layout search on the real grid: what the rules say of each car in each
// cell, worked out once, and the branch and bound of its passes.

#include "puzzle/layout_search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>

#include "puzzle/release_targets.h"

namespace puzzle {

namespace {

constexpr int kCells = kGridCols * kGridRows;
constexpr std::size_t kMostCars = 10;  // a level has two to ten cars
using Cells = std::bitset<kCells>;

Cell cellAt(int index) { return {index % kGridCols, index / kGridCols}; }
int indexOf(Cell c) { return c.row * kGridCols + c.col; }

enum Axis { kAcross, kUpDown };  // a horizontal car, a vertical car
Axis axisOf(const CarRow& car) { return horizontal(car.exit) ? kAcross : kUpDown; }

// What the rules say of a car in each cell, worked out once.
struct CarFacts {
    Cells allowed;                     // inside the room, off the pause button, outlasting its puff
    Cells outside;                     // its arrival form starts outside the room
    Cells underPause;                  // its arrival form passes under the pause button
    std::array<int, kCells> leaves{};  // steps to leave
    // For each cell, the cells on its way for a car of either axis standing there.
    std::array<std::array<Cells, 2>, kCells> way{};
    // For a car of either axis standing in a cell: the cells from which that
    // cell is on this car's way.
    std::array<std::array<Cells, 2>, kCells> behind{};
    // The cells of its way, nearest first, from each cell it can stand in,
    // and the cells from which a car leaving as it does would have that cell
    // on its way, nearest first.
    std::array<std::vector<int>, kCells> lane{};
    std::array<std::vector<int>, kCells> behindCells{};
};

int adjacency(int a, int b) {
    const Cell x = cellAt(a), y = cellAt(b);
    const int dc = std::abs(x.col - y.col), dr = std::abs(x.row - y.row);
    return dc + dr == 1 ? 2 : (dc == 1 && dr == 1 ? 1 : 0);
}

class Search {
public:
    explicit Search(const LevelTable& t) : t_(t), n_(t.cars.size()) {
        const CarRow probe[2] = {CarRow{.exit = Exit::Right}, CarRow{.exit = Exit::Up}};
        facts_.resize(n_);
        for (std::size_t j = 0; j < n_; ++j) {
            const CarRow& car = t.cars[j];
            CarFacts& f = facts_[j];
            for (int c = 0; c < kCells; ++c) {
                const Cell cell = cellAt(c);
                f.allowed[c] = cellAllowed(car, cell);
                f.outside[c] = !popsIn(car, cell);
                f.underPause[c] = arrivesUnderPauseButton(car, cell);
                f.leaves[c] = stepsToLeave(car, cell);
                for (const Cell at : wayCells(car.exit, cell)) f.lane[c].push_back(indexOf(at));
                for (const Cell at : wayCells(opposite(car.exit), cell))
                    f.behindCells[c].push_back(indexOf(at));
                for (int o = 0; o < 2; ++o)
                    for (int d = 0; d < kCells; ++d)
                        if (d != c && onWay(car, cell, probe[o], cellAt(d))) {
                            f.way[c][o].set(d);
                            f.behind[d][o].set(c);
                        }
            }
            f.outside &= f.allowed;
            // The cells next to the wall it comes from in which it starts outside.
            int outside = 0;
            if (horizontal(car.exit))
                for (int k = 0; k < kGridCols; ++k) {
                    const int col = car.exit == Exit::Right ? k : kGridCols - 1 - k;
                    if (popsIn(car, {col, 0})) break;
                    ++outside;
                }
            outside_.push_back(outside);
        }
        // Which cells of car b car a's arrival sweeps over, from each cell of
        // a: only a parked place on the stretch a's arrival rolls over once b
        // has parked can be, as the rule judges step by step.
        std::vector<std::array<Cells, kCells>> swept(n_ * n_);  // [a * n + b][a's cell]: b's cells
        std::vector<std::array<engine::Rect, kCells>> parkedAt(n_);
        for (std::size_t b = 0; b < n_; ++b)
            for (int d = 0; d < kCells; ++d) parkedAt[b][d] = parkedBox(t.cars[b], cellAt(d));
        for (std::size_t a = 0; a < n_; ++a)
            for (std::size_t b = 0; b < n_; ++b) {
                const CarRow &arriving = t.cars[a], &parked = t.cars[b];
                if (a == b || parked.steps >= arriving.steps) continue;
                for (int c = 0; c < kCells; ++c) {
                    const engine::Rect stretch = arrivalStretch(arriving, cellAt(c), parked.steps);
                    for (int d = 0; d < kCells; ++d)
                        swept[a * n_ + b][c][d] =
                            stretch.overlaps(parkedAt[b][d]) &&
                            sweepsOver(arriving, cellAt(c), parked, cellAt(d));
                }
            }
        // Which cells of car b car a's arrival meets while both arrive, from
        // each cell of a (a before b in the chain).
        std::vector<std::array<Cells, kCells>> met(n_ * n_);  // [a * n + b][a's cell]: b's cells
        for (std::size_t a = 0; a < n_; ++a)
            for (std::size_t b = a + 1; b < n_; ++b) {
                const CarRow &first = t.cars[a], &second = t.cars[b];
                const int both = std::min(first.steps, second.steps);
                for (int c = 0; c < kCells; ++c) {
                    const engine::Rect from = arrivalStretch(first, cellAt(c), 0);
                    for (int d = 0; d < kCells; ++d)
                        met[a * n_ + b][c][d] =
                            both > 0 && from.overlaps(arrivalStretch(second, cellAt(d), 0)) &&
                            arrivalsMeet(first, cellAt(c), second, cellAt(d));
                }
            }
        // For a later car x and an earlier car i standing in a cell, the
        // cells of x from which one of their arrivals sweeps over the other
        // or the two meet: closed to x once i stands there, so that no
        // layout the search lays has either.
        clash_.resize(n_ * n_);
        for (std::size_t x = 0; x < n_; ++x)
            for (std::size_t i = 0; i < x; ++i)
                for (int ci = 0; ci < kCells; ++ci) {
                    Cells& cells = clash_[x * n_ + i][ci];
                    cells = swept[i * n_ + x][ci] | met[i * n_ + x][ci];
                    for (int c = 0; c < kCells; ++c)
                        if (swept[x * n_ + i][c][ci]) cells.set(c);
                }
        // The earlier cars that can stand on a car's way: any of the other
        // axis, and those of its own axis that drive its way.
        canBlock_.assign(n_, std::vector<bool>(n_, false));
        for (std::size_t j = 0; j < n_; ++j)
            for (std::size_t i = 0; i < j; ++i)
                canBlock_[j][i] =
                    axisOf(t.cars[i]) != axisOf(t.cars[j]) || t.cars[i].exit == t.cars[j].exit;
        // Who crashes with whom: car x may meet car d first only when d can
        // stand on its way and x crashes with d's free form, met at d's own
        // release.
        pairs_ = crashPairs(t);
        mayMeet_.assign(n_, std::vector<bool>(n_, false));
        for (std::size_t x = 0; x < n_; ++x)
            for (std::size_t d = 0; d < x; ++d)
                mayMeet_[x][d] =
                    t.cars[x].kind == Kind::Active && pairs_.free[x][d] && canBlock_[x][d];
    }

    SearchResult run() {
        SearchResult out;
        ReleaseTargets targets(t_, &pairs_);
        for (std::vector<ReleaseTarget> group = targets.next(); !group.empty() && !found_;
             group = targets.next()) {
            // The most contacts, over every target of the group, stopping
            // once no layout can have more.
            contactsMost_ = contactsStillPossible(0, 0, std::numeric_limits<int>::max());
            pass_ = kMostContacts;
            budgetEnd_ = nodes_ + kBudget;
            for (std::size_t g = 0; g < group.size() && !outOfBudget(); ++g)
                if (!found_ || contactsBest_ < contactsMost_) searchTarget(group[g].needs, {});
            if (outOfBudget()) exact_ = false;
            if (!found_) continue;
            // Then, with that many, the fewest pop-ins, target by target,
            // stopping once no layout can have fewer.
            std::vector<int> bound;
            for (const ReleaseTarget& target : group) bound.push_back(fewestFor(target));
            const int fewest = *std::min_element(bound.begin(), bound.end());
            pass_ = kFewestPopIns;
            budgetEnd_ = nodes_ + kBudget;
            for (std::size_t g = 0; g < group.size() && !outOfBudget(); ++g) {
                const bool contactsSettled = contactsBest_ >= contactsMost_;
                if (contactsSettled && (popInsBest_ <= fewest || bound[g] >= popInsBest_)) continue;
                stopAt_ = bound[g];
                searchTarget(group[g].needs, {});
            }
            if (outOfBudget()) exact_ = false;
            // Then, with those, the fewest arrival sweeps and meetings and
            // after them arrivals under the pause button, stopping at none.
            pass_ = kFewestSweeps;
            budgetEnd_ = nodes_ + kBudget;
            arrivalBest_ = 0;
            for (std::size_t j = 0; j < n_; ++j) arrivalBest_ += arrivalCost(j, best_[j]);
            for (std::size_t g = 0; g < group.size() && arrivalBest_ > 0 && !outOfBudget(); ++g)
                if (bound[g] <= popInsBest_) searchTarget(group[g].needs, {});
            if (outOfBudget()) exact_ = false;
            // Then, with those, the best grouping, car by car.
            pass_ = kGrouping;
            budgetEnd_ = nodes_ + kBudget;
            for (std::size_t g = 0; g < group.size() && !outOfBudget(); ++g)
                if (bound[g] <= popInsBest_) searchTarget(group[g].needs, {});
            regroup(group.front().fairCount, group.front().readableCount);
        }
        out.found = found_;
        out.exact = exact_;
        out.nodes = nodes_;
        if (found_) {
            for (int c : best_) out.cells.push_back(cellAt(c));
            out.score = scoreOf(t_, out.cells);
        }
        return out;
    }

private:
    enum Pass { kLeavingOut, kMostContacts, kFewestPopIns, kFewestSweeps, kGrouping };
    using OpenCells = std::array<Cells, kMostCars>;

    // The layouts a pass may set down before it settles for the best it has
    // found: enough for every level but the largest to run to its end.
    static constexpr std::int64_t kBudget = 500'000;
    bool outOfBudget() const { return nodes_ >= budgetEnd_; }

    // What car j in cell c adds to the arrivals under the pause button (no
    // arrival sweeps over a parked car or meets another: those cells are
    // closed).
    int arrivalCost(std::size_t j, int c) const { return facts_[j].underPause[c]; }

    // At most how many contacts the cars from j on can still make. A car is
    // met first by at most one later car of each axis (of two cars of one
    // axis that could meet it, one stands on the other's way and leaves
    // after it): each car offers one contact to each axis, a slot, which a
    // later active car of that axis that crashes with it may take. A parked
    // car's slot is gone once a parked car has taken it, or when no cell
    // from which a car of that axis would meet it is left. And a car takes
    // slots of one lane only, its own: of the parked cars, at most those
    // standing in one row (or column) with it.
    // The cars before `unparked` stand parked; the takers are the cars from
    // `from` on; `arrivalLeft` is the arrival figure a layout may still add.
    int contactsStillPossible(std::size_t unparked, std::size_t from, int arrivalLeft) const {
        // Which later car could still meet which car first.
        std::array<std::uint32_t, 32> reach{};  // per car, bit d: it may take d's slot
        for (std::size_t x = from; x < n_; ++x) {
            const Axis axis = axisOf(t_.cars[x]);
            for (std::size_t d = 0; d < x; ++d)
                if (mayMeet_[x][d] && (d >= unparked || (!(slotsTaken_[axis] >> d & 1u) &&
                                                         canStillMeet(x, d, arrivalLeft))))
                    reach[x] |= 1u << d;
        }
        // Each car takes slots up to what one lane of it can hold; the most
        // slots taken is a matching of slots to cars, axis by axis.
        int out = 0;
        for (const Axis axis : {kAcross, kUpDown}) {
            std::array<int, 32> cap{};
            bool any = false;
            for (std::size_t x = from; x < n_; ++x) {
                if (axisOf(t_.cars[x]) != axis || !reach[x]) continue;
                // Of the cars of its own axis it meets first only one, the
                // last: those further on its way leave before the nearest.
                int unplaced = 0, most = 0;
                bool ownAxis = false;
                std::array<int, kGridCols> inLane{};
                std::array<bool, kGridCols> ownInLane{};
                for (std::uint32_t bits = reach[x]; bits; bits &= bits - 1) {
                    const auto d = static_cast<std::size_t>(std::countr_zero(bits));
                    const bool own = axisOf(t_.cars[d]) == axis;
                    if (d >= unparked) {
                        if (own)
                            ownAxis = true;
                        else
                            ++unplaced;
                        continue;
                    }
                    const Cell at = cellAt(at_[d]);
                    const int lane = axis == kAcross ? at.row : at.col;
                    if (own) {
                        if (ownInLane[lane]) continue;
                        ownInLane[lane] = true;
                    }
                    most = std::max(most, ++inLane[lane]);
                }
                cap[x] = unplaced + most + (ownAxis ? 1 : 0);
                any = any || cap[x] > 0;
            }
            if (any) out += matching(reach, cap, from);
        }
        return out;
    }

    // Whether car x could still stand where it would meet parked car d first:
    // a cell behind d against x's exit, open to it and, with the arrival
    // figure spent, off the pause button, with no car between that leaves
    // after d.
    bool canStillMeet(std::size_t x, std::size_t d, int arrivalLeft) const {
        const Cells& open = openTo_[x];
        for (const int c : facts_[x].behindCells[at_[d]]) {
            if (occupant_[c] > static_cast<int>(d)) return false;
            if (open[c] && (arrivalLeft >= 1 || !facts_[x].underPause[c])) return true;
        }
        return false;
    }

    // The most slots that cars can take, each car `x` at most cap[x] of those
    // it reaches, each slot by one car.
    int matching(const std::array<std::uint32_t, 32>& reach, const std::array<int, 32>& cap,
                 std::size_t from) const {
        std::array<int, 32> holder;  // per slot, the car that takes it
        holder.fill(-1);
        std::array<int, 32> load{};
        int out = 0;
        for (std::size_t d = 0; d < n_; ++d) {
            bool any = false;
            for (std::size_t x = from; x < n_ && !any; ++x)
                any = cap[x] > 0 && (reach[x] >> d & 1u);
            if (!any) continue;
            std::uint32_t seen = 0;
            if (augment(static_cast<int>(d), reach, cap, from, holder, load, seen)) ++out;
        }
        return out;
    }

    bool augment(int d, const std::array<std::uint32_t, 32>& reach, const std::array<int, 32>& cap,
                 std::size_t from, std::array<int, 32>& holder, std::array<int, 32>& load,
                 std::uint32_t& seen) const {
        for (std::size_t x = from; x < n_; ++x) {
            if (cap[x] == 0 || !(reach[x] >> d & 1u) || (seen >> x & 1u)) continue;
            seen |= 1u << x;
            if (load[x] < cap[x]) {
                holder[d] = static_cast<int>(x);
                ++load[x];
                return true;
            }
            for (std::size_t e = 0; e < n_; ++e)
                if (holder[e] == static_cast<int>(x) &&
                    augment(static_cast<int>(e), reach, cap, from, holder, load, seen)) {
                    holder[d] = static_cast<int>(x);
                    return true;
                }
        }
        return false;
    }

    // Car j set down in cell c: the cells it closes to the cars after it,
    // its own, those on its way and those from which their arrival would
    // clash with its own.
    void closeFor(std::size_t j, int c) {
        const CarFacts& f = facts_[j];
        for (std::size_t x = j + 1; x < n_; ++x) {
            Cells& open = openTo_[x];
            open.reset(c);
            open &= ~f.way[c][axisOf(t_.cars[x])];
            open &= ~clash_[x * n_ + j][c];
        }
    }

    // What a car set down changes, to be put back when it is taken up.
    struct SetDown {
        std::size_t car;
        int cell;
        std::array<Cells, 2> banned;
        std::uint32_t slotsTaken;
        OpenCells openTo;
    };

    // Car j set down in cell c, the slots of the cars it meets first taken.
    SetDown setDown(std::size_t j, int c, std::uint32_t metFirst) {
        const Axis axis = axisOf(t_.cars[j]);
        SetDown was{j, c, banned_, slotsTaken_[axis], openTo_};
        at_[j] = c;
        occupant_[c] = static_cast<int>(j);
        taken_.set(c);
        banned_[kAcross] |= facts_[j].way[c][kAcross];
        banned_[kUpDown] |= facts_[j].way[c][kUpDown];
        slotsTaken_[axis] |= metFirst;
        closeFor(j, c);
        return was;
    }

    void takeUp(const SetDown& was) {
        openTo_ = was.openTo;
        slotsTaken_[axisOf(t_.cars[was.car])] = was.slotsTaken;
        banned_ = was.banned;
        taken_.reset(was.cell);
        occupant_[was.cell] = -1;
        at_[was.car] = -1;
    }

    // What the cars after car j can still make with j standing in cell c.
    int stillPossibleWith(std::size_t j, int c, std::uint32_t metFirst, int arrivalLeft) {
        const SetDown was = setDown(j, c, metFirst);
        const int out = contactsStillPossible(j + 1, j + 1, arrivalLeft);
        takeUp(was);
        return out;
    }

    // Car j tapped out of turn from cell c, with the cars before it where
    // they stand: whether it shows its crash at every release, and its
    // contacts.
    CarOutOfTurn outOfTurnAt(std::size_t j, int c) const {
        std::array<int, kGridCols> onWay{};
        std::size_t count = 0;
        for (int cell : facts_[j].lane[c])
            if (occupant_[cell] >= 0) onWay[count++] = occupant_[cell];
        return outOfTurnOfCar(t_, pairs_, j, std::span<const int>(onWay.data(), count));
    }

    // At least how many pop-ins every layout meeting the target has: as many
    // as its queues tell, and as many as a layout without the cars that need
    // nothing and that no later car needs really has: leaving them out (and
    // counting on their longest way out for the timing) leaves the others
    // freer, while it spares the search their many cells.
    int fewestFor(const ReleaseTarget& target) {
        const int queues = fewestPopIns(t_, target.needs, outside_);
        std::vector<bool> leftOut(n_, false);
        bool any = false;
        for (std::size_t i = 0; i < n_; ++i) {
            leftOut[i] = target.needs[i] < 0;  // free to stand almost anywhere
            for (std::size_t j = i + 1; j < n_; ++j)
                leftOut[i] =
                    leftOut[i] && (target.needs[j] < 0 || target.needs[j] > static_cast<int>(i) ||
                                   !canBlock_[j][i]);
            any = any || leftOut[i];
        }
        if (!any) return queues;
        std::vector<int> needs = target.needs;
        for (std::size_t i = 0; i < n_; ++i)
            if (leftOut[i]) needs[i] = -1;
        const bool wasFound = found_;
        const int wasBest = popInsBest_;
        const std::vector<int> wasAt = best_;
        pass_ = kLeavingOut;
        found_ = false;
        stopAt_ = queues;
        searchTarget(needs, leftOut);
        const int out = found_ ? std::max(queues, popInsBest_) : kCells;
        found_ = wasFound;
        popInsBest_ = wasBest;
        best_ = wasAt;
        return out;
    }

    void searchTarget(const std::vector<int>& needs, std::vector<bool> leftOut) {
        needs_ = needs;
        leftOut_ = leftOut.empty() ? std::vector<bool>(n_, false) : std::move(leftOut);
        // The pop-ins the cars from j on cannot avoid, whatever stands before them.
        unavoidable_.assign(n_ + 1, 0);
        for (std::size_t j = 0; j < n_; ++j)
            unavoidable_[j] = fewestPopIns(t_, needs_, outside_, j);
        // When every car that could meet a car's need has parked, that car
        // must still find a cell: the latest of them, per car.
        lastBlocker_.assign(n_, -1);
        for (std::size_t j = 0; j < n_; ++j)
            if (needs_[j] >= 0)
                for (std::size_t i = static_cast<std::size_t>(needs_[j]); i < j; ++i)
                    if (canBlock_[j][i] && !leftOut_[i]) lastBlocker_[j] = static_cast<int>(i);
        at_.assign(n_, -1);
        occupant_.fill(-1);
        slotsTaken_ = {};
        for (std::size_t x = 0; x < n_; ++x) openTo_[x] = facts_[x].allowed;
        keys_.assign(n_, {});
        taken_.reset();
        banned_ = {};
        targetDone_ = false;
        place(0, 0, 0, t_.cars[0].steps, 0);
    }

    // How well a cell groups car j with the cars parked before it: the most
    // neighbours (side by side counting double), then the nearest to them
    // (to the room's middle for the first car), then the first in reading
    // order.
    using Key = std::array<int, 4>;
    Key keyOf(std::size_t j, int c) const {
        int near = 0;
        int sumCol = 0, sumRow = 0;
        for (std::size_t i = 0; i < j; ++i) {
            near += adjacency(c, at_[i]);
            sumCol += cellAt(at_[i]).col;
            sumRow += cellAt(at_[i]).row;
        }
        const Cell cell = cellAt(c);
        // Twice the distance to the middle of the cars so far, squared, kept whole.
        const int m = static_cast<int>(j);
        const int dc = j ? 2 * (cell.col * m - sumCol) : 2 * cell.col - (kGridCols - 1);
        const int dr = j ? 2 * (cell.row * m - sumRow) : 2 * cell.row - (kGridRows - 1);
        const int scale = j ? m * m : 1;
        return {facts_[j].outside[c], near, -(dc * dc + dr * dr) / scale, -c};
    }

    void place(std::size_t j, int popIns, int arrival, int freeIn, int contacts) {
        if (targetDone_) return;
        if (pass_ != kLeavingOut && outOfBudget()) {
            targetDone_ = true;
            return;
        }
        const bool judged = pass_ != kLeavingOut;
        const int arrivalLimit = pass_ == kGrouping       ? arrivalBest_
                                 : pass_ == kFewestSweeps ? arrivalBest_ - 1
                                                          : std::numeric_limits<int>::max();
        // Contacts: more than the best in their own pass, at least as many in
        // the pop-ins pass, as many afterwards.
        const int contactsNeeded =
            judged && found_ ? contactsBest_ + (pass_ == kMostContacts) - contacts : 0;
        const bool mayGain = pass_ == kFewestPopIns;  // more contacts count as better
        const int contactsLeft = (contactsNeeded > 0 || mayGain) && judged && found_
                                     ? contactsStillPossible(j, j, arrivalLimit - arrival)
                                     : 0;
        if (contactsLeft < contactsNeeded) return;
        // Pop-ins: any number while looking for contacts; fewer than the best
        // while leaving cars out, and in their own pass unless the layout
        // makes more contacts; as many afterwards.
        const int fewer = found_ ? popInsBest_ - 1 : kCells;
        const int popInsLimit = pass_ == kMostContacts ? kCells
                                : pass_ == kFewestSweeps || pass_ == kGrouping
                                    ? popInsBest_
                                    : (mayGain && contactsLeft > contactsNeeded ? kCells : fewer);
        if (popIns + unavoidable_[j] > popInsLimit) return;
        if (j == n_) {
            finish(popIns, arrival, contacts);
            return;
        }
        const CarFacts& f = facts_[j];
        if (leftOut_[j]) {  // as if it stood where it takes longest to leave
            const int longest = *std::max_element(f.leaves.begin(), f.leaves.end());
            place(j + 1, popIns + f.outside.none(), arrival, freeIn + longest, contacts);
            return;
        }
        const Cells free = cellsFor(j);
        // What the cars after this one can still make, whatever its cell.
        const int laterContacts = contactsNeeded > 0 || mayGain
                                      ? contactsStillPossible(j, j + 1, arrivalLimit - arrival)
                                      : 0;
        struct Candidate {
            Key key;
            int cell;
            bool out;
            int arrival;
            int contacts;
            int promise;
            std::uint32_t metFirst;
        };
        std::array<Candidate, kCells> candidates;
        int count = 0;
        for (int c = 0; c < kCells; ++c) {
            if (!free[c]) continue;
            if (j + 1 < n_ && !keepsTiming(t_.cars[j + 1], freeIn + f.leaves[c])) continue;
            const bool out = f.outside[c];
            const int popInsAfter = popIns + !out + unavoidable_[j + 1];
            if (popInsAfter > popInsLimit) continue;
            if (judged && !openTo_[j][c]) continue;  // its arrival would clash
            const int added = pass_ >= kFewestSweeps ? arrivalCost(j, c) : 0;
            if (arrival + added > arrivalLimit) continue;
            int made = 0;
            int promise = 0;
            std::uint32_t metFirst = 0;
            if (judged) {
                const CarOutOfTurn tap = outOfTurnAt(j, c);
                if (!tap.showsItsCrashes) continue;
                made = tap.contacts;
                metFirst = tap.metFirst;
                if (made + laterContacts < contactsNeeded) continue;
                // Looking for contacts, what the cars after it can still make
                // with it standing there: the cells that leave the most first.
                if (pass_ == kMostContacts || mayGain) {
                    promise = made + stillPossibleWith(j, c, metFirst, arrivalLimit - arrival);
                    if (promise < contactsNeeded) continue;
                    // Just as many contacts: only with fewer pop-ins.
                    if (mayGain && promise == contactsNeeded && popInsAfter > fewer) continue;
                }
            }
            candidates[count++] = {
                pass_ == kGrouping ? keyOf(j, c) : Key{}, c, out, added, made, promise, metFirst};
        }
        // Most contacts: the cells that leave the most contacts first, then
        // those that make the most, then those nearest the best layout so far
        // (a better one is most often a small change of it). Fewest pop-ins:
        // cells it starts outside from first; fewest sweeps: the fewest sweeps
        // first; both then by contacts and nearness. Grouping: the best key.
        const int near = found_ && !best_.empty() ? best_[j] : -1;
        const auto distance = [near](int c) {
            if (near < 0) return 0;
            const Cell a = cellAt(c), b = cellAt(near);
            return std::abs(a.col - b.col) + std::abs(a.row - b.row);
        };
        std::stable_sort(candidates.begin(), candidates.begin() + count,
                         [&](const Candidate& a, const Candidate& b) {
                             if (pass_ == kGrouping) return a.key > b.key;
                             if (pass_ == kFewestSweeps && a.arrival != b.arrival)
                                 return a.arrival < b.arrival;
                             if (pass_ == kFewestSweeps && a.out != b.out) return a.out > b.out;
                             if (a.promise != b.promise) return a.promise > b.promise;
                             if (a.contacts != b.contacts) return a.contacts > b.contacts;
                             if (pass_ == kFewestPopIns && a.out != b.out) return a.out > b.out;
                             return distance(a.cell) < distance(b.cell);
                         });
        for (int k = 0; k < count && !targetDone_; ++k) {
            const Candidate& cand = candidates[k];
            if (pass_ == kGrouping && !bestKeys_.empty() && keysSoFarWorse(j, cand.key)) return;
            ++nodes_;
            keys_[j] = cand.key;
            const SetDown was = setDown(j, cand.cell, cand.metFirst);
            if (laterCarsCanPark(j, arrivalLimit - arrival - cand.arrival))
                place(j + 1, popIns + !cand.out, arrival + cand.arrival,
                      freeIn + f.leaves[cand.cell], contacts + cand.contacts);
            takeUp(was);
        }
    }

    // The cells car j may park in now: allowed, free, on no parked car's way
    // and, with a need, behind a car that meets it.
    Cells cellsFor(std::size_t j) const {
        const CarFacts& f = facts_[j];
        Cells free = f.allowed & ~taken_ & ~banned_[axisOf(t_.cars[j])];
        if (needs_[j] >= 0) {
            Cells behindOne;
            for (std::size_t i = static_cast<std::size_t>(needs_[j]); i < j; ++i)
                if (canBlock_[j][i] && !leftOut_[i])
                    behindOne |= f.behind[at_[i]][axisOf(t_.cars[i])];
            free &= behindOne;
        }
        return free;
    }

    // Whether each later car whose possible blockers have all parked by car j
    // still has a cell, and each later car a cell whose arrival the arrival
    // figure left to spend allows, as far as the parked cars tell.
    bool laterCarsCanPark(std::size_t j, int arrivalLeft) const {
        for (std::size_t x = j + 1; x < n_; ++x) {
            if (leftOut_[x]) continue;
            if (lastBlocker_[x] >= 0 && lastBlocker_[x] <= static_cast<int>(j) &&
                cellsFor(x).none())
                return false;
            if (pass_ == kLeavingOut) continue;
            Cells cells = openTo_[x];
            if (arrivalLeft < 1) cells &= ~facts_[x].underPause;
            if (cells.none()) return false;
        }
        return true;
    }

    // The layout found car by car, improved: the one move of one car to
    // another cell that raises the grouping most (the first such, in chain
    // and reading order), as long as the layout keeps every rule and its
    // releases and pop-ins; then the next, until no move raises it.
    void regroup(int fair, int readable) {
        Layout cells;
        for (int c : best_) cells.push_back(cellAt(c));
        for (;;) {
            const int now = groupingOf(t_, cells);
            int bestGain = 0;
            std::size_t bestCar = 0;
            int bestCell = -1;
            for (std::size_t j = 0; j < n_; ++j)
                for (int c = 0; c < kCells; ++c) {
                    if (!movable(cells, j, c)) continue;
                    const Cell was = cells[j];
                    cells[j] = cellAt(c);
                    const int gain = groupingOf(t_, cells) - now;
                    if (gain > bestGain) {
                        const Releases r = releases(t_, cells);
                        if (r.fairCount == fair && r.readableCount == readable &&
                            popIns(t_, cells) == popInsBest_ && arrivalSweeps(t_, cells).empty() &&
                            arrivalOverlaps(t_, cells).empty() &&
                            arrivalsUnderPauseButton(t_, cells) == arrivalBest_ &&
                            brokenRules(t_, cells).empty() &&
                            static_cast<int>(reachableContacts(t_, cells).size()) ==
                                contactsBest_) {
                            bestGain = gain;
                            bestCar = j;
                            bestCell = c;
                        }
                    }
                    cells[j] = was;
                }
            if (bestCell < 0) break;
            cells[bestCar] = cellAt(bestCell);
        }
        for (std::size_t j = 0; j < n_; ++j) best_[j] = indexOf(cells[j]);
    }

    // Whether car j may stand in cell c of the layout, as far as its own cell
    // tells: free, allowed, as often outside as before, on no earlier car's
    // way and with no later car on its own way.
    bool movable(const Layout& cells, std::size_t j, int c) const {
        const CarFacts& f = facts_[j];
        if (!f.allowed[c] || f.outside[c] != f.outside[indexOf(cells[j])]) return false;
        for (std::size_t i = 0; i < n_; ++i) {
            if (i == j) continue;
            const int at = indexOf(cells[i]);
            if (at == c) return false;
            if (i < j && facts_[i].way[at][axisOf(t_.cars[j])][c]) return false;
            if (i > j && f.way[c][axisOf(t_.cars[i])][at]) return false;
        }
        return true;
    }

    // In the grouping pass, whether the keys of cars 0..j-1 with this key for
    // car j already fall behind the best layout's.
    bool keysSoFarWorse(std::size_t j, const Key& key) const {
        for (std::size_t i = 0; i < j; ++i)
            if (keys_[i] != bestKeys_[i]) return keys_[i] < bestKeys_[i];
        return key < bestKeys_[j];
    }

    void finish(int popIns, int arrival, int contacts) {
        if (pass_ == kMostContacts) {
            if (!found_ || contacts > contactsBest_) {
                found_ = true;
                contactsBest_ = contacts;
                popInsBest_ = popIns;
                best_ = at_;
                bestKeys_.clear();
            }
            targetDone_ = contactsBest_ >= contactsMost_;
            return;
        }
        if (pass_ == kFewestSweeps) {
            if (popIns == popInsBest_ && arrival < arrivalBest_) {
                arrivalBest_ = arrival;
                best_ = at_;
            }
            targetDone_ = arrivalBest_ == 0;
            return;
        }
        if (pass_ == kFewestPopIns) {
            if (contacts > contactsBest_ || popIns < popInsBest_) {
                contactsBest_ = contacts;
                popInsBest_ = popIns;
                best_ = at_;
                bestKeys_.clear();
            }
            targetDone_ = contactsBest_ >= contactsMost_ && popInsBest_ <= stopAt_;
            return;
        }
        if (pass_ != kGrouping) {
            if (!found_ || popIns < popInsBest_) {
                found_ = true;
                popInsBest_ = popIns;
                best_ = at_;
                bestKeys_.clear();
            }
            targetDone_ = popInsBest_ <= stopAt_;
            return;
        }
        if (popIns != popInsBest_ || arrival != arrivalBest_) return;
        // The first layout a target reaches in key order is its best.
        if (bestKeys_.empty() || bestKeys_ < keys_) {
            bestKeys_ = keys_;
            best_ = at_;
        }
        targetDone_ = true;
    }

    const LevelTable& t_;
    std::size_t n_;
    std::vector<CarFacts> facts_;
    std::vector<int> outside_;
    std::vector<int> unavoidable_;  // pop-ins of the cars from j on that no layout avoids
    Pass pass_ = kMostContacts;
    std::vector<int> needs_;
    std::vector<bool> leftOut_;                // cars the search leaves out, for a bound
    std::vector<std::vector<bool>> canBlock_;  // [j][i]: car i can stand on car j's way
    std::vector<int> lastBlocker_;             // per car: the latest car that can meet its need
    int stopAt_ = 0;                           // no layout has fewer pop-ins
    std::vector<int> at_;
    std::array<int, kCells> occupant_{};  // the car standing in each cell; -1: none
    // Per car, the cells still open to it: allowed, free, on no parked car's
    // way, clashing with no parked car's arrival.
    OpenCells openTo_{};
    std::vector<Key> keys_;
    Cells taken_;
    std::array<Cells, 2> banned_{};  // on some parked car's way, for a car of either axis
    bool targetDone_ = false;
    bool found_ = false;
    int popInsBest_ = 0;
    int arrivalBest_ = 0;                           // the fewest arrivals under the pause button
    std::vector<std::array<Cells, kCells>> clash_;  // [x * n + i][i's cell]: x's cells clashing
    CrashPairs pairs_;
    std::vector<std::vector<bool>> mayMeet_;     // [x][d]
    std::array<std::uint32_t, 2> slotsTaken_{};  // per axis, bit d: car d's slot is taken
    int contactsBest_ = 0;
    int contactsMost_ = 0;  // no layout has more
    std::int64_t budgetEnd_ = 0;
    bool exact_ = true;
    std::vector<int> best_;
    std::vector<Key> bestKeys_;
    std::int64_t nodes_ = 0;
};

}  // namespace

bool LayoutScore::operator<(const LayoutScore& o) const {
    if (outOfTurnDriveThroughs != o.outOfTurnDriveThroughs)
        return outOfTurnDriveThroughs < o.outOfTurnDriveThroughs;
    if (fair != o.fair) return fair > o.fair;
    if (readable != o.readable) return readable > o.readable;
    if (contacts != o.contacts) return contacts > o.contacts;
    if (popIns != o.popIns) return popIns < o.popIns;
    if (sweeps + overlaps != o.sweeps + o.overlaps)
        return sweeps + overlaps < o.sweeps + o.overlaps;
    if (underPause != o.underPause) return underPause < o.underPause;
    return grouping > o.grouping;
}

LayoutScore scoreOf(const LevelTable& t, const Layout& cells) {
    const Releases r = releases(t, cells);
    return {outOfTurnDriveThroughs(t, cells),
            r.fairCount,
            r.readableCount,
            static_cast<int>(reachableContacts(t, cells).size()),
            popIns(t, cells),
            static_cast<int>(arrivalSweeps(t, cells).size()),
            static_cast<int>(arrivalOverlaps(t, cells).size()),
            arrivalsUnderPauseButton(t, cells),
            groupingOf(t, cells)};
}

int groupingOf(const LevelTable&, const Layout& cells) {
    int out = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            out += adjacency(indexOf(cells[i]), indexOf(cells[j]));
    return out;
}

SearchResult searchLayout(const LevelTable& t) {
    if (t.cars.empty() || t.cars.size() > kMostCars) return {};
    return Search(t).run();
}

}  // namespace puzzle
