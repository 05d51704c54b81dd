#include <gtest/gtest.h>

#include <string>

#include "levels/levels.h"
#include "puzzle/cars.h"
#include "shell/shell.h"
#include "support/game_world.h"

namespace {

// An arrival form that shares a pixel with the room when it is created (a
// pop-in) tells the painters it fades in over its whole arrival, counted by
// its arrival timer; one that starts wholly outside tells nothing. Checked
// on the instances the play rooms really create.
TEST(ArrivalFade, EveryPopInAndOnlyAPopInFadesInOverItsArrival) {
    testing_support::GameWorld w;
    const engine::Rect room{0, 0, shell::kRoomWidth, shell::kRoomHeight};
    int popIns = 0, outside = 0;
    for (const puzzle::LevelTable* t : levels::all()) {
        w.rt.gotoRoom(shell::playRoomName(t->level));
        for (const puzzle::CarRow& car : t->cars) {
            const engine::Instance* arrival = w.rt.firstLive(car.arrival);
            ASSERT_NE(arrival, nullptr) << car.arrival;
            const auto& look = arrival->object->look;
            const bool inside = arrival->box().overlaps(room);
            (inside ? popIns : outside) += 1;
            if (!inside) {
                EXPECT_EQ(look.count("fade_in_steps"), 0u) << car.arrival;
                continue;
            }
            ASSERT_EQ(look.count("fade_in_steps"), 1u) << car.arrival;
            EXPECT_EQ(look.at("fade_in_steps"), std::to_string(car.steps)) << car.arrival;
            EXPECT_EQ(look.at("fade_in_timer"), std::to_string(puzzle::kArrivalTimer));
            EXPECT_EQ(arrival->timers[puzzle::kArrivalTimer], car.steps) << car.arrival;
        }
    }
    EXPECT_GT(popIns, 0);
    EXPECT_GT(outside, 0);
}

}  // namespace
