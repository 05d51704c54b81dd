#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::Level;
using testing_support::Then;

// Layouts, by cell (column, row):
//    7: pink (11,3) over W (11,4) over red (11,5), y (12,5) behind red; OB (2,4)
//    8: pink (11,1) over OB (11,2) over red (11,3) over W (11,4); y (10,2) in
//       front of OB
//    9: pink (2,1), y (3,1), OR (4,1) and red (11,1) in the top lane; W (2,3)
//       over OB (2,4)
//   10: pink (2,1) behind W (3,1); y (10,2), red (11,2) and OB (12,2) in one
//       lane, OR (11,3) under red

// Every form of levels 7 to 10 tapped in turn and out of turn.
TEST(Levels7To10, EveryFormTappedDoesWhatItsTableSays) {
    // clang-format off
    const std::vector<Case> cases{
        // Level 7: only red honks; pink and OB leave puffs.
        {"pink, first", 7, {}, "L7_car_pink", {"car obj_smoke02"}, Then::Drives},
        {"W in turn", 7, {1}, "L7_car_W", {"car"}, Then::Drives},
        {"red in turn honks", 7, {2}, "L7_car_red", {"horn car"}, Then::Drives},
        {"OB in turn", 7, {3}, "L7_car_OB", {"car obj_smoke"}, Then::Drives},
        {"y, the final car", 7, {4}, "L7_car_y", {"car"}, Then::Clears},
        {"W out of turn into the first car", 7, {}, "obj_W_locked07_T", {"car"}, Then::Crash, "L7_car_pink"},
        {"W out of turn behind pink, clear of it", 7, {1, 5}, "obj_W_locked07_T", {"car"}, Then::Delayed},
        {"red's locked form is inert", 7, {}, "obj_red_locked07_T", {""}, Then::Ignores},
        {"OB out of turn into W", 7, {}, "obj_OB_locked07_R", {"car"}, Then::Crash, "obj_W_locked07_T"},
        {"OB out of turn once W has gone", 7, {2}, "obj_OB_locked07_R", {"car"}, Then::Immediate},
        {"y out of turn into red's inert form", 7, {}, "obj_car_y_locked07_L", {"car"}, Then::Crash,
         "obj_red_locked07_T"},
        {"y out of turn into red's free form", 7, {2}, "obj_car_y_locked07_L", {"car"}, Then::Crash, "L7_car_red"},
        {"y out of turn once red has gone", 7, {3}, "obj_car_y_locked07_L", {"car"}, Then::Immediate},

        // Level 8: W honks from both forms, OB only locked, pink only free.
        {"y, first", 8, {}, "L8_car_y", {"car"}, Then::Drives},
        {"red in turn", 8, {1}, "L8_car_red", {"car obj_smoke02"}, Then::Drives},
        {"OB in turn", 8, {2}, "L8_car_OB", {"car"}, Then::Drives},
        {"pink in turn honks", 8, {3}, "L8_car_pink", {"horn car obj_smoke"}, Then::Drives},
        {"W, the final car, honks", 8, {4}, "L8_car_W", {"horn car"}, Then::Clears},
        {"red out of turn meets nobody", 8, {}, "obj_red_locked08_L", {"car"}, Then::Delayed},
        {"red out of turn into the first car as it drives down across red's lane", 8, {.sent = 1, .lead = 5},
         "obj_red_locked08_L", {"car"}, Then::Crash, "L8_car_y"},
        {"OB out of turn honks, into the first car", 8, {}, "obj_OB_locked08_L", {"horn car"}, Then::Crash, "L8_car_y"},
        {"OB out of turn once the first car has gone meets nobody", 8, {1}, "obj_OB_locked08_L", {"horn car"},
         Then::Delayed},
        {"pink out of turn meets nobody", 8, {}, "obj_Pin_locked08_R", {"car"}, Then::Immediate},
        {"pink out of turn into the first car's form set down in its lane, where no play brings the first car", 8,
         {.placed = {"L8_car_y", 12, 1}}, "obj_Pin_locked08_R", {"car"}, Then::Crash, "L8_car_y"},
        {"W out of turn honks, into red", 8, {}, "obj_W_locked08_T", {"horn car"}, Then::Crash, "obj_red_locked08_L"},
        {"W out of turn once red has gone honks, into OB's free form", 8, {2}, "obj_W_locked08_T", {"horn car"},
         Then::Crash, "L8_car_OB"},
        {"W out of turn once OB has gone honks, into pink's free form", 8, {3}, "obj_W_locked08_T", {"horn car"},
         Then::Crash, "L8_car_pink"},
        {.what = "W out of turn behind pink is released on its way and clears the level", .level = 8,
         .before = {.sent = 3}, .tapped = "obj_W_locked08_T", .heard = {"horn car"}, .then = Then::ReleasedOnItsWay,
         .onItsWay = {.after = 12, .beforeNeeds = 19, .needs = 46}},
        {"W out of turn with pink's free form taken off the lot meets nobody: no play clears its column before its "
         "release", 8, {.sent = 3, .cleared = {"L8_car_pink"}}, "obj_W_locked08_T", {"horn car"}, Then::Immediate},

        // Level 9: OB honks only free, pink only locked; the final car's puff and clear.
        {"W, first", 9, {}, "L9_car_W", {"car obj_smoke02"}, Then::Drives},
        {"OB in turn honks", 9, {1}, "L9_car_OB", {"horn car obj_smoke"}, Then::Drives},
        {"OR in turn honks", 9, {2}, "L9_car_OR", {"horn car"}, Then::Drives},
        {"y in turn", 9, {3}, "L9_car_y", {"car"}, Then::Drives},
        {"pink in turn", 9, {4}, "L9_car_pink", {"car"}, Then::Drives},
        {"red, the final car, honks and leaves a puff", 9, {5}, "L9_car_red", {"horn car obj_smoke02"}, Then::Clears},
        {"OB out of turn meets nobody", 9, {}, "obj_OB_locked09_R", {"car"}, Then::Delayed},
        {"OR's locked form is inert", 9, {}, "obj_OR_locked09_T", {""}, Then::Ignores},
        {"y's locked form is inert", 9, {}, "obj_car_y_locked09_T", {""}, Then::Ignores},
        {"pink out of turn honks, into the first car", 9, {}, "obj_Pin_locked09_D", {"horn car"}, Then::Crash,
         "L9_car_W"},
        {"pink out of turn once the first car has gone honks, into OB's free form", 9, {1}, "obj_Pin_locked09_D",
         {"horn car"}, Then::Crash, "L9_car_OB"},
        {"pink out of turn once OB has gone", 9, {2}, "obj_Pin_locked09_D", {"horn car"}, Then::Immediate},
        {"red out of turn into OR's inert form", 9, {}, "obj_red_locked09_L", {"car"}, Then::Crash,
         "obj_OR_locked09_T"},
        {"red out of turn once OR has gone, into y's free form", 9, {3}, "obj_red_locked09_L", {"car"}, Then::Crash,
         "L9_car_y"},
        {"red out of turn once y has gone, into pink's free form", 9, {4}, "obj_red_locked09_L", {"car"}, Then::Crash,
         "L9_car_pink"},

        // Level 10: the vertical cars hold the list; OR honks only locked, OB from both forms.
        {"W, first, honks", 10, {}, "L10_car_W", {"horn car"}, Then::Drives},
        {"OR in turn", 10, {1}, "L10_car_OR", {"car obj_smoke02"}, Then::Drives},
        {"red in turn honks", 10, {2}, "L10_car_red", {"horn car"}, Then::Drives},
        {"y in turn honks", 10, {3}, "L10_car_y", {"horn car"}, Then::Drives},
        {"OB in turn honks", 10, {4}, "L10_car_OB", {"horn car obj_smoke02"}, Then::Drives},
        {"pink, the final car, honks", 10, {5}, "L10_car_pink", {"horn car"}, Then::Clears},
        {"OR out of turn honks and meets nobody", 10, {}, "obj_OR_locked10_L", {"horn car"}, Then::Delayed},
        {"red out of turn into OR", 10, {}, "obj_red_locked10_D", {"car"}, Then::Crash, "obj_OR_locked10_L"},
        {"red out of turn once the first car has gone, into OR's free form", 10, {1}, "obj_red_locked10_D", {"car"},
         Then::Crash, "L10_car_OR"},
        {"red out of turn behind OR, clear of it, meets nobody", 10, {.sent = 2, .lead = 10}, "obj_red_locked10_D",
         {"car"}, Then::Delayed},
        {"y out of turn meets nobody", 10, {}, "obj_car_y_locked10_T", {"car"}, Then::Delayed},
        {"OB out of turn honks, into red", 10, {}, "obj_OB_locked10_L", {"horn car"}, Then::Crash,
         "obj_red_locked10_D"},
        {"OB out of turn once red has gone honks, into y's free form", 10, {3}, "obj_OB_locked10_L", {"horn car"},
         Then::Crash, "L10_car_y"},
        {"OB out of turn with y's free form taken off the lot meets nobody: no play clears its lane before its "
         "release", 10, {.sent = 3, .cleared = {"L10_car_y"}}, "obj_OB_locked10_L", {"horn car"}, Then::Immediate},
        {"pink out of turn into the first car", 10, {}, "obj_Pin_locked10_R", {"car"}, Then::Crash, "L10_car_W"},
        {"pink out of turn once the first car has gone meets nobody", 10, {1}, "obj_Pin_locked10_R", {"car"},
         Then::Immediate},
    };
    // clang-format on
    testing_support::play(cases);
}

