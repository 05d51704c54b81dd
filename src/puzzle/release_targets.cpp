#include "puzzle/release_targets.h"

#include <algorithm>
#include <array>
#include <bit>

namespace puzzle {

namespace {

// The kinds of queue a car can join or start: a row taking cars that leave
// right or left, or a column taking cars that leave up or down; a cross line
// nobody has joined yet takes cars from either side.
enum Queue { kRowRight, kRowLeft, kRowOpen, kColumnUp, kColumnDown, kColumnOpen, kQueues };

struct Joins {
    int lane;   // the queues of its own way
    int open;   // a cross line of the other axis, not yet joined
    int cross;  // the cross line it opens itself
};

Joins joinsOf(Exit e) {
    switch (e) {
        case Exit::Right:
            return {kRowRight, kRowOpen, kColumnOpen};
        case Exit::Left:
            return {kRowLeft, kRowOpen, kColumnOpen};
        case Exit::Up:
            return {kColumnUp, kColumnOpen, kRowOpen};
        case Exit::Down:
            return {kColumnDown, kColumnOpen, kRowOpen};
    }
    return {kRowRight, kRowOpen, kColumnOpen};
}

using Lasts = std::array<std::uint32_t, kQueues>;  // per kind, bit i: car i is a queue's last car

// Car j parks. With no need it starts a lane of its own, which leaves every
// queue as it was. With a need it parks behind a last car that is late
// enough, of a lane or of an open cross line: within one kind of queue the
// earliest such leaves the later last cars for the cars to come, which can
// only gain by them, unless a car must crash with the car it queues behind
// (then every one is tried).
struct Meeting {
    const std::vector<Joins>& joins;
    const std::vector<int>& needs;
    const LevelTable& t;
    const CrashPairs* pairs;

    bool meet(std::size_t j, const Lasts& lasts) const {
        if (j == joins.size()) return true;
        const Joins& c = joins[j];
        const std::uint32_t self = 1u << j;
        if (needs[j] < 0) {
            Lasts next = lasts;
            next[c.lane] |= self;
            next[c.cross] |= self;
            return meet(j + 1, next);
        }
        const std::uint32_t lateEnough = ~((1u << needs[j]) - 1);
        const bool mustCrash = pairs && t.cars[j].kind == Kind::Active;
        for (int kind : {c.lane, c.open}) {
            std::uint32_t candidates = lasts[kind] & lateEnough;
            if (!pairs) candidates &= -candidates;
            for (; candidates; candidates &= candidates - 1) {
                const std::uint32_t behind = candidates & -candidates;
                if (mustCrash &&
                    !pairs->free[j][static_cast<std::size_t>(std::countr_zero(behind))])
                    continue;
                Lasts next = lasts;
                next[kind] &= ~behind;
                next[c.lane] |= self;
                next[c.cross] |= self;
                if (meet(j + 1, next)) return true;
            }
        }
        return false;
    }
};

// A queue of the queue model, for counting pop-ins: its kind, its last car,
// its cars in order from its front and, for a column, which column it is.
struct Line {
    int kind;
    int last;
    std::vector<int> cars;
    int column = -1;
};

// Counts the pop-ins of every way the cars can meet their needs in queues,
// keeping the fewest. A row's queue sets the order of its cars' columns, and
// a column takes a horizontal car's or a first vertical car's cars; the room
// has its columns, and a car leaving up never stands in those next to the
// left wall whose way crosses the pause button, so its column keeps off them.
class PopIns {
public:
    PopIns(const LevelTable& t, std::vector<int> needs, const std::vector<int>& outside,
           std::size_t from)
        : t_(t),
          needs_(std::move(needs)),
          outside_(outside),
          from_(from),
          behind_(t.cars.size(), 0),
          column_(t.cars.size(), -1) {
        for (int& need : needs_)
            if (need < static_cast<int>(from)) need = -1;
        for (const CarRow& car : t.cars) joins_.push_back(joinsOf(car.exit));
        best_ = static_cast<int>(t.cars.size()) + 1;
    }
    int fewest() {
        go(from_, 0);
        return best_;
    }

private:
    bool isRow(int kind) const { return kind == kRowRight || kind == kRowLeft || kind == kRowOpen; }
    bool rowCar(std::size_t j) const { return isRow(joins_[j].lane); }

    void go(std::size_t j, int popIns) {
        if (popIns >= best_) return;
        if (j == joins_.size()) {
            best_ = std::min(best_, count());
            return;
        }
        const Joins& c = joins_[j];
        const int self = static_cast<int>(j);
        // Its cross line; a horizontal car's column is its own.
        if (rowCar(j)) column_[j] = columns_++;
        lines_.push_back({c.cross, self, {self}, rowCar(j) ? column_[j] : -1});
        const int mine = outside_[j] > 0 ? 0 : 1;
        if (needs_[j] < 0) {
            Line lane{c.lane, self, {self}};
            if (!rowCar(j)) lane.column = column_[j] = columns_++;
            lines_.push_back(lane);
            go(j + 1, popIns + mine);
            lines_.pop_back();
            if (!rowCar(j)) --columns_;
        } else {
            for (std::size_t q = 0; q + 1 < lines_.size(); ++q) {
                if ((lines_[q].kind != c.lane && lines_[q].kind != c.open) ||
                    lines_[q].last < needs_[j])
                    continue;
                const Line before = lines_[q];
                int added = 0;
                if (rowCar(j))
                    for (int m : before.cars)
                        if (rowCar(m)) added += ++behind_[m] == outside_[m];
                lines_[q].kind = c.lane;
                lines_[q].last = self;
                lines_[q].cars.push_back(self);
                if (!rowCar(j)) column_[j] = before.column;
                go(j + 1, popIns + mine + added);
                lines_[q] = before;
                if (rowCar(j))
                    for (int m : before.cars)
                        if (rowCar(m)) --behind_[m];
            }
        }
        lines_.pop_back();
        if (rowCar(j)) --columns_;
    }

