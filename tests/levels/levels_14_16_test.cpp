#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Level;
using testing_support::Then;

// Every locked form sent off out of turn: its sounds, and the parked car it
// crashes into (its blocker) or, with that car taken away, its leave-room
// outcome. Inert locked forms take no tap at all.
TEST(Levels14To16, LockedCarsSentOffOutOfTurn) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 14: the horizontal cars hold the list; G, OB and B are named by it.
        {"OR out of turn into G", 14, {}, "obj_OR_locked14_L", {"car"}, Then::Crash, "L14_car_G"},
        {"OR out of turn with G taken away", 14, {.cleared = {"L14_car_G"}}, "obj_OR_locked14_L", {"car"},
         Then::Delayed},
        {"W out of turn into OB", 14, {}, "obj_W_locked14_R", {"car"}, Then::Crash, "obj_OB_locked14_D"},
        {"W out of turn with OB taken away", 14, {.cleared = {"obj_OB_locked14_D"}}, "obj_W_locked14_R", {"car"},
         Then::Delayed},
        {"pink out of turn into B", 14, {}, "obj_Pin_locked14_L", {"horn car"}, Then::Crash, "obj_B_locked14_D"},
        {"pink out of turn with B taken away", 14, {.cleared = {"obj_B_locked14_D"}}, "obj_Pin_locked14_L",
         {"horn car"}, Then::Immediate},
        {"y out of turn into OB", 14, {}, "obj_car_y_locked14_R", {"horn car"}, Then::Crash, "obj_OB_locked14_D"},
        // ... passing over W's locked form, which it does not list.
        {"y out of turn with OB taken away", 14, {.cleared = {"obj_OB_locked14_D"}}, "obj_car_y_locked14_R",
         {"horn car"}, Then::Immediate, "", "obj_W_locked14_R"},
        {"OB's locked form is inert", 14, {}, "obj_OB_locked14_D", {""}, Then::Ignores},
        {"B's locked form is inert", 14, {}, "obj_B_locked14_D", {""}, Then::Ignores},

        // Level 15: the vertical cars hold the list, the first car from the moment it parks.
        {"pink out of turn into red", 15, {}, "obj_Pin_locked15_R", {"horn car"}, Then::Crash, "L15_car_red"},
        {"pink out of turn with red taken away", 15, {.cleared = {"L15_car_red"}}, "obj_Pin_locked15_R",
         {"horn car"}, Then::Delayed},
        {"B out of turn into y", 15, {}, "obj_B_locked15_L", {"car"}, Then::Crash, "obj_car_y_locked15_T"},
        {"B out of turn with y taken away", 15, {.cleared = {"obj_car_y_locked15_T"}}, "obj_B_locked15_L", {"car"},
         Then::Delayed},
        // y drives up over red, which neither lists.
        {"y out of turn meets nobody", 15, {}, "obj_car_y_locked15_T", {"car"}, Then::Delayed, "", "L15_car_red"},
        {"OB out of turn into W", 15, {}, "obj_OB_locked15_D", {"car"}, Then::Crash, "obj_W_locked15_R"},
        {"OB out of turn with W taken away", 15, {.cleared = {"obj_W_locked15_R"}}, "obj_OB_locked15_D", {"car"},
         Then::Delayed},
        {"G out of turn into OR", 15, {}, "obj_G_locked15_D", {"car"}, Then::Crash, "obj_OR_locked15_L"},
        {"G out of turn with OR taken away, into B", 15, {.cleared = {"obj_OR_locked15_L"}}, "obj_G_locked15_D",
         {"car"}, Then::Crash, "obj_B_locked15_L"},
        {"G out of turn with OR and B taken away", 15, {.cleared = {"obj_OR_locked15_L", "obj_B_locked15_L"}},
         "obj_G_locked15_D", {"car"}, Then::Immediate},
        {"W's locked form is inert", 15, {}, "obj_W_locked15_R", {""}, Then::Ignores},
        {"OR's locked form is inert", 15, {}, "obj_OR_locked15_L", {""}, Then::Ignores},

        // Level 16: the horizontal cars hold the list; the vertical cars hold none.
        {"OB out of turn into OR", 16, {}, "obj_OB_locked16_R", {"car"}, Then::Crash, "obj_OR_locked16_D"},
        {"OB out of turn with OR taken away", 16, {.cleared = {"obj_OR_locked16_D"}}, "obj_OB_locked16_R", {"car"},
         Then::Delayed},
        {"W out of turn into G", 16, {}, "obj_W_locked16_L", {"horn car"}, Then::Crash, "L16_car_G"},
        {"W out of turn with G taken away", 16, {.cleared = {"L16_car_G"}}, "obj_W_locked16_L", {"horn car"},
         Then::Delayed},
        {"pink out of turn into B", 16, {}, "obj_Pin_locked16_L", {"car"}, Then::Crash, "obj_B_locked16_T"},
        {"pink out of turn with B taken away", 16, {.cleared = {"obj_B_locked16_T"}}, "obj_Pin_locked16_L", {"car"},
         Then::Delayed},
        {"red out of turn into y", 16, {}, "obj_red_locked16_L", {"car"}, Then::Crash, "obj_car_y_locked16_D"},
        // ... then over W's locked form, which it does not list, into the first car.
        {"red out of turn with y taken away, into G", 16, {.cleared = {"obj_car_y_locked16_D"}}, "obj_red_locked16_L",
         {"car"}, Then::Crash, "L16_car_G", "obj_W_locked16_L"},
        {"red out of turn with y and G taken away", 16, {.cleared = {"obj_car_y_locked16_D", "L16_car_G"}},
         "obj_red_locked16_L", {"car"}, Then::Immediate, "", "obj_W_locked16_L"},
        {"OR's locked form is inert", 16, {}, "obj_OR_locked16_D", {""}, Then::Ignores},
        {"B's locked form is inert", 16, {}, "obj_B_locked16_T", {""}, Then::Ignores},
        {"y's locked form is inert", 16, {}, "obj_car_y_locked16_D", {""}, Then::Ignores},
    };
    // clang-format on
    testing_support::play(cases);
}

