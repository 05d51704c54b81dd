#include <gtest/gtest.h>

#include <set>

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "support/level_play.h"

namespace {

using puzzle::LevelTable;
using testing_support::LevelWorld;

std::string levelName(const LevelTable& t) { return "level " + std::to_string(t.level); }

// Which objects a form lists, by the level's crash lists.
std::set<std::string> listedBy(const LevelTable& t, const std::string& form) {
    std::set<std::string> out;
    for (const auto& list : t.crashLists)
        if (std::find(list.holders.begin(), list.holders.end(), form) != list.holders.end())
            out.insert(list.members.begin(), list.members.end());
    return out;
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
        const std::string form = i == 0 ? t.cars[i].free : t.cars[i].locked;
        const engine::Instance* car = w.rt.firstLive(form);
        ASSERT_NE(car, nullptr) << levelName(t) << ": " << form << " has not parked\n" << w.picture();
        const engine::Rect b = car->box();
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 832 && b.bottom <= 512)
            << levelName(t) << ": " << form << " parks outside the room\n" << w.picture();
        parked.push_back(car);
    }
    for (const auto* a : parked)
        for (const auto* b : parked) {
            if (a == b || !a->box().overlaps(b->box())) continue;
            EXPECT_FALSE(listedBy(t, a->name()).count(b->name()))
                << levelName(t) << ": " << a->name() << " and " << b->name() << " touch at rest\n" << w.picture();
        }
}

TEST_P(EveryLevel, ThePauseButtonStandsOnNoCarsWay) {
    const LevelTable& t = *GetParam();
    const puzzle::ParsedLayout layout = puzzle::parseLayout(t);
    ASSERT_EQ(layout.error, "");
    const engine::Rect pause{46, 12, 86, 52};
    for (std::size_t i = 0; i < t.cars.size(); ++i) {
        const puzzle::Spot s = puzzle::spotOf(t.cars[i], layout.cells[i]);
        const engine::PictureBox b = puzzle::carBox(t.cars[i].exit);
        engine::Rect way{s.parkedX - b.originX, s.parkedY - b.originY, s.parkedX - b.originX + b.width,
                         s.parkedY - b.originY + b.height};
        switch (t.cars[i].exit) {
            case puzzle::Exit::Left: way.left = -1000; break;
            case puzzle::Exit::Right: way.right = 2000; break;
            case puzzle::Exit::Up: way.top = -1000; break;
            case puzzle::Exit::Down: way.bottom = 2000; break;
        }
        EXPECT_FALSE(way.overlaps(pause)) << levelName(t) << ": car " << i + 1 << " drives over the pause button";
    }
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
    for (std::size_t i = 1; i < t.cars.size(); ++i) {
        if (t.cars[i].kind != puzzle::Kind::Active) continue;
        const auto r = testing_support::outOfTurnFails(t, i);
        EXPECT_TRUE(r.ok) << r.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levels::all()),
                         [](const testing::TestParamInfo<const LevelTable*>& info) {
                             return "Level" + std::to_string(info.param->level);
                         });

}  // namespace
