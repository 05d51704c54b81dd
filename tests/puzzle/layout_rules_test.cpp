// The layout rules, each held to what the runtime shows: ways, leaving, pop-ins,
// arrivals, out-of-turn taps, timing and puffs, and the rules' own messages.

#include "puzzle/layout_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "levels/levels.h"
#include "levels/table_terms.h"
#include "support/fixture_tables.h"
#include "support/level_play.h"
#include "support/world.h"

namespace {

using namespace levels;
using puzzle::Cell;
using puzzle::Layout;

using testing_support::fixtureCar;
using testing_support::fixtureTable;

TEST(LayoutRules, AWayIsTheCarsLaneOnItsExitSide) {
    struct Case {
        puzzle::Exit exit;
        Cell at;
        puzzle::Exit otherExit;
        Cell other;
        bool onWay;
    };
    const Case cases[] = {
        {R, {2, 3}, R, {5, 3}, true},  {R, {2, 3}, U, {12, 3}, true}, {R, {2, 3}, R, {1, 3}, false},
        {R, {2, 3}, U, {5, 4}, false}, {L, {5, 3}, D, {0, 3}, true},  {L, {5, 3}, L, {6, 3}, false},
        {U, {4, 5}, L, {4, 0}, true},  {U, {4, 5}, U, {4, 6}, false}, {U, {4, 5}, R, {3, 2}, false},
        {D, {4, 5}, R, {4, 7}, true},  {D, {4, 5}, D, {4, 4}, false}, {D, {4, 5}, U, {5, 6}, false},
    };
    for (const Case& c : cases) {
        const CarRow a = fixtureCar("a", c.exit, 9), b = fixtureCar("b", c.otherExit, 9);
        EXPECT_EQ(puzzle::onWay(a, c.at, b, c.other), c.onWay)
            << "car at (" << c.at.col << ", " << c.at.row << "), other at (" << c.other.col << ", "
            << c.other.row << ")";
    }
}

// The runtime's own leaving: a form driven off at 7 pixels per step from its
// parked place gets its leaving event after as many steps as the rule says.
// The cells of a way are the cells in which a parked car, of either axis,
// stands on it: from every cell, for every exit.
TEST(LayoutRules, AWaysCellsAreWhereAParkedCarStandsOnIt) {
    for (const puzzle::Exit exit : {L, R, U, D})
        for (int c = 0; c < puzzle::kGridCols * puzzle::kGridRows; ++c) {
            const Cell at{c % puzzle::kGridCols, c / puzzle::kGridCols};
            const std::vector<Cell> way = puzzle::wayCells(exit, at);
            for (int d = 0; d < puzzle::kGridCols * puzzle::kGridRows; ++d) {
                const Cell other{d % puzzle::kGridCols, d / puzzle::kGridCols};
                const bool listed = std::any_of(way.begin(), way.end(), [&](Cell w) {
                    return w.col == other.col && w.row == other.row;
                });
                for (const puzzle::Exit otherExit : {R, U})
                    ASSERT_EQ(listed, d != c && puzzle::onWay(fixtureCar("a", exit, 9), at,
                                                              fixtureCar("b", otherExit, 9), other))
                        << "from (" << at.col << ", " << at.row << ") to (" << other.col << ", "
                        << other.row << ")";
            }
            // Nearest first.
            for (std::size_t k = 1; k < way.size(); ++k)
                EXPECT_LT(std::abs(way[k - 1].col - at.col) + std::abs(way[k - 1].row - at.row),
                          std::abs(way[k].col - at.col) + std::abs(way[k].row - at.row));
        }
}

TEST(LayoutRules, StepsToLeaveAreTheRuntimesLeavingStep) {
    for (const puzzle::Exit exit : {L, R, U, D})
        for (const Cell cell : {Cell{0, 0}, Cell{1, 1}, Cell{6, 3}, Cell{11, 6}, Cell{12, 7}}) {
            const CarRow c = fixtureCar("a", exit, 9);
            testing_support::World w;
            int leftIn = -1;
            w.rt.defineObject({.name = "driving",
                               .box = puzzle::carBox(exit),
                               .leave = [&](engine::Runtime& r, engine::Instance&) {
                                   leftIn = static_cast<int>(r.stepNumber());
                               }});
            w.rt.addRoom({.name = "lot"});
            w.rt.start();
            const puzzle::Spot s = puzzle::spotOf(c, cell);
            const std::int64_t tapped = w.rt.stepNumber() + 1;
            w.rt.create("driving", s.parkedX, s.parkedY)->setMotion(puzzle::direction(exit), 7);
            for (int i = 0; i < 200 && leftIn < 0; ++i) w.rt.step();
            EXPECT_EQ(leftIn - tapped + 1, puzzle::stepsToLeave(c, cell))
                << "exit " << static_cast<int>(exit) << " from (" << cell.col << ", " << cell.row
                << ")";
        }
}

// Every arrival form of every level: the runtime marks it in the room at its
// creation exactly when the rule says it pops in.
TEST(LayoutRules, PopInsAreTheArrivalsTheRuntimeFindsInTheRoom) {
    int popIns = 0, outside = 0;
    for (const LevelTable* t : levels::all()) {
        testing_support::LevelWorld w(*t);
        const Layout cells = puzzle::parseLayout(*t).cells;
        for (std::size_t i = 0; i < t->cars.size(); ++i) {
            const engine::Instance* arriving = w.rt.firstLive(t->cars[i].arrival);
            ASSERT_NE(arriving, nullptr) << t->cars[i].arrival;
            EXPECT_EQ(arriving->inRoom, puzzle::popsIn(t->cars[i], cells[i]))
                << "level " << t->level << ", car " << i + 1;
            (arriving->inRoom ? popIns : outside) += 1;
        }
    }
    EXPECT_GT(popIns, 0);
    EXPECT_GT(outside, 0);
}

// What the runtime shows while the cars arrive, step by step until every one
// has parked: which arrival forms cover a pixel of which parked form, and
// which pass under the pause button (a fixture's room has none: there, where
// the play room has it).
struct Arriving {
    std::vector<std::pair<std::size_t, std::size_t>> sweeps;
    int underPause = 0;
    std::vector<std::pair<std::size_t, std::size_t>> overlaps;  // two arrival forms meeting
};
Arriving watchArrivals(const LevelTable& t) {
    testing_support::LevelWorld w(t);
    const engine::Instance* button = w.rt.firstLive("obj_pause");
    const engine::Rect pause = button ? button->box() : puzzle::kPauseButtonBox;
    std::set<std::pair<std::size_t, std::size_t>> sweeps;
    std::set<std::size_t> underPause;
    std::set<std::pair<std::size_t, std::size_t>> overlaps;
    for (;;) {
        for (std::size_t a = 0; a < t.cars.size(); ++a) {
            const engine::Instance* arriving = w.rt.firstLive(t.cars[a].arrival);
            if (!arriving) continue;
            if (arriving->box().overlaps(pause)) underPause.insert(a);
            for (std::size_t b = a + 1; b < t.cars.size(); ++b) {
                const engine::Instance* other = w.rt.firstLive(t.cars[b].arrival);
                if (other && arriving->box().overlaps(other->box())) overlaps.emplace(a, b);
            }
            for (std::size_t b = 0; b < t.cars.size(); ++b) {
                const engine::Instance* parked = w.rt.firstLive(puzzle::parkedForm(t, b));
                if (b != a && parked && arriving->box().overlaps(parked->box()))
                    sweeps.emplace(a, b);
            }
        }
        if (w.rt.stepNumber() >= w.arrivalsEnd()) break;
        w.rt.step();
    }
    return {{sweeps.begin(), sweeps.end()},
            static_cast<int>(underPause.size()),
            {overlaps.begin(), overlaps.end()}};
}

// Every level as it stands, and two cars in a lane where the step or the
// pixel decides: the runtime sees an arrival sweep exactly when the rule
// says, and an arrival under the pause button too.
TEST(LayoutRules, ArrivalSweepsAreTheOverlapsTheRuntimeShows) {
    // Every level, as laid out now; the fixtures below show the sweeps and the
    // pause button met and just missed.
    for (const LevelTable* t : levels::all()) {
        const Layout cells = puzzle::parseLayout(*t).cells;
        const Arriving seen = watchArrivals(*t);
        EXPECT_EQ(puzzle::arrivalSweeps(*t, cells), seen.sweeps) << "level " << t->level;
        EXPECT_EQ(puzzle::arrivalsUnderPauseButton(*t, cells), seen.underPause)
            << "level " << t->level;
        EXPECT_EQ(puzzle::arrivalOverlaps(*t, cells), seen.overlaps) << "level " << t->level;
    }

    struct Case {
        const char* what;
        puzzle::Exit exit;  // of the second car, arriving into (3, 4)
        int steps;
        puzzle::Exit parkedExit;  // of the first car, parked by then
        Cell parkedAt;
        int parkedSteps;
        bool sweeps;
    };
    const Case cases[] = {
        {"one step behind", R, 20, R, {2, 4}, 19, true},
        {"parked in the same step", R, 20, R, {2, 4}, 20, false},
        {"parked one step later", R, 20, R, {2, 4}, 21, false},
        {"a narrow car reached", R, 20, U, {2, 4}, 16, true},
        {"a narrow car just missed", R, 20, U, {2, 4}, 17, false},
        {"two cells back", R, 30, R, {1, 4}, 17, true},
        {"two cells back, missed", R, 30, R, {1, 4}, 18, false},
        {"ahead of it", R, 30, R, {4, 4}, 5, false},
        {"down a column", D, 10, L, {3, 3}, 6, true},
        {"down a column, missed", D, 10, L, {3, 3}, 7, false},
        {"up a column", U, 10, U, {3, 5}, 5, true},
        {"in the next row", R, 30, R, {2, 5}, 5, false},
    };
    for (const Case& c : cases) {
        const LevelTable t =
            fixtureTable({fixtureCar("red", c.parkedExit, c.parkedSteps, none), fixtureCar("y", c.exit, c.steps)},
                    {c.parkedAt, {3, 4}});
        const Layout cells = puzzle::parseLayout(t).cells;
        const std::vector<std::pair<std::size_t, std::size_t>> expected =
            c.sweeps ? std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}}
                     : std::vector<std::pair<std::size_t, std::size_t>>{};
        EXPECT_EQ(puzzle::arrivalSweeps(t, cells), expected) << c.what;
        EXPECT_EQ(watchArrivals(t).sweeps, expected) << c.what;
    }

    struct PauseCase {
        puzzle::Exit exit;
        Cell at;
        int steps;
        bool under;
    };
    const PauseCase pauseCases[] = {
        {R, {2, 0}, 20, true}, {R, {3, 0}, 5, false}, {R, {2, 1}, 20, false},
        {D, {1, 1}, 8, true},  {D, {1, 2}, 8, false}, {U, {1, 0}, 6, true},
    };
    for (const PauseCase& c : pauseCases) {
        const LevelTable t = fixtureTable({fixtureCar("red", c.exit, c.steps, none)}, {c.at});
        const bool rule = puzzle::arrivesUnderPauseButton(t.cars[0], c.at);
        EXPECT_EQ(rule, c.under) << "(" << c.at.col << ", " << c.at.row << ")";
        EXPECT_EQ(watchArrivals(t).underPause, c.under ? 1 : 0)
            << "(" << c.at.col << ", " << c.at.row << ")";
    }
}