    // The pop-ins of a whole way of queueing: each row queue orders the
    // columns of its cars, from its front toward the wall its cars come from.
    int count() const {
        const int n = columns_;
        std::vector<std::vector<int>> leftOf(n);  // column a lies left of column b: b in leftOf[a]
        std::vector<int> least(n, 0);
        const int underPause = columnsUnderThePauseButton();
        for (std::size_t j = from_; j < joins_.size(); ++j)
            if (t_.cars[j].exit == Exit::Up) least[column_[j]] = underPause;
        for (const Line& line : lines_) {
            if (!isRow(line.kind) || line.cars.size() < 2) continue;
            for (std::size_t i = 0; i + 1 < line.cars.size(); ++i) {
                const int front = column_[line.cars[i]], back = column_[line.cars[i + 1]];
                if (line.kind == kRowRight)
                    leftOf[back].push_back(front);
                else
                    leftOf[front].push_back(back);
            }
        }
        // The columns in their order (the queues form no cycle), least and most
        // column of each.
        std::vector<int> order, into(n, 0);
        for (int a = 0; a < n; ++a)
            for (int b : leftOf[a]) ++into[b];
        for (int a = 0; a < n; ++a)
            if (!into[a]) order.push_back(a);
        for (std::size_t i = 0; i < order.size(); ++i)
            for (int b : leftOf[order[i]])
                if (!--into[b]) order.push_back(b);
        std::vector<int> most(n, kGridCols - 1);
        for (int a : order)
            for (int b : leftOf[a]) least[b] = std::max(least[b], least[a] + 1);
        for (std::size_t i = order.size(); i-- > 0;)
            for (int b : leftOf[order[i]]) most[order[i]] = std::min(most[order[i]], most[b] - 1);
        int out = 0;
        for (std::size_t j = from_; j < joins_.size(); ++j) {
            const int col = column_[j];
            if (least[col] > most[col]) return best_;  // more columns than the room has
            if (outside_[j] == 0)
                ++out;
            else if (t_.cars[j].exit == Exit::Right)
                out += least[col] >= outside_[j];
            else if (t_.cars[j].exit == Exit::Left)
                out += most[col] <= kGridCols - 1 - outside_[j];
        }
        return out;
    }

    const LevelTable& t_;
    std::vector<int> needs_;
    const std::vector<int>& outside_;
    std::size_t from_;
    std::vector<Joins> joins_;
    std::vector<int> behind_;  // cars of its row queue that joined after it
    std::vector<int> column_;  // each car's column
    int columns_ = 0;
    std::vector<Line> lines_;
    int best_;
};

}  // namespace

int fewestPopIns(const LevelTable& t, const std::vector<int>& needs,
                 const std::vector<int>& outside, std::size_t from) {
    return PopIns(t, needs, outside, from).fewest();
}

std::vector<int> needsFor(const LevelTable& t, ReleaseSet fair, ReleaseSet readable) {
    std::vector<int> needs(t.cars.size(), -1);
    for (std::size_t j = 1; j < t.cars.size(); ++j) {
        const ReleaseSet before = (1u << j) - 1;
        const ReleaseSet judged = t.cars[j].kind == Kind::Active ? (fair | readable) : readable;
        const ReleaseSet mine = judged & before;
        if (mine) needs[j] = std::bit_width(mine) - 1;  // the latest such release
    }
    return needs;
}

bool queuesMeet(const LevelTable& t, const std::vector<int>& needs, const CrashPairs* pairs) {
    std::vector<Joins> joins;
    for (const CarRow& car : t.cars) joins.push_back(joinsOf(car.exit));
    return Meeting{joins, needs, t, pairs}.meet(0, Lasts{});
}

ReleaseTargets::ReleaseTargets(const LevelTable& t, const CrashPairs* pairs)
    : table_(t), pairs_(pairs) {
    // The last release is fair and readable whatever the layout.
    const int judged = std::max<int>(0, static_cast<int>(t.cars.size()) - 1);
    for (ReleaseSet f = 0; f < (1u << judged); ++f)
        if (queuesMeet(t, needsFor(t, f, 0), pairs)) fairSets_.push_back(f);
    std::stable_sort(fairSets_.begin(), fairSets_.end(), [](ReleaseSet a, ReleaseSet b) {
        return std::popcount(a) > std::popcount(b);
    });
    fairCount_ = fairSets_.empty() ? -1 : std::popcount(fairSets_.front());
    readableCount_ = fairCount_;
}

std::vector<ReleaseTarget> ReleaseTargets::next() {
    while (fairCount_ >= 0) {
        std::vector<ReleaseTarget> group;
        for (ReleaseSet f : fairSets_) {
            if (std::popcount(f) != fairCount_) continue;
            // Every subset of the fair releases, the whole set first.
            for (ReleaseSet r = f;; r = (r - 1) & f) {
                if (std::popcount(r) == readableCount_) {
                    std::vector<int> needs = needsFor(table_, f, r);
                    if (queuesMeet(table_, needs, pairs_))
                        group.push_back({f, r, fairCount_ + 1, readableCount_ + 1, needs});
                }
                if (r == 0) break;
            }
        }
        if (--readableCount_ < 0) readableCount_ = --fairCount_;
        if (!group.empty()) return group;
    }
    return {};
}

}  // namespace puzzle