// Plays the level in chain order, each car tapped as soon as it is free, and
// checks each free form's drive off, its puff going 10 steps later, and the
// clear 20 steps after the final car has left.
TEST(Levels14To16, FreeFormsInChainOrder) {
    // clang-format off
    const std::vector<Case> cases{
        {"in chain order: G OR OB W B pink y", 14, {}, kEveryCar,
         {"car", "car obj_smoke02", "horn car", "car obj_smoke", "car", "horn car obj_smoke02", "horn car"},
         Then::Clears},
        {"in chain order: red y pink B W OB OR G", 15, {}, kEveryCar,
         {"horn car", "car", "horn car obj_smoke", "car", "horn car obj_smoke", "car", "horn car obj_smoke02", "car"},
         Then::Clears},
        // The final car's puff and its clear run on separate timers.
        {"in chain order: G OR OB W B pink y red", 16, {}, kEveryCar,
         {"horn car", "car", "car obj_smoke", "horn car obj_smoke02", "horn car", "car", "horn car", "car obj_smoke02"},
         Then::Clears},
    };
    // clang-format on
    testing_support::play(cases);
}

TEST(Levels14To16, Level15sFirstTwoCarsParkInTheSameStep) {
    Level w(15);
    w.settle();
    const std::string parked = std::to_string(w.roomStart + 7) + " create ";
    EXPECT_EQ(w.count(parked + "L15_car_red 416 224"), 1);
    EXPECT_EQ(w.count(parked + "obj_car_y_locked15_T 416 288"), 1);
    // y parks locked behind red, even though both arrivals end together.
    EXPECT_NE(w.rt.firstLive("obj_car_y_locked15_T"), nullptr);
    EXPECT_EQ(w.rt.firstLive("L15_car_y"), nullptr);
}

}  // namespace
