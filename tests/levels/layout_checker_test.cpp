// The layout checker: every level's lot proved by play in the runtime, and held
// to the figures the layout search finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "puzzle/layout_rules.h"
#include "puzzle/layout_search.h"
#include "support/layout_figures.h"
#include "support/level_play.h"

namespace {

using puzzle::LevelTable;
using testing_support::LevelWorld;

std::string levelName(const LevelTable& t) { return "level " + std::to_string(t.level); }

// The list has one direction: lists(t, a, b) can hold while lists(t, b, a) does not, so a caller
// that cares about either must ask twice.
bool lists(const LevelTable& t, const std::string& holder, const std::string& member) {
    const std::vector<std::string> listed = puzzle::listedBy(t, holder);
    return std::find(listed.begin(), listed.end(), member) != listed.end();
}

// The parameter points to one level's table. The INSTANTIATE_TEST_SUITE_P at the end supplies it,
// so a TEST_P here runs once for each entry of levels::all().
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
        // Before any tap the first car of the chain stands in its free form and the others in
        // their locked forms. In level 7 that is L7_car_pink beside obj_W_locked07_T and the rest.
        const std::string form = i == 0 ? t.cars[i].free : t.cars[i].locked;
        const engine::Instance* car = w.rt.firstLive(form);
        ASSERT_NE(car, nullptr) << levelName(t) << ": " << form << " has not parked\n"
                                << w.picture();
        const engine::Rect b = car->box();
        const engine::Rect room = puzzle::kRoomRect;
        // The bounds are inclusive, so a car flush with the room's edge still counts as inside.
        EXPECT_TRUE(b.left >= room.left && b.top >= room.top && b.right <= room.right &&
                    b.bottom <= room.bottom)
            << levelName(t) << ": " << form << " parks outside the room\n"
            << w.picture();
        parked.push_back(car);
    }
    // Goes over ordered pairs, so two cars that touch are looked up in both directions and fail if
    // either lists the other. Cars that overlap with neither on the other's list are let through.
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
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // broken rules themselves.
    EXPECT_EQ(puzzle::brokenRules(t, layout.cells), std::vector<std::string>{})
        << levelName(t) << "\n"
        << testing::PrintToString(t.layout);
}

// At the best the layout search finds: the most fair releases, then readable
// ones, then reachable contacts, then the fewest pop-ins; no arrival rolls
// over a parked car or meets another. The figures, not the picture.
TEST_P(EveryLevel, StandsAtTheBestTheSearchFinds) {
    const LevelTable& t = *GetParam();
    const puzzle::Layout cells = puzzle::parseLayout(t).cells;
    const puzzle::LayoutScore s = puzzle::scoreOf(t, cells);
    const testing_support::LayoutFigures& f = testing_support::layoutFigures(t.level);
    // The arrays match position by position, in the order the message names. Three places must be
    // 0 and five must equal the recorded figures, so a layout that scores higher than its figure
    // fails too, and the figures have to change along with it.
    EXPECT_EQ((std::array{s.outOfTurnDriveThroughs, s.fair, s.readable, s.contacts, s.popIns,
                          s.sweeps, s.overlaps, s.underPause}),
              (std::array{0, f.fair, f.readable, f.contacts, f.popIns, 0, 0, f.underPause}))
        << levelName(t)
        << " (drive-throughs out of turn, fair, readable, contacts, pop-ins, arrival sweeps, "
           "arrivals meeting, under the pause button)\n"
        << testing::PrintToString(t.layout);
}

// The figures of the layout, recorded with the test.
TEST_P(EveryLevel, RecordsItsFigures) {
    const LevelTable& t = *GetParam();
    const puzzle::LayoutScore s = puzzle::scoreOf(t, puzzle::parseLayout(t).cells);
    RecordProperty("fair", s.fair);
    RecordProperty("readable", s.readable);
    RecordProperty("contacts", s.contacts);
    RecordProperty("pop_ins", s.popIns);
    EXPECT_GE(s.fair, s.readable) << "a readable release is a fair one";
    EXPECT_GE(s.readable, 1) << "the last release leaves nothing to block";
}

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
    // Starts at 1 because the first car is free from the start and so has no turn to jump.
    for (std::size_t i = 1; i < t.cars.size(); ++i) {
        // A locked form that is inert ignores its tap, as red's does in level 7, so there is no
        // failure to look for.
        if (t.cars[i].kind != puzzle::Kind::Active) continue;
        const auto r = testing_support::outOfTurnFails(t, i);
        EXPECT_TRUE(r.ok) << r.problem;
    }
}

// The figures of every level in one table, printed with the test's output.
TEST(LayoutFigures, OfEveryLevel) {
    std::string table =
        "level  cars  out-of-turn taps  drive-throughs  contacts  fair  readable  pop-ins\n";
    int cars = 0, taps = 0, through = 0, contacts = 0, fair = 0, readable = 0, popIns = 0;
    for (const LevelTable* t : levels::all()) {
        const puzzle::Layout cells = puzzle::parseLayout(*t).cells;
        const puzzle::LayoutScore s = puzzle::scoreOf(*t, cells);
        const int n = static_cast<int>(puzzle::outOfTurnTaps(*t, cells).size());
        // The widths follow the heading: 5 for the level, then a space and 5, 17, 15, 9, 5, 9 and
        // 8. That makes 80 characters, 82 with the newline and the terminator, so 100 is enough
        // while the figures fit their columns.
        char line[100];
        std::snprintf(line, sizeof line, "%5d %5zu %17d %15d %9d %5d %9d %8d\n", t->level,
                      t->cars.size(), n, s.outOfTurnDriveThroughs, s.contacts, s.fair, s.readable,
                      s.popIns);
        table += line;
        cars += static_cast<int>(t->cars.size());
        taps += n;
        through += s.outOfTurnDriveThroughs;
        contacts += s.contacts;
        fair += s.fair;
        readable += s.readable;
        popIns += s.popIns;
    }
    char line[100];
    // The word "all" with its two spaces fills the five characters of the level column, which
    // keeps the sums under their headings.
    std::snprintf(line, sizeof line, "  all %5d %17d %15d %9d %5d %9d %8d\n", cars, taps, through,
                  contacts, fair, readable, popIns);
    std::printf("%s%s", table.c_str(), line);
    RecordProperty("contacts", contacts);
    RecordProperty("fair", fair);
    RecordProperty("readable", readable);
    RecordProperty("pop_ins", popIns);
    // The sum over all levels: adding or removing a car in any table changes it, and the figure
    // here must follow.
    EXPECT_EQ(cars, 324);
    EXPECT_EQ(through, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levels::all()),
                         [](const testing::TestParamInfo<const LevelTable*>& param) {
                             // gtest needs these names to be unique, so two tables with the same
                             // level number would clash. Level 7 becomes Level7.
                             return "Level" + std::to_string(param.param->level);
                         });

}  // namespace