// Two cars driven off a set number of steps apart, meeting where their ways
// cross, away from every parked car: the one whose list names the other
// crashes, with both still driving.
struct Crossing {
    std::string what;
    int level = 0;
    int sent = 0;        // the first cars of the chain sent off in turn before, each gone
    std::string first;   // the form tapped first
    int after = 0;       // the steps from that tap to the tap on the second
    std::string second;  // the form tapped then
};

void cross(const Crossing& c) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.what);
    Level w(c.level);
    w.settle();
    const auto& cars = w.table.cars;
    for (int i = 0; i < c.sent; ++i) {
        ASSERT_TRUE(w.stepsUntil([&] { return w.standsFree(cars[i].free); }));
        w.tapAndStep(cars[i].free);
    }
    if (c.sent > 0) {
        ASSERT_TRUE(w.stepsUntil([&] { return w.find(cars[c.sent - 1].free) == nullptr; }));
    }
    const std::size_t mark = w.mark();
    w.tapAndStep(c.first);
    for (int i = 1; i < c.after; ++i) w.step();
    ASSERT_FALSE(w.failed()) << "before the second tap\n" << w.picture();
    w.tapAndStep(c.second);
    ASSERT_TRUE(w.stepsUntil([&] { return w.failed(); }));
    const std::string s = std::to_string(w.now());
    EXPECT_EQ(w.count(s + " sound out_crash"), 1);
    EXPECT_EQ(w.count(s + " create obj_restart_L1 416 224"), 1);
    EXPECT_EQ(w.countSince(mark, "sound out_crash"), 1);
    const engine::Instance* a = w.find(c.first);
    const engine::Instance* b = w.find(c.second);
    ASSERT_TRUE(a && b) << w.picture();
    EXPECT_TRUE(a->box().overlaps(b->box())) << w.picture();
    EXPECT_TRUE(a->inRoom && b->inRoom);
    EXPECT_TRUE(a->frozen && b->frozen) << "both stay where they met";
    EXPECT_EQ(a->speed, 7);
    EXPECT_EQ(b->speed, 7);
}

TEST(Levels7To10, CarsDrivenOffInTimeMeetWhereTheirWaysCross) {
    // clang-format off
    const Crossing cases[] = {
        {"OR out of turn, then the first car 55 steps later: W drives down across OR's lane as OR comes, and "
         "catches it", 10, 0, "obj_OR_locked10_L", 55, "L10_car_W"},
        {"pink out of turn once red has gone, then y 65 steps later: y drives up across pink's lane as pink comes, "
         "and catches it", 10, 3, "obj_Pin_locked10_R", 65, "L10_car_y"},
    };
    // clang-format on
    for (const Crossing& c : cases) cross(c);
}

}  // namespace