// Two arrivals crossing: a car coming down column 2 into (2, 5) while
// another rolls right along row 4 into (3, 4), whose arrival covers (2, 4).
TEST(LayoutRules, ArrivalsMeetWhenTheRuntimeShowsThemOverlapping) {
    struct Case {
        int steps;  // of the car coming down
        bool meet;
    };
    const Case cases[] = {{10, true}, {4, true}, {3, false}};
    for (const Case& c : cases) {
        const LevelTable t =
            fixtureTable({fixtureCar("red", R, 20, none), fixtureCar("y", D, c.steps)}, {{3, 4}, {2, 5}});
        const std::vector<std::pair<std::size_t, std::size_t>> expected =
            c.meet ? std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}}
                   : std::vector<std::pair<std::size_t, std::size_t>>{};
        EXPECT_EQ(puzzle::arrivalOverlaps(t, puzzle::parseLayout(t).cells), expected) << c.steps;
        EXPECT_EQ(watchArrivals(t).overlaps, expected) << c.steps;
    }
}

// What the runtime shows of a car tapped out of turn at a release: the
// cars before the free one sent off in turn, each once it stands free, and
// the free car left standing; then the tap, and every parked car the moving
// car's box meets, in the order it meets them, until the fail screen comes
// or the car has left the room.
puzzle::OutOfTurnTap watchOutOfTurn(const LevelTable& t, std::size_t release, std::size_t car) {
    puzzle::OutOfTurnTap seen{.release = release, .car = car};
    testing_support::LevelWorld w(t);
    const auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) w.rt.step();
        return done();
    };
    while (w.rt.stepNumber() < w.arrivalsEnd()) w.rt.step();
    for (std::size_t i = 0; i < release; ++i) {
        const std::string& free = t.cars[i].free;
        EXPECT_TRUE(stepUntil([&] { return w.standsFree(free); })) << free << "\n" << w.picture();
        w.tapAndStep(free);
        EXPECT_TRUE(stepUntil([&] { return w.rt.firstLive(free) == nullptr; })) << free;
    }
    const std::string& free = t.cars[release].free;
    EXPECT_TRUE(stepUntil([&] { return w.standsFree(free); })) << free << "\n" << w.picture();
    std::vector<std::pair<std::size_t, const engine::Instance*>> parked;
    for (std::size_t i = release; i < t.cars.size(); ++i)
        if (i != car) parked.emplace_back(i, w.rt.firstLive(puzzle::formAt(t, release, i)));
    const engine::Instance* moving = w.rt.firstLive(t.cars[car].locked);
    if (!moving) {
        ADD_FAILURE() << "no parked " << t.cars[car].locked << "\n" << w.picture();
        return seen;
    }
    w.tap(t.cars[car].locked);
    const std::string room = w.rt.room().name;
    std::vector<std::size_t> met;
    for (int i = 0; i < 1000; ++i) {
        w.rt.step();
        if (w.rt.room().name != room || !moving->inRoom) break;  // it has left
        for (const auto& [index, form] : parked)
            if (form && form->box().overlaps(moving->box()) &&
                std::find(met.begin(), met.end(), index) == met.end())
                met.push_back(index);
        if (w.failed()) {
            if (met.empty()) {
                ADD_FAILURE() << "a crash with no parked car\n" << w.picture();
                return seen;
            }
            seen.crashesInto = static_cast<int>(met.back());
            met.pop_back();
            break;
        }
    }
    seen.passesOver = met;
    return seen;
}

