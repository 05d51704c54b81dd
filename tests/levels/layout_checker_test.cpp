/*
 * Holds each table from levels::all() to the same tests, one instance per level, and ends with a
 * summary over all levels. The tests come in two sorts: some parse the layout's picture into cells
 * and hand table and cells to the puzzle rules, others step the level itself and look at where the
 * cars stand or whether the play succeeds. No test passes anything to the next, so each parses or
 * builds what it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "puzzle/layout_rules.h"
#include "puzzle/release_targets.h"
#include "support/level_play.h"

namespace {

using puzzle::LevelTable;
using testing_support::LevelWorld;

std::string levelName(const LevelTable& t) { return "level " + std::to_string(t.level); }

// The relation goes one way: holder lists member, which says nothing of the reverse. To cover a
// pair in both directions, ask twice with the names swapped.
bool lists(const LevelTable& t, const std::string& holder, const std::string& member) {
    const std::vector<std::string> listed = puzzle::listedBy(t, holder);
    return std::find(listed.begin(), listed.end(), member) != listed.end();
}

class EveryLevel : public testing::TestWithParam<const LevelTable*> {};

TEST_P(EveryLevel, LayoutIsAWellFormedPicture) {
    const LevelTable& t = *GetParam();
    const puzzle::ParsedLayout layout = puzzle::parseLayout(t);
    EXPECT_EQ(layout.error, "") << levelName(t);
}

TEST_P(EveryLevel, ParksEveryCarInsideTheRoomWithNoListedPairTouching) {
    const LevelTable& t = *GetParam();
    LevelWorld w(t);
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    std::vector<const engine::Instance*> parked;
    for (std::size_t i = 0; i < t.cars.size(); ++i) {
        // No car has been tapped yet, so the car at index 0 is looked up in its free form and the
        // others by their locked names.
        const std::string form = i == 0 ? t.cars[i].free : t.cars[i].locked;
        const engine::Instance* car = w.rt.firstLive(form);
        ASSERT_NE(car, nullptr) << levelName(t) << ": " << form << " has not parked\n"
                                << w.picture();
        const engine::Rect b = car->box();
        const engine::Rect room = puzzle::kRoomRect;
        EXPECT_TRUE(b.left >= room.left && b.top >= room.top && b.right <= room.right &&
                    b.bottom <= room.bottom)
            << levelName(t) << ": " << form << " parks outside the room\n"
            << w.picture();
        parked.push_back(car);
    }
    // Both orders of a pair come up, which the one-way lists() needs. Cars that touch still pass
    // as long as neither lists the other.
    for (const auto* a : parked)
        for (const auto* b : parked) {
            if (a == b || !a->box().overlaps(b->box())) continue;
            EXPECT_FALSE(lists(t, a->name(), b->name()))
                << levelName(t) << ": " << a->name() << " and " << b->name() << " touch at rest\n"
                << w.picture();
        }
}

TEST_P(EveryLevel, ThePauseButtonStandsOnNoCarsWay) {
    const LevelTable& t = *GetParam();
    const puzzle::ParsedLayout layout = puzzle::parseLayout(t);
    // Stops here on a bad picture, because the loop below indexes cells by car.
    ASSERT_EQ(layout.error, "");
    for (std::size_t i = 0; i < t.cars.size(); ++i)
        EXPECT_FALSE(puzzle::crossesPauseButton(t.cars[i], layout.cells[i]))
            << levelName(t) << ": car " << i + 1 << " drives over the pause button";
}

// Every rule of the grid, no drive-through among them.
TEST_P(EveryLevel, KeepsTheRulesOfTheGrid) {
    const LevelTable& t = *GetParam();
    const puzzle::ParsedLayout layout = puzzle::parseLayout(t);
    ASSERT_EQ(layout.error, "");
    // Compared with an empty list instead of asking empty(), so that a failure prints the rules
    // that were broken.
    EXPECT_EQ(puzzle::brokenRules(t, layout.cells), std::vector<std::string>{})
        << levelName(t) << "\n"
        << testing::PrintToString(t.layout);
}

// As many fair releases as the level's cars allow and, with those, as many
// readable ones; no arrival rolls over a parked car or under the pause button.
TEST_P(EveryLevel, StandsAtTheBestTheCarsAllow) {
    const LevelTable& t = *GetParam();
    const puzzle::Layout cells = puzzle::parseLayout(t).cells;
    const puzzle::Releases r = puzzle::releases(t, cells);
    puzzle::ReleaseTargets targets(t);
    const std::vector<puzzle::ReleaseTarget> best = targets.next();
    ASSERT_FALSE(best.empty()) << levelName(t);
    // Both counts have to match exactly: against a best of (5, 3), a layout with (5, 2) fails, and
    // so does one with (6, 3).
    EXPECT_EQ(std::make_pair(r.fairCount, r.readableCount),
              std::make_pair(best.front().fairCount, best.front().readableCount))
        << levelName(t) << " (fair, readable)\n"
        << testing::PrintToString(t.layout);
    EXPECT_TRUE(puzzle::arrivalSweeps(t, cells).empty()) << levelName(t);
    EXPECT_EQ(puzzle::arrivalsUnderPauseButton(t, cells), 0) << levelName(t);
}

// The figures of the layout, recorded with the test (fair and readable
// releases, pop-ins, cars driving through a later car in their turn).
TEST_P(EveryLevel, RecordsItsFigures) {
    const LevelTable& t = *GetParam();
    const puzzle::Layout cells = puzzle::parseLayout(t).cells;
    const puzzle::Releases r = puzzle::releases(t, cells);
    // Recorded properties go to the test report and are compared with nothing; the two
    // expectations at the end are what can fail.
    RecordProperty("fair", r.fairCount);
    RecordProperty("readable", r.readableCount);
    RecordProperty("pop_ins", puzzle::popIns(t, cells));
    RecordProperty("driving_through", static_cast<int>(puzzle::drivingThrough(t, cells).size()));
    RecordProperty("arrival_sweeps", static_cast<int>(puzzle::arrivalSweeps(t, cells).size()));
    EXPECT_GE(r.fairCount, r.readableCount) << "a readable release is a fair one";
    EXPECT_GE(r.readableCount, 1) << "the last release leaves nothing to block";
}

// Fast play catches what slow play can miss: if a car is gone after 7 steps while the next needs
// 37 to arrive, the release finds no parked car to free. Slow play gives the arrivals time to end.
TEST_P(EveryLevel, ClearsInChainOrderFast) {
    const auto r = testing_support::playInOrder(*GetParam(), true);
    EXPECT_TRUE(r.ok) << r.problem;
}

TEST_P(EveryLevel, ClearsInChainOrderSlow) {
    const auto r = testing_support::playInOrder(*GetParam(), false);
    EXPECT_TRUE(r.ok) << r.problem;
}

TEST_P(EveryLevel, EveryActiveLockedCarSentOffOutOfTurnFails) {
    const LevelTable& t = *GetParam();
    // The first car is left out because it starts free and has no turn to jump. Locked cars of
    // another kind are skipped, since a tap on an inert form sends nothing off.
    for (std::size_t i = 1; i < t.cars.size(); ++i) {
        if (t.cars[i].kind != puzzle::Kind::Active) continue;
        const auto r = testing_support::outOfTurnFails(t, i);
        EXPECT_TRUE(r.ok) << r.problem;
    }
}

// The figures of every level in one table, printed with the test's output.
TEST(LayoutFigures, OfEveryLevel) {
    std::string table = "level  cars  fair  readable  pop-ins  driving through\n";
    int cars = 0, fair = 0, readable = 0, popIns = 0, through = 0;
    for (const LevelTable* t : levels::all()) {
        const puzzle::Layout cells = puzzle::parseLayout(*t).cells;
        const puzzle::Releases r = puzzle::releases(*t, cells);
        const int p = puzzle::popIns(*t, cells);
        const int d = static_cast<int>(puzzle::drivingThrough(*t, cells).size());
        char line[80];
        // A row takes 54 characters while its numbers fit their columns, within the 80; a longer
        // one would be cut short by snprintf, not written past the end.
        std::snprintf(line, sizeof line, "%5d %5zu %5d %9d %8d %16d\n", t->level, t->cars.size(),
                      r.fairCount, r.readableCount, p, d);
        table += line;
        cars += static_cast<int>(t->cars.size());
        fair += r.fairCount;
        readable += r.readableCount;
        popIns += p;
        through += d;
    }
    char line[80];
    std::snprintf(line, sizeof line, "  all %5d %5d %9d %8d %16d\n", cars, fair, readable, popIns,
                  through);
    std::printf("%s%s", table.c_str(), line);
    RecordProperty("fair", fair);
    RecordProperty("readable", readable);
    RecordProperty("pop_ins", popIns);
    // The sum over all levels: a car added to or dropped from any table has to be matched here.
    EXPECT_EQ(cars, 324);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levels::all()),
                         [](const testing::TestParamInfo<const LevelTable*>& info) {
                             // googletest needs unique names here, so two tables with the same
                             // level number would clash.
                             return "Level" + std::to_string(info.param->level);
                         });

}  // namespace
