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
// crashes into or its leave-room outcome, at the releases that show them; a
// car taken off the lot only where no play clears the way. Inert locked forms
// take no tap at all.
TEST(Levels14To16, LockedCarsSentOffOutOfTurn) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 14: the horizontal cars hold the list; G, OB and B are named by it.
        {"OR out of turn meets nobody: a delayed fail", 14, {}, "obj_OR_locked14_L", {"car"}, Then::Delayed},
        {"W out of turn meets nobody: a delayed fail", 14, {}, "obj_W_locked14_R", {"car"}, Then::Delayed},
        {"pink out of turn into OB", 14, {}, "obj_Pin_locked14_L", {"horn car"}, Then::Crash, "obj_OB_locked14_D"},
        {"pink out of turn once OR has gone, into OB's free form", 14, {2}, "obj_Pin_locked14_L", {"horn car"},
         Then::Crash, "L14_car_OB"},
        {"pink out of turn once OB has gone meets nobody: an immediate fail", 14, {3}, "obj_Pin_locked14_L",
         {"horn car"}, Then::Immediate},
        {"y out of turn into the first car", 14, {}, "obj_car_y_locked14_R", {"horn car"}, Then::Crash, "L14_car_G"},
        {"y out of turn once G has gone, into B", 14, {1}, "obj_car_y_locked14_R", {"horn car"}, Then::Crash,
         "obj_B_locked14_D"},
        {"y out of turn once W has gone, into B's free form", 14, {4}, "obj_car_y_locked14_R", {"horn car"},
         Then::Crash, "L14_car_B"},
        {"y out of turn once B has gone meets nobody: an immediate fail", 14, {5}, "obj_car_y_locked14_R",
         {"horn car"}, Then::Immediate},
        {"OB's locked form is inert", 14, {}, "obj_OB_locked14_D", {""}, Then::Ignores},
        {"B's locked form is inert", 14, {}, "obj_B_locked14_D", {""}, Then::Ignores},

        // Level 15: the vertical cars hold the list, the first car from the moment it parks.
        {"B out of turn into the first car", 15, {}, "obj_B_locked15_L", {"car"}, Then::Crash, "L15_car_red"},
        {"B out of turn once red has gone meets nobody: a delayed fail", 15, {1}, "obj_B_locked15_L", {"car"},
         Then::Delayed},
        {"pink out of turn into y", 15, {}, "obj_Pin_locked15_R", {"horn car"}, Then::Crash, "obj_car_y_locked15_T"},
        {"pink out of turn once red has gone, into y's free form", 15, {1}, "obj_Pin_locked15_R", {"horn car"},
         Then::Crash, "L15_car_y"},
        // No play clears pink's way before its turn.
        {"pink out of turn with y taken off the lot meets nobody: a delayed fail", 15,
         {.cleared = {"obj_car_y_locked15_T"}}, "obj_Pin_locked15_R", {"horn car"}, Then::Delayed},
        {"y out of turn meets nobody: a delayed fail", 15, {}, "obj_car_y_locked15_T", {"car"}, Then::Delayed},
        {"OB out of turn into pink", 15, {}, "obj_OB_locked15_D", {"car"}, Then::Crash, "obj_Pin_locked15_R"},
        {"OB out of turn once pink has gone, into W", 15, {3}, "obj_OB_locked15_D", {"car"}, Then::Crash,
         "obj_W_locked15_R"},
        {"OB out of turn once B has gone, into W's free form", 15, {4}, "obj_OB_locked15_D", {"car"}, Then::Crash,
         "L15_car_W"},
        // No play clears OB's way before its turn.
        {"OB out of turn with W taken off the lot once B has gone meets nobody: a delayed fail", 15,
         {.sent = 4, .cleared = {"L15_car_W"}}, "obj_OB_locked15_D", {"car"}, Then::Delayed},
        {"G out of turn into B", 15, {}, "obj_G_locked15_D", {"car"}, Then::Crash, "obj_B_locked15_L"},
        {"G out of turn once B has gone, into OR", 15, {4}, "obj_G_locked15_D", {"car"}, Then::Crash,
         "obj_OR_locked15_L"},
        {"G out of turn once OB has gone, into OR's free form", 15, {6}, "obj_G_locked15_D", {"car"}, Then::Crash,
         "L15_car_OR"},
        // No play clears G's way before its turn.
        {"G out of turn with OR taken off the lot once OB has gone meets nobody: an immediate fail", 15,
         {.sent = 6, .cleared = {"L15_car_OR"}}, "obj_G_locked15_D", {"car"}, Then::Immediate},
        {"W's locked form is inert", 15, {}, "obj_W_locked15_R", {""}, Then::Ignores},
        {"OR's locked form is inert", 15, {}, "obj_OR_locked15_L", {""}, Then::Ignores},

        // Level 16: the horizontal cars hold the list; the vertical cars hold none.
        {"OB out of turn into OR", 16, {}, "obj_OB_locked16_R", {"car"}, Then::Crash, "obj_OR_locked16_D"},
        // No play clears OB's way, pink's or red's before its turn.
        {"OB out of turn with OR taken off the lot meets nobody: a delayed fail", 16,
         {.cleared = {"obj_OR_locked16_D"}}, "obj_OB_locked16_R", {"car"}, Then::Delayed},
        {"W out of turn into the first car", 16, {}, "obj_W_locked16_L", {"horn car"}, Then::Crash, "L16_car_G"},
        {"W out of turn once G has gone meets nobody: a delayed fail", 16, {1}, "obj_W_locked16_L", {"horn car"},
         Then::Delayed},
        {"pink out of turn into B", 16, {}, "obj_Pin_locked16_L", {"car"}, Then::Crash, "obj_B_locked16_T"},
        {"pink out of turn with B taken off the lot meets nobody: a delayed fail", 16,
         {.cleared = {"obj_B_locked16_T"}}, "obj_Pin_locked16_L", {"car"}, Then::Delayed},
        {"red out of turn into y", 16, {}, "obj_red_locked16_L", {"car"}, Then::Crash, "obj_car_y_locked16_D"},
        // With y taken off, red drives over W's locked form, which it does not
        // list, as no play of the lot shows, and on into the first car.
        {"red out of turn with y taken off the lot, over W into G", 16, {.cleared = {"obj_car_y_locked16_D"}},
         "obj_red_locked16_L", {"car"}, Then::Crash, "L16_car_G", "obj_W_locked16_L"},
        {"red out of turn with y and G taken off the lot, over W: an immediate fail", 16,
         {.cleared = {"obj_car_y_locked16_D", "L16_car_G"}}, "obj_red_locked16_L", {"car"}, Then::Immediate, "",
         "obj_W_locked16_L"},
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
    EXPECT_EQ(w.count(parked + "L15_car_red 672 224"), 1);
    EXPECT_EQ(w.count(parked + "obj_car_y_locked15_T 224 352"), 1);
    // y parks locked, even though both arrivals end together.
    EXPECT_NE(w.rt.firstLive("obj_car_y_locked15_T"), nullptr);
    EXPECT_EQ(w.rt.firstLive("L15_car_y"), nullptr);
}

}  // namespace