std::string said(const LevelTable& t, const puzzle::OutOfTurnTap& tap) {
    std::string out = "level " + std::to_string(t.level) + ", release " +
                      std::to_string(tap.release + 1) + ", car " + std::to_string(tap.car + 1) +
                      " (" + t.cars[tap.car].colour + "): ";
    for (std::size_t i : tap.passesOver) out += "over " + t.cars[i].colour + ", ";
    out += tap.crashesInto < 0 ? "leaves" : "into " + t.cars[tap.crashesInto].colour;
    return out;
}

// Every out-of-turn tap of every level: the rule names the car it crashes
// with, or its leaving, and every car it drives over first, as the runtime
// shows them.
class OutOfTurnTaps : public testing::TestWithParam<const LevelTable*> {};

TEST_P(OutOfTurnTaps, AreWhatTheRuntimeShows) {
    const LevelTable& t = *GetParam();
    const Layout cells = puzzle::parseLayout(t).cells;
    for (const puzzle::OutOfTurnTap& rule : puzzle::outOfTurnTaps(t, cells))
        EXPECT_EQ(said(t, rule), said(t, watchOutOfTurn(t, rule.release, rule.car)));
}

// Where the levels show none, fixtures show a car driving over another
// before its crash, a parked holder catching a car without a list, and a car
// that crashes with another's locked form but drives over its free form.
TEST(OutOfTurnTapsOfFixtures, AreWhatTheRuntimeShows) {
    // red first, going up; W and y wait beside it in row 4.
    const Layout lane{{3, 4}, {5, 4}, {7, 4}};
    const auto withLists = [&](std::vector<puzzle::CrashList> lists) {
        LevelTable t = fixtureTable({fixtureCar("red", U, 9, none), fixtureCar("W", U, 9), fixtureCar("y", L, 9)}, lane);
        t.crashLists = std::move(lists);
        return t;
    };
    struct Case {
        const char* what;
        LevelTable table;
        std::vector<std::string> taps;  // as said(), release by release, car by car
    };
    const Case cases[] = {
        {"y over W into red, which it lists",
         withLists({{{"T_red"}, {"obj_y_lockedT"}}}),
         {"level 0, release 1, car 2 (W): leaves",
          "level 0, release 1, car 3 (y): over W, into red",
          "level 0, release 2, car 3 (y): over W, leaves"}},
        {"red, parked, catches y, which lists nothing",
         withLists({{{"obj_y_lockedT"}, {"T_red"}}}),
         {"level 0, release 1, car 2 (W): leaves",
          "level 0, release 1, car 3 (y): over W, into red",
          "level 0, release 2, car 3 (y): over W, leaves"}},
        {"y into W's locked form, over its free form",
         withLists({{{"obj_W_lockedT"}, {"obj_y_lockedT"}}}),
         {"level 0, release 1, car 2 (W): leaves", "level 0, release 1, car 3 (y): into W",
          "level 0, release 2, car 3 (y): over W, leaves"}},
    };
    for (const Case& c : cases) {
        const Layout cells = puzzle::parseLayout(c.table).cells;
        std::vector<std::string> rule, seen;
        for (const puzzle::OutOfTurnTap& tap : puzzle::outOfTurnTaps(c.table, cells)) {
            rule.push_back(said(c.table, tap));
            seen.push_back(said(c.table, watchOutOfTurn(c.table, tap.release, tap.car)));
        }
        EXPECT_EQ(rule, c.taps) << c.what;
        EXPECT_EQ(seen, c.taps) << c.what;
    }
}

