#include <gtest/gtest.h>

#include "levels/table_terms.h"
#include "support/fixture_tables.h"
#include "support/level_play.h"

namespace {

using namespace levels;
using testing_support::outOfTurnFails;
using testing_support::playInOrder;

// Two cars in one lane: the second is listed by the first and parks in its way.
LevelTable laneTable(std::vector<std::string> layout, int firstSteps = 40) {
    LevelTable t{.level = 0,
                 .cars = {testing_support::fixtureCar("red", R, firstSteps, none),
                          testing_support::fixtureCar("y", U, 37)},
                 .layout = std::move(layout)};
    t.crashLists = {{{t.cars[1].locked, t.cars[1].free}, {t.cars[0].free}}};
    return t;
}

TEST(LayoutChecker, ProvesAGoodLayout) {
    const LevelTable t = laneTable({".............", ".............", ".............", "..1..........",
                                    ".............", "......2......", ".............", "............."});
    EXPECT_TRUE(playInOrder(t, true).ok) << playInOrder(t, true).problem;
    EXPECT_TRUE(outOfTurnFails(t, 1).ok);
}

TEST(LayoutChecker, NamesTheStepWhenChainOrderCrashes) {
    // The later car stands in the first car's lane.
    const LevelTable t = laneTable({".............", ".............", ".............", "..1...2......",
                                    ".............", ".............", ".............", "............."});
    const auto r = playInOrder(t, false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.problem.find("failed at step"), std::string::npos) << r.problem;
    EXPECT_NE(r.problem.find("..1...2......"), std::string::npos) << r.problem;  // the picture
}

TEST(LayoutChecker, CatchesAReleaseLostToALateArrival) {
    // The first car parks after 7 steps at the right edge and is gone long
    // before the second car's 37-step arrival ends.
    LevelTable t = laneTable({".............", ".............", ".............", "............1",
                              ".............", "......2......", ".............", "............."}, 7);
    const auto fast = playInOrder(t, true);
    EXPECT_FALSE(fast.ok);
    EXPECT_NE(fast.problem.find("never released"), std::string::npos) << fast.problem;
    EXPECT_TRUE(playInOrder(t, false).ok);
}

}  // namespace
