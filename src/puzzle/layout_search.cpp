#include "puzzle/layout_search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>

#include "puzzle/release_targets.h"

namespace puzzle {

namespace {

constexpr int kCells = kGridCols * kGridRows;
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
                f.allowed[c] = parksInside(car, cell) && !crossesPauseButton(car, cell) &&
                               !leavesItsPuff(car, cell);
                f.outside[c] = !popsIn(car, cell);
                f.underPause[c] = arrivesUnderPauseButton(car, cell);
                f.leaves[c] = stepsToLeave(car, cell);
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
        swept_.resize(n_ * n_);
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
                        swept_[a * n_ + b][c][d] =
                            stretch.overlaps(parkedAt[b][d]) &&
                            sweepsOver(arriving, cellAt(c), parked, cellAt(d));
                }
            }
        // The earlier cars that can stand on a car's way: any of the other
        // axis, and those of its own axis that drive its way.
        canBlock_.assign(n_, std::vector<bool>(n_, false));
        for (std::size_t j = 0; j < n_; ++j)
            for (std::size_t i = 0; i < j; ++i)
                canBlock_[j][i] =
                    axisOf(t.cars[i]) != axisOf(t.cars[j]) || t.cars[i].exit == t.cars[j].exit;
    }

    SearchResult run() {
        SearchResult out;
        ReleaseTargets targets(t_);
        for (std::vector<ReleaseTarget> group = targets.next(); !group.empty() && !found_;
             group = targets.next()) {
            // The fewest pop-ins first, target by target, stopping once no
            // layout can have fewer.
            std::vector<int> bound;
            for (const ReleaseTarget& target : group) bound.push_back(fewestFor(target));
            const int fewest = *std::min_element(bound.begin(), bound.end());
            pass_ = kFewestPopIns;
            for (std::size_t g = 0; g < group.size(); ++g) {
                if (found_ && (popInsBest_ <= fewest || bound[g] >= popInsBest_)) continue;
                stopAt_ = bound[g];
                searchTarget(group[g].needs, {});
            }
            if (!found_) continue;
            // Then, with that many, the fewest arrival sweeps and after them
            // arrivals under the pause button, stopping at none.
            pass_ = kFewestSweeps;
            arrivalBest_ = arrivalCostOf(best_);
            for (std::size_t g = 0; g < group.size() && arrivalBest_ > 0; ++g)
                if (bound[g] <= popInsBest_) searchTarget(group[g].needs, {});
            // Then, with those, the best grouping, car by car.
            pass_ = kGrouping;
            for (std::size_t g = 0; g < group.size(); ++g)
                if (bound[g] <= popInsBest_) searchTarget(group[g].needs, {});
            regroup(group.front().fairCount, group.front().readableCount);
        }
        out.found = found_;
        out.nodes = nodes_;
        if (found_) {
            for (int c : best_) out.cells.push_back(cellAt(c));
            const Releases r = releases(t_, out.cells);
            out.score = {r.fairCount,
                         r.readableCount,
                         popIns(t_, out.cells),
                         static_cast<int>(arrivalSweeps(t_, out.cells).size()),
                         arrivalsUnderPauseButton(t_, out.cells),
                         groupingOf(t_, out.cells)};
        }
        return out;
    }

