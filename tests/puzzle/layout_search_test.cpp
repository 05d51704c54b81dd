#include "puzzle/layout_search.h"

#include <gtest/gtest.h>

#include <map>

#include "levels/levels.h"
#include "puzzle/release_targets.h"
#include "support/layout_figures.h"

namespace {

using puzzle::Cell;
using puzzle::LevelTable;

using testing_support::layoutFigures;

// The search of a level, once for the whole test program.
const puzzle::SearchResult& searched(int level) {
    static std::map<int, puzzle::SearchResult> done;
    auto it = done.find(level);
    if (it == done.end())
        it = done.emplace(level, puzzle::searchLayout(*levels::find(level))).first;
    return it->second;
}

std::string levelName(const LevelTable& t) { return "level " + std::to_string(t.level); }

// Each level's search in a test of its own, so that they run side by side.
class SearchOfEachLevel : public testing::TestWithParam<const LevelTable*> {};

// The layout found keeps every rule, with no drive-through in turn or out of
// turn and no arrival sweeping over a parked car or meeting another; its
// figures are those the level file's layout holds; and the search is exact
// where it says so.
TEST_P(SearchOfEachLevel, FindsTheLevelsFigures) {
    const LevelTable& t = *GetParam();
    const puzzle::SearchResult& r = searched(t.level);
    ASSERT_TRUE(r.found) << levelName(t);
    EXPECT_EQ(puzzle::brokenRules(t, r.cells), std::vector<std::string>{}) << levelName(t);
    EXPECT_EQ(r.score, puzzle::scoreOf(t, r.cells)) << levelName(t);
    EXPECT_EQ(r.score.outOfTurnDriveThroughs, 0) << levelName(t);
    EXPECT_EQ(r.score.sweeps, 0) << levelName(t);
    EXPECT_EQ(r.score.overlaps, 0) << levelName(t);
    const testing_support::LayoutFigures& f = layoutFigures(t.level);
    EXPECT_EQ((std::array{r.score.fair, r.score.readable, r.score.contacts, r.score.popIns,
                          r.score.underPause}),
              (std::array{f.fair, f.readable, f.contacts, f.popIns, f.underPause}))
        << levelName(t) << ": fair, readable, contacts, pop-ins, under the pause button";
    EXPECT_EQ(r.exact, f.exact) << levelName(t);
}

// No layout of any size can beat the best release targets the queues allow,
// each car queuing only behind a car it crashes with; the search reaches
// them on the real grid, or, where it does not, no layout does.
TEST_P(SearchOfEachLevel, ReachesTheMostFairAndThenReadableReleasesTheCarsAllow) {
    const LevelTable& t = *GetParam();
    const puzzle::CrashPairs pairs = puzzle::crashPairs(t);
    puzzle::ReleaseTargets targets(t, &pairs);
    const std::vector<puzzle::ReleaseTarget> best = targets.next();
    ASSERT_FALSE(best.empty());
    // What the search finds (FindsTheLevelsFigures holds it to these).
    const testing_support::LayoutFigures& f = layoutFigures(t.level);
    const bool below = std::make_pair(f.fair, f.readable) <
                       std::make_pair(best.front().fairCount, best.front().readableCount);
    // Level 33 alone cannot lay out its best targets on the grid: with six
    // fair releases it has four readable ones, not five.
    EXPECT_EQ(below, t.level == 33)
        << levelName(t) << ": fair " << f.fair << ", readable " << f.readable;
}

// The same layout and the same work every time (the larger levels, whose
// searches are long, are left out).
TEST_P(SearchOfEachLevel, IsTheSameEveryTime) {
    const LevelTable& t = *GetParam();
    if (t.cars.size() > 8) GTEST_SKIP() << "a long search";
    const puzzle::SearchResult again = puzzle::searchLayout(t);
    EXPECT_EQ(puzzle::picture(again.cells), puzzle::picture(searched(t.level).cells))
        << levelName(t);
    EXPECT_EQ(again.nodes, searched(t.level).nodes) << levelName(t);
}

INSTANTIATE_TEST_SUITE_P(Levels, SearchOfEachLevel, testing::ValuesIn(levels::all()),
                         [](const testing::TestParamInfo<const LevelTable*>& param) {
                             return "Level" + std::to_string(param.param->level);
                         });

// Over the fifty levels: no drive-through out of turn, and the totals.
TEST(LayoutSearch, TotalsOverEveryLevel) {
    int fair = 0, readable = 0, contacts = 0, popIns = 0, exact = 0;
    for (const testing_support::LayoutFigures& f : testing_support::kLayoutFigures) {
        fair += f.fair;
        readable += f.readable;
        contacts += f.contacts;
        popIns += f.popIns;
        exact += f.exact;
    }
    EXPECT_EQ(fair, 213);
    EXPECT_EQ(readable, 147);
    EXPECT_EQ(contacts, 138);
    EXPECT_EQ(popIns, 166);
    EXPECT_EQ(exact, 44);
}

// Every placement of the cars in the room's cells, judged by the rules: the
// best (no drive-through in turn or out of turn, then the most fair, most
// readable, most contacts, fewest pop-ins) is what the search finds.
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
                fine[i][c] = puzzle::cellAllowed(car, cellAt(c));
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
        puzzle::LayoutScore best{.fair = -1};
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
            const auto layout = [&]() -> const puzzle::Layout& {
                if (cells.empty())
                    for (int c : at) cells.push_back(cellAt(c));
                return cells;
            };
            if (!seen[relation]) {
                judged[relation] = puzzle::releases(*t, layout());
                seen[relation] = 1;
            }
            const puzzle::Releases& rel = judged[relation];
            if (best.fair >= 0 && std::make_pair(rel.fairCount, rel.readableCount) <
                                      std::make_pair(best.fair, best.readable))
                return;
            const puzzle::LayoutScore s{
                .fair = rel.fairCount,
                .readable = rel.readableCount,
                .contacts = static_cast<int>(puzzle::reachableContacts(*t, layout()).size()),
                .popIns = popIns};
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
        EXPECT_EQ((std::array{s.fair, s.readable, s.contacts, s.popIns}),
                  (std::array{best.fair, best.readable, best.contacts, best.popIns}))
            << "level " << t->level;
    }
    EXPECT_GE(checked, 6);
}

}  // namespace
