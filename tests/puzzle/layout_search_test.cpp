#include "puzzle/layout_search.h"

#include <gtest/gtest.h>

#include <map>

#include "levels/levels.h"
#include "puzzle/release_targets.h"

namespace {

using puzzle::Cell;
using puzzle::LevelTable;

// The search of a level, once for the whole test program.
const puzzle::SearchResult& searched(int level) {
    static std::map<int, puzzle::SearchResult> done;
    auto it = done.find(level);
    if (it == done.end())
        it = done.emplace(level, puzzle::searchLayout(*levels::find(level))).first;
    return it->second;
}

// What the search finds for each level: fair releases, readable releases, pop-ins.
struct Figures {
    int level, fair, readable, popIns;
};
constexpr Figures kBest[] = {
    {1, 1, 1, 0},  {2, 1, 1, 0},   {3, 3, 3, 1},    {4, 1, 1, 2},  {5, 4, 1, 1},  {6, 4, 4, 2},
    {7, 3, 3, 2},  {8, 2, 2, 2},   {9, 3, 2, 3},    {10, 2, 2, 3}, {11, 5, 4, 4}, {12, 4, 4, 3},
    {13, 7, 7, 3}, {14, 5, 5, 3},  {15, 6, 5, 4},   {16, 6, 5, 5}, {17, 8, 8, 5}, {18, 8, 6, 5},
    {19, 6, 4, 4}, {20, 4, 4, 4},  {21, 9, 7, 5},   {22, 7, 4, 4}, {23, 6, 4, 5}, {24, 6, 4, 6},
    {25, 7, 5, 6}, {26, 10, 8, 8}, {27, 10, 10, 7}, {28, 7, 3, 5}, {29, 6, 2, 5}, {30, 8, 5, 7},
    {31, 5, 4, 6}, {32, 5, 5, 6},  {33, 6, 5, 4},   {34, 8, 8, 5}, {35, 3, 1, 2}, {36, 5, 1, 3},
    {37, 5, 2, 4}, {38, 7, 7, 3},  {39, 6, 4, 3},   {40, 3, 3, 2}, {41, 6, 2, 2}, {42, 5, 2, 1},
    {43, 5, 3, 1}, {44, 5, 4, 1},  {45, 3, 1, 2},   {46, 4, 1, 1}, {47, 4, 1, 1}, {48, 3, 2, 1},
    {49, 3, 3, 1}, {50, 2, 2, 0},
};

TEST(LayoutSearch, EveryLevelGetsALayoutThatKeepsEveryRule) {
    for (const LevelTable* t : levels::all()) {
        const puzzle::SearchResult& r = searched(t->level);
        ASSERT_TRUE(r.found) << "level " << t->level;
        EXPECT_EQ(puzzle::brokenRules(*t, r.cells), std::vector<std::string>{})
            << "level " << t->level;
        const puzzle::Releases rel = puzzle::releases(*t, r.cells);
        EXPECT_EQ(r.score, (puzzle::LayoutScore{
                               rel.fairCount, rel.readableCount, puzzle::popIns(*t, r.cells),
                               static_cast<int>(puzzle::arrivalSweeps(*t, r.cells).size()),
                               puzzle::arrivalsUnderPauseButton(*t, r.cells),
                               puzzle::groupingOf(*t, r.cells)}))
            << "level " << t->level;
    }
}

// At no cost to the releases or the pop-ins, no arriving car sweeps over a
// parked one and none passes under the pause button, in any level (which
// makes both figures exact: none is the fewest there can be).
TEST(LayoutSearch, NoArrivalSweepsOverAParkedCarOrUnderThePauseButton) {
    for (const LevelTable* t : levels::all()) {
        const puzzle::SearchResult& r = searched(t->level);
        EXPECT_EQ(puzzle::arrivalSweeps(*t, r.cells),
                  (std::vector<std::pair<std::size_t, std::size_t>>{}))
            << "level " << t->level;
        EXPECT_EQ(puzzle::arrivalsUnderPauseButton(*t, r.cells), 0) << "level " << t->level;
    }
}

// No layout of any size can beat the best release targets the queues allow
// (which the brute force of release_targets_test pins), and the search
// reaches them on the real grid.
TEST(LayoutSearch, ReachesTheMostFairAndThenReadableReleasesTheCarsAllow) {
    int fair = 0, readable = 0;
    for (const LevelTable* t : levels::all()) {
        puzzle::ReleaseTargets targets(*t);
        const std::vector<puzzle::ReleaseTarget> best = targets.next();
        ASSERT_FALSE(best.empty());
        const puzzle::LayoutScore& s = searched(t->level).score;
        EXPECT_EQ(s.fair, best.front().fairCount) << "level " << t->level;
        EXPECT_EQ(s.readable, best.front().readableCount) << "level " << t->level;
        fair += s.fair;
        readable += s.readable;
    }
    EXPECT_EQ(fair, 252);
    EXPECT_EQ(readable, 185);
}

TEST(LayoutSearch, FindsWhatItFoundBefore) {
    int popIns = 0;
    for (const Figures& f : kBest) {
        const puzzle::LayoutScore& s = searched(f.level).score;
        EXPECT_EQ((std::array{s.fair, s.readable, s.popIns}),
                  (std::array{f.fair, f.readable, f.popIns}))
            << "level " << f.level;
        popIns += s.popIns;
    }
    EXPECT_EQ(popIns, 163);
}

TEST(LayoutSearch, IsTheSameEveryTime) {
    for (const LevelTable* t : levels::all()) {
        const puzzle::SearchResult again = puzzle::searchLayout(*t);
        EXPECT_EQ(puzzle::picture(again.cells), puzzle::picture(searched(t->level).cells))
            << "level " << t->level;
        EXPECT_EQ(again.nodes, searched(t->level).nodes) << "level " << t->level;
    }
}

// Every placement of the cars in the room's cells, judged by the rules: the
// best (most fair, most readable, fewest pop-ins) is what the search finds.
TEST(LayoutSearch, NoLayoutOfTheSmallLevelsIsBetter) {
    constexpr int kCells = puzzle::kGridCols * puzzle::kGridRows;
    const auto cellAt = [](int c) { return Cell{c % puzzle::kGridCols, c / puzzle::kGridCols}; };
    int checked = 0;
    for (const LevelTable* t : levels::all()) {
        const int n = static_cast<int>(t->cars.size());
        if (n > 3) continue;
        ++checked;
        // What the rules say of each car in each cell, and of each pair of
        // cars in each pair of cells, once.
        std::vector<std::vector<char>> fine(n, std::vector<char>(kCells));
        std::vector<std::vector<char>> popsIn(n, std::vector<char>(kCells));
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < kCells; ++c) {
                const puzzle::CarRow& car = t->cars[i];
                fine[i][c] = puzzle::parksInside(car, cellAt(c)) &&
                             !puzzle::crossesPauseButton(car, cellAt(c)) &&
                             !puzzle::leavesItsPuff(car, cellAt(c));
                popsIn[i][c] = puzzle::popsIn(car, cellAt(c));
            }
        std::vector<char> on(static_cast<std::size_t>(n * kCells * n * kCells));
        for (int i = 0; i < n; ++i)
            for (int a = 0; a < kCells; ++a)
                for (int j = 0; j < n; ++j)
                    for (int b = 0; b < kCells; ++b)
                        on[((i * kCells + a) * n + j) * kCells + b] =
                            i != j && puzzle::onWay(t->cars[i], cellAt(a), t->cars[j], cellAt(b));
        const auto through = [&](int i, int a, int j, int b) {
            return on[((i * kCells + a) * n + j) * kCells + b] != 0;
        };
        // The releases depend on who stands on whose way alone: each such
        // relation is judged once.
        std::vector<puzzle::Releases> judged(1u << (n * n));
        std::vector<char> seen(1u << (n * n), 0);
        puzzle::LayoutScore best{-1, -1, 0, 0};
        std::vector<int> at(n, 0);
        // Who stands on whose way among the cars set down so far, and their pop-ins.
        const auto add = [&](int j, unsigned relation) {
            for (int i = 0; i < j; ++i) {
                if (through(i, at[i], j, at[j])) relation |= 1u << (i * n + j);
                if (through(j, at[j], i, at[i])) relation |= 1u << (j * n + i);
            }
            return relation;
        };
        const auto judge = [&](unsigned relation, int popIns) {
            puzzle::Layout cells;
            const auto layout = [&] {
                if (cells.empty())
                    for (int c : at) cells.push_back(cellAt(c));
                return cells;
            };
            if (!seen[relation]) {
                judged[relation] = puzzle::releases(*t, layout());
                seen[relation] = 1;
            }
            const puzzle::Releases& rel = judged[relation];
            const puzzle::LayoutScore s{rel.fairCount, rel.readableCount, popIns, 0};
            if ((best.fair < 0 || s < best) && puzzle::brokenRules(*t, layout()).empty()) best = s;
        };
        for (at[0] = 0; at[0] < kCells; ++at[0]) {
            if (!fine[0][at[0]]) continue;
            for (at[1] = 0; at[1] < kCells; ++at[1]) {
                if (!fine[1][at[1]] || at[1] == at[0] || through(0, at[0], 1, at[1])) continue;
                const unsigned two = add(1, 0);
                const int popInsOfTwo = popsIn[0][at[0]] + popsIn[1][at[1]];
                if (n == 2) {
                    judge(two, popInsOfTwo);
                    continue;
                }
                for (at[2] = 0; at[2] < kCells; ++at[2])
                    if (fine[2][at[2]] && at[2] != at[0] && at[2] != at[1] &&
                        !through(0, at[0], 2, at[2]) && !through(1, at[1], 2, at[2]))
                        judge(add(2, two), popInsOfTwo + popsIn[2][at[2]]);
            }
        }
        const puzzle::LayoutScore& s = searched(t->level).score;
        EXPECT_EQ((std::array{s.fair, s.readable, s.popIns}),
                  (std::array{best.fair, best.readable, best.popIns}))
            << "level " << t->level;
    }
    EXPECT_GE(checked, 6);
}

}  // namespace