private:
    enum Pass { kLeavingOut, kFewestPopIns, kFewestSweeps, kGrouping };

    // The arrival sweeps and arrivals under the pause button as one figure,
    // the sweeps first: what car j in cell c adds to the cars before it.
    int arrivalCost(std::size_t j, int c) const {
        int sweeps = 0;
        for (std::size_t i = 0; i < j; ++i)
            sweeps += swept_[i * n_ + j][at_[i]][c] + swept_[j * n_ + i][c][at_[i]];
        return sweeps * kPauseWeight + facts_[j].underPause[c];
    }
    int arrivalCostOf(const std::vector<int>& cells) {
        const std::vector<int> was = at_;
        at_ = cells;
        int out = 0;
        for (std::size_t j = 0; j < n_; ++j) out += arrivalCost(j, at_[j]);
        at_ = was;
        return out;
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
        keys_.assign(n_, {});
        taken_.reset();
        banned_ = {};
        targetDone_ = false;
        place(0, 0, 0, t_.cars[0].steps);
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

    void place(std::size_t j, int popIns, int arrival, int freeIn) {
        if (targetDone_) return;
        if (j == n_) {
            finish(popIns, arrival);
            return;
        }
        const bool popInsFound = pass_ == kGrouping || pass_ == kFewestSweeps;
        const int limit = popInsFound ? popInsBest_ : (found_ ? popInsBest_ - 1 : kCells);
        if (popIns + unavoidable_[j] > limit) return;
        const int arrivalLimit = pass_ == kGrouping       ? arrivalBest_
                                 : pass_ == kFewestSweeps ? arrivalBest_ - 1
                                                          : std::numeric_limits<int>::max();
        const CarFacts& f = facts_[j];
        if (leftOut_[j]) {  // as if it stood where it takes longest to leave
            const int longest = *std::max_element(f.leaves.begin(), f.leaves.end());
            place(j + 1, popIns + f.outside.none(), arrival, freeIn + longest);
            return;
        }
        const Cells free = cellsFor(j);
        struct Candidate {
            Key key;
            int cell;
            bool out;
            int arrival;
        };
        std::array<Candidate, kCells> candidates;
        int count = 0;
        for (int c = 0; c < kCells; ++c) {
            if (!free[c]) continue;
            if (j + 1 < n_ && t_.cars[j + 1].steps > freeIn + f.leaves[c]) continue;
            const bool out = f.outside[c];
            if (popIns + !out + unavoidable_[j + 1] > limit) continue;
            const int added = pass_ >= kFewestSweeps ? arrivalCost(j, c) : 0;
            if (arrival + added > arrivalLimit) continue;
            candidates[count++] = {pass_ == kGrouping ? keyOf(j, c) : Key{}, c, out, added};
        }
        // Fewest pop-ins: cells it starts outside from first; fewest sweeps:
        // then the fewest sweeps first. Grouping: the best key first.
        std::stable_sort(candidates.begin(), candidates.begin() + count,
                         [this](const Candidate& a, const Candidate& b) {
                             if (pass_ == kFewestSweeps && a.arrival != b.arrival)
                                 return a.arrival < b.arrival;
                             if (pass_ != kGrouping) return a.out > b.out;
                             return a.key > b.key;
                         });
        for (int k = 0; k < count && !targetDone_; ++k) {
            const Candidate& cand = candidates[k];
            if (pass_ == kGrouping && !bestKeys_.empty() && keysSoFarWorse(j, cand.key)) return;
            ++nodes_;
            at_[j] = cand.cell;
            keys_[j] = cand.key;
            taken_.set(cand.cell);
            const std::array<Cells, 2> bannedBefore = banned_;
            banned_[kAcross] |= f.way[cand.cell][kAcross];
            banned_[kUpDown] |= f.way[cand.cell][kUpDown];
            if (laterCarsCanPark(j))
                place(j + 1, popIns + !cand.out, arrival + cand.arrival,
                      freeIn + f.leaves[cand.cell]);
            banned_ = bannedBefore;
            taken_.reset(cand.cell);
            at_[j] = -1;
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
    // still has a cell.
    bool laterCarsCanPark(std::size_t j) const {
        for (std::size_t x = j + 1; x < n_; ++x)
            if (lastBlocker_[x] >= 0 && lastBlocker_[x] <= static_cast<int>(j) && !leftOut_[x] &&
                cellsFor(x).none())
                return false;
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
                            popIns(t_, cells) == popInsBest_ && arrivalsOf(cells) == arrivalBest_ &&
                            brokenRules(t_, cells).empty()) {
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

    int arrivalsOf(const Layout& cells) const {
        return static_cast<int>(arrivalSweeps(t_, cells).size()) * kPauseWeight +
               arrivalsUnderPauseButton(t_, cells);
    }

    void finish(int popIns, int arrival) {
        if (pass_ == kFewestSweeps) {
            if (popIns == popInsBest_ && arrival < arrivalBest_) {
                arrivalBest_ = arrival;
                best_ = at_;
            }
            targetDone_ = arrivalBest_ == 0;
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
    Pass pass_ = kFewestPopIns;
    std::vector<int> needs_;
    std::vector<bool> leftOut_;                // cars the search leaves out, for a bound
    std::vector<std::vector<bool>> canBlock_;  // [j][i]: car i can stand on car j's way
    std::vector<int> lastBlocker_;             // per car: the latest car that can meet its need
    int stopAt_ = 0;                           // no layout has fewer pop-ins
    std::vector<int> at_;
    std::vector<Key> keys_;
    Cells taken_;
    std::array<Cells, 2> banned_{};  // on some parked car's way, for a car of either axis
    bool targetDone_ = false;
    bool found_ = false;
    int popInsBest_ = 0;
    // Arrival sweeps count this many arrivals under the pause button: more
    // than a level has cars.
    static constexpr int kPauseWeight = 16;
    int arrivalBest_ = 0;                           // the fewest, as arrivalCost counts them
    std::vector<std::array<Cells, kCells>> swept_;  // [a * n + b][a's cell]: b's cells swept
    std::vector<int> best_;
    std::vector<Key> bestKeys_;
    std::int64_t nodes_ = 0;
};

}  // namespace

bool LayoutScore::operator<(const LayoutScore& o) const {
    if (fair != o.fair) return fair > o.fair;
    if (readable != o.readable) return readable > o.readable;
    if (popIns != o.popIns) return popIns < o.popIns;
    if (sweeps != o.sweeps) return sweeps < o.sweeps;
    if (underPause != o.underPause) return underPause < o.underPause;
    return grouping > o.grouping;
}

int groupingOf(const LevelTable&, const Layout& cells) {
    int out = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            out += adjacency(indexOf(cells[i]), indexOf(cells[j]));
    return out;
}

SearchResult searchLayout(const LevelTable& t) { return Search(t).run(); }

}  // namespace puzzle