// A car's out-of-turn taps judged at once, as the layout search judges them,
// agree with the taps one by one: on every level and on random layouts of
// the levels' cars with no drive-through in turn.
TEST(OutOfTurnTaps, OfOneCarAtOnceAreTheTapsOneByOne) {
    unsigned seed = 7;
    const auto next = [&seed](unsigned m) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % m);
    };
    int layouts = 0, driveThroughs = 0;
    for (const LevelTable* t : levels::all()) {
        const puzzle::CrashPairs pairs = puzzle::crashPairs(*t);
        std::vector<Layout> tried{puzzle::parseLayout(*t).cells};
        for (int k = 0; k < 200; ++k) {
            Layout cells;
            for (std::size_t i = 0; i < t->cars.size(); ++i)
                cells.push_back({next(puzzle::kGridCols), next(puzzle::kGridRows)});
            if (puzzle::drivingThrough(*t, cells).empty()) tried.push_back(cells);
        }
        for (const Layout& cells : tried) {
            ++layouts;
            const std::vector<puzzle::OutOfTurnTap> taps = puzzle::outOfTurnTaps(*t, cells);
            for (std::size_t j = 1; j < t->cars.size(); ++j) {
                // The earlier cars on its way, nearest first.
                std::vector<int> onWay;
                std::vector<std::pair<int, int>> byGap;
                for (std::size_t i = 0; i < j; ++i)
                    if (puzzle::onWay(t->cars[j], cells[j], t->cars[i], cells[i])) {
                        const engine::Rect a = puzzle::parkedBox(t->cars[j], cells[j]);
                        const engine::Rect b = puzzle::parkedBox(t->cars[i], cells[i]);
                        byGap.emplace_back(std::abs(a.centreX() - b.centreX()) +
                                               std::abs(a.centreY() - b.centreY()),
                                           static_cast<int>(i));
                    }
                std::sort(byGap.begin(), byGap.end());
                for (const auto& [gap, i] : byGap) onWay.push_back(i);
                const puzzle::CarOutOfTurn atOnce = puzzle::outOfTurnOfCar(*t, pairs, j, onWay);
                bool shows = true;
                std::set<int> into;
                for (const puzzle::OutOfTurnTap& tap : taps) {
                    if (tap.car != j) continue;
                    shows = shows && tap.passesOver.empty();
                    if (tap.crashesInto >= 0) into.insert(tap.crashesInto);
                }
                driveThroughs += !shows;
                EXPECT_EQ(atOnce.showsItsCrashes, shows)
                    << "level " << t->level << ", car " << j + 1 << "\n"
                    << testing::PrintToString(puzzle::picture(cells));
                if (shows) {
                    EXPECT_EQ(atOnce.contacts, static_cast<int>(into.size()))
                        << "level " << t->level << ", car " << j + 1;
                }
            }
        }
    }
    EXPECT_GT(layouts, 1000);
    EXPECT_GT(driveThroughs, 100);
}

INSTANTIATE_TEST_SUITE_P(Levels, OutOfTurnTaps, testing::ValuesIn(levels::all()),
                         [](const testing::TestParamInfo<const LevelTable*>& param) {
                             return "Level" + std::to_string(param.param->level);
                         });

TEST(LayoutRules, ThePauseButtonIsWhereThePlayRoomHasIt) {
    testing_support::LevelWorld w(*levels::find(1));
    const engine::Instance* pause = w.rt.firstLive("obj_pause");
    ASSERT_NE(pause, nullptr);
    const engine::Rect b = pause->box();
    const engine::Rect rule = puzzle::kPauseButtonBox;
    EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom),
              std::tie(rule.left, rule.top, rule.right, rule.bottom));

    struct Case {
        puzzle::Exit exit;
        Cell at;
        bool crosses;
    };
    const Case cases[] = {
        {R, {0, 0}, true},  {R, {1, 0}, true},  {R, {2, 0}, false}, {L, {12, 0}, true},
        {L, {5, 1}, false}, {U, {0, 7}, true},  {U, {1, 4}, true},  {U, {2, 7}, false},
        {D, {1, 0}, true},  {D, {0, 1}, false}, {D, {2, 0}, false}, {R, {0, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle::crossesPauseButton(fixtureCar("a", c.exit, 9), c.at), c.crosses)
            << "(" << c.at.col << ", " << c.at.row << ")";
}

// Three cars leaving up from the top row, 10 steps each: played fast, the
// first parks after 6 steps and has left in step 16, the second then in
// step 26. A later car whose arrival ends in that very step is still
// released; one step later it never is. The rule and the checker's fast play
// say the same.
TEST(LayoutRules, FastPlayLosesAReleaseExactlyWhenTheRuleSays) {
    struct Case {
        int secondSteps;
        int thirdSteps;
        int lost;  // the car whose release is lost; -1: none
    };
    const Case cases[] = {{16, 26, -1}, {17, 26, 1}, {7, 27, 2}, {7, 26, -1}};
    for (const Case& c : cases) {
        const LevelTable t = fixtureTable(
            {fixtureCar("red", U, 6, none), fixtureCar("y", U, c.secondSteps), fixtureCar("pink", U, c.thirdSteps)},
            {{3, 0}, {5, 0}, {7, 0}});
        const puzzle::FastPlay rule = puzzle::fastPlay(t, puzzle::parseLayout(t).cells);
        EXPECT_EQ(rule.lostRelease, c.lost) << c.secondSteps << ", " << c.thirdSteps;
        EXPECT_EQ(rule.leftIn, (std::vector<int>{16, 26, 36}));
        const testing_support::Outcome fast = testing_support::playInOrder(t, true);
        EXPECT_EQ(fast.ok, c.lost < 0) << fast.problem;
        if (c.lost >= 0) {
            EXPECT_NE(fast.problem.find("never released"), std::string::npos) << fast.problem;
        }
    }
}

// A puff stays its 10 steps only behind a car still in the room then: one
// cell from its edge a car needs 10 steps to leave and its puff goes with it
// a step early; two cells out it needs 19.
TEST(LayoutRules, APuffLastsItsStepsOnlyBehindACarThatStaysLongEnough) {
    for (const int col : {12, 11}) {
        const LevelTable t =
            fixtureTable({fixtureCar("red", R, 9, none, "obj_smoke"), fixtureCar("y", U, 7)}, {{col, 4}, {3, 4}});
        const Cell red = puzzle::parseLayout(t).cells[0];
        EXPECT_EQ(puzzle::leavesItsPuff(t.cars[0], red), col == 12);
        testing_support::LevelWorld w(t);
        while (!w.standsFree("T_red")) w.rt.step();
        w.tapAndStep("T_red");
        const std::int64_t tapped = w.rt.stepNumber();
        ASSERT_EQ(w.liveCount("obj_smoke"), 1);
        for (int i = 0; i < 40 && w.liveCount("obj_smoke") > 0; ++i) w.rt.step();
        EXPECT_EQ(w.rt.stepNumber() - tapped == puzzle::kPuffSteps, col == 11)
            << "from column " << col << ", the puff went after " << w.rt.stepNumber() - tapped
            << " steps";
    }
    EXPECT_FALSE(puzzle::leavesItsPuff(fixtureCar("y", R, 9), {12, 4}));
}

TEST(LayoutRules, ReleasesAreFairWhenActiveCarsAreBlockedAndReadableWhenAllAre) {
    struct Case {
        const char* what;
        Layout cells;
        std::vector<bool> fair;
        std::vector<bool> readable;
        std::vector<std::size_t> drivingThrough;
    };
    // Red leaves right, y (active) up, pink (inert) left.
    const Case cases[] = {
        {"each car waits behind the one before it",
         {{5, 3}, {5, 5}, {8, 5}},
         {true, true, true},
         {true, true, true},
         {}},
        {"the inert car stands clear",
         {{5, 3}, {5, 5}, {8, 6}},
         {true, true, true},
         {false, false, true},
         {}},
        {"the active car stands clear",
         {{5, 3}, {6, 5}, {9, 5}},
         {false, true, true},
         {false, true, true},
         {}},
        {"red drives through y",
         {{5, 3}, {9, 3}, {11, 3}},
         {false, true, true},
         {false, true, true},
         {0}},
    };
    for (const Case& c : cases) {
        const LevelTable t =
            fixtureTable({fixtureCar("red", R, 9, none), fixtureCar("y", U, 7), fixtureCar("pink", L, 9, inert)}, c.cells);
        const puzzle::Releases r = puzzle::releases(t, c.cells);
        EXPECT_EQ(r.fair, c.fair) << c.what;
        EXPECT_EQ(r.readable, c.readable) << c.what;
        EXPECT_EQ(r.fairCount, std::count(c.fair.begin(), c.fair.end(), true)) << c.what;
        EXPECT_EQ(puzzle::drivingThrough(t, c.cells), c.drivingThrough) << c.what;
    }
}

TEST(LayoutRules, BrokenRulesNameTheCar) {
    struct Case {
        const char* what;
        Layout cells;
        int firstSteps;
        std::string broken;  // empty: none
    };
    const Case cases[] = {
        {"a good layout", {{5, 3}, {6, 5}}, 9, ""},
        {"over a car out of turn",
         {{5, 3}, {5, 5}},
         9,
         "car 2 (y), tapped out of turn at release 1, drives over car 1 (red)"},
        {"outside the room", {{13, 3}, {5, 5}}, 9, "car 1 (red) parks outside the room"},
        {"one cell for two", {{5, 5}, {5, 5}}, 9, "car 2 (y) parks in the cell of car 1 (red)"},
        {"over the pause button", {{1, 0}, {5, 5}}, 9, "car 1 (red) drives over the pause button"},
        {"gone before its puff",
         {{12, 3}, {12, 5}},
         9,
         "car 1 (red) leaves the room in 10 steps, before its puff has gone"},
        {"through a later car", {{5, 5}, {8, 5}}, 9, "car 1 (red) drives through car 2 (y)"},
        {"gone before the next car parks",
         {{11, 3}, {11, 5}},
         7,
         "car 1 (red), played fast, has left in step 26 before car 2 (y) has parked in step 37"},
    };
    for (const Case& c : cases) {
        const LevelTable t =
            fixtureTable({fixtureCar("red", R, c.firstSteps, none, c.firstSteps == 9 ? "obj_smoke" : ""),
                     fixtureCar("y", U, c.firstSteps == 9 ? 7 : 37)},
                    c.cells);
        const std::vector<std::string> broken = puzzle::brokenRules(t, c.cells);
        if (c.broken.empty()) {
            EXPECT_EQ(broken, std::vector<std::string>{}) << c.what;
        } else {
            EXPECT_NE(std::find(broken.begin(), broken.end(), c.broken), broken.end())
                << c.what << ": " << testing::PrintToString(broken);
        }
    }
    // A drive-through may be let pass, and nothing else then is broken.
    const Layout through{{5, 5}, {8, 5}};
    const LevelTable t = fixtureTable({fixtureCar("red", R, 9, none), fixtureCar("y", U, 7)}, through);
    EXPECT_EQ(puzzle::brokenRules(t, through, true), std::vector<std::string>{});
}

TEST(LayoutRules, APictureIsTheLevelFilesLayout) {
    for (const LevelTable* t : levels::all())
        EXPECT_EQ(puzzle::picture(puzzle::parseLayout(*t).cells), t->layout)
            << "level " << t->level;
}

}  // namespace
