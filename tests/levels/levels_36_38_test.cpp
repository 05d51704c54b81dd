/*
 * Plays levels 36 to 38 from tables of cases, where a row sets up a lot, taps one car or the whole
 * chain, and states the sounds heard and the outcome. The setup may send the first cars of the
 * chain, remove pieces or set one down; the trailing names are the piece run into, the piece
 * driven over, and a car that must still answer. Cars waiting their turn stand in a locked form
 * and get a free form when released, so the same tap meets different names as .sent grows. A car
 * is caught when its own list or that of the piece in its way names the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/level_cases.h"

namespace {

using testing_support::Case;
using testing_support::kEveryCar;
using testing_support::Then;

// Layouts, by cell (column, row):
//   36: OR (2,0) over W (2,4); y (11,1), G (11,2) and OB (11,3) over Gry
//       (11,5); red (10,2) in G's lane
//   37: DP (2,1), red (2,2) and y (2,3) over B (2,4); OB (3,4) and W (4,4)
//       beside B; OR (4,0) over W
//   38: y (2,3) behind pink (3,3); OR (2,4) under y; Gry (11,4) and W
//       (12,4) in OR's lane; DP (12,2) over W; G (1,2) in DP's lane
// clang-format off
const std::vector<Case> kLevel36{
    {"OB's inert locked form ignores a tap", 36, {}, "obj_OB_locked36_L", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 36, {}, "obj_G_locked36_L", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 36, {}, "obj_car_y_locked36_L", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 36, {}, "obj_W_locked36_R", {""}, Then::Ignores},
    {"OR out of turn honks and runs into W", 36, {}, "obj_OR_locked36_D", {"horn car"}, Then::Crash,
     "obj_W_locked36_R"},
    {"OR out of turn, once y has gone, runs into W's free form", 36, {.sent = 4}, "obj_OR_locked36_D",
     {"horn car"}, Then::Crash, "L36_car_W"},
    {"OR out of turn as W drives off finds its column clear: a delayed fail, while W still answers", 36,
     {.sent = 5, .lead = 0}, "obj_OR_locked36_D", {"horn car"}, Then::Delayed, "", "", {"L36_car_W", "horn car"}},
    {"Gry out of turn honks and runs into OB", 36, {}, "obj_Gry_locked36_T", {"horn car"}, Then::Crash,
     "obj_OB_locked36_L"},
    {"Gry out of turn, once red has gone, runs into OB's free form, named for another level", 36, {.sent = 1},
     "obj_Gry_locked36_T", {"horn car"}, Then::Crash, "L35_car_OB"},
    {"Gry out of turn, once OB has gone, runs into G's free form", 36, {.sent = 2}, "obj_Gry_locked36_T",
     {"horn car"}, Then::Crash, "L36_car_G"},
    {"Gry out of turn, once G has gone, runs into y's free form", 36, {.sent = 3}, "obj_Gry_locked36_T",
     {"horn car"}, Then::Crash, "L36_car_y"},
    {"Gry out of turn drives over OR, set down in its way as no play lays it, and runs on into OB", 36,
     {.cleared = {"obj_OR_locked36_D"}, .placed = {"obj_OR_locked36_D", 11, 4}}, "obj_Gry_locked36_T",
     {"horn car"}, Then::Crash, "obj_OB_locked36_L", "obj_OR_locked36_D"},
    {"Gry out of turn once W has gone meets nothing, while OR still answers", 36, {.sent = 5},
     "obj_Gry_locked36_T", {"horn car"}, Then::Delayed, "", "", {"L36_car_OR", "horn car"}},
    {"red's free form lists G, set down in its way", 36, {.placed = {"obj_G_locked36_L", 10, 5}}, "L36_car_red",
     {"car"}, Then::Crash, "obj_G_locked36_L"},
    {"red drives over OR set down in its way, which does not list it", 36,
     {.cleared = {"obj_OR_locked36_D"}, .placed = {"obj_OR_locked36_D", 10, 5}}, "L36_car_red", {"car"},
     Then::Drives, "", "obj_OR_locked36_D"},
    {"OB, released as L35_car_OB, honks, leaves a puff and drives over W set down in its way", 36,
     {.sent = 1, .cleared = {"obj_W_locked36_R"}, .placed = {"obj_W_locked36_R", 6, 3}}, "L35_car_OB",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_W_locked36_R"},
    {"y in turn is caught on Gry's standing locked form, set down in its way", 36,
     {.sent = 3, .placed = {"obj_Gry_locked36_T", 6, 1}}, "L36_car_y", {"car obj_smoke02"}, Then::Crash,
     "obj_Gry_locked36_T"},
    {"the whole chain, then the clear the moment the final car has left", 36, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "car", "car obj_smoke02", "horn car", "horn car", "horn car obj_smoke02"},
     Then::Clears},
    // OR needs 74 steps to leave, Gry 55.
    {.what = "Gry out of turn, released in the lot", .level = 36, .before = {.sent = 5}, .tapped = "obj_Gry_locked36_T",
     .heard = {"horn car"}, .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 30, .beforeNeeds = 74, .needs = 55}},
    {.what = "Gry out of turn, released after it has left", .level = 36, .before = {.sent = 5},
     .tapped = "obj_Gry_locked36_T", .heard = {"horn car"}, .then = Then::ReleasedAfterItLeft,
     .onItsWay = {.after = 10, .beforeNeeds = 74, .needs = 55}},
};

const std::vector<Case> kLevel37{
    {"OB's inert locked form ignores a tap", 37, {}, "obj_OB_locked37_T", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 37, {}, "obj_W_locked37_D", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 37, {}, "obj_OR_locked37_D", {""}, Then::Ignores},
    {"red out of turn meets nothing: a delayed fail, while y still answers", 37, {}, "obj_red_locked37_R",
     {"car"}, Then::Delayed, "", "", {"L37_car_y", "horn car"}},
    {"red out of turn drives over DP set down in its way, which does not list it", 37,
     {.cleared = {"obj_Dpink_locked37_L"}, .placed = {"obj_Dpink_locked37_L", 6, 2}}, "obj_red_locked37_R",
     {"car"}, Then::Delayed, "", "obj_Dpink_locked37_L"},
    {"red's locked form lists W, set down in its way", 37, {.placed = {"obj_W_locked37_D", 6, 2}},
     "obj_red_locked37_R", {"car"}, Then::Crash, "obj_W_locked37_D"},
    {"B out of turn runs into y's free form, caught by y's list", 37, {}, "obj_B_locked37_T", {"car"}, Then::Crash,
     "L37_car_y"},
    {"B out of turn as y drives off runs on into red's locked form, caught by red's list", 37,
     {.sent = 1, .lead = 5}, "obj_B_locked37_T", {"car"}, Then::Crash, "obj_red_locked37_R"},
    {"B out of turn, once y has gone, runs into red's free form", 37, {.sent = 1}, "obj_B_locked37_T", {"car"},
     Then::Crash, "L37_car_red"},
    {"B out of turn as red drives off runs on into DP, caught by DP's list", 37, {.sent = 2, .lead = 0},
     "obj_B_locked37_T", {"car"}, Then::Crash, "obj_Dpink_locked37_L"},
    {"B out of turn, once red has gone, runs into DP's free form", 37, {.sent = 2}, "obj_B_locked37_T", {"car"},
     Then::Crash, "L37_car_DP"},
    // DP needs 28 steps to leave, B 46.
    {.what = "B out of turn as DP drives off finds its column clear, and DP's leaving releases it in the lot: it "
             "leaves as its free form and releases OB",
     .level = 37, .before = {.sent = 2}, .tapped = "obj_B_locked37_T", .heard = {"car"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 1, .beforeNeeds = 28, .needs = 46}},
    {"y drives over red set down in its way, which does not list it", 37,
     {.cleared = {"obj_red_locked37_R"}, .placed = {"obj_red_locked37_R", 6, 3}}, "L37_car_y", {"horn car"},
     Then::Drives, "", "obj_red_locked37_R"},
    {"W drives over OB's inert locked form set down in its way", 37,
     {.sent = 5, .placed = {"obj_OB_locked37_T", 4, 6}}, "L37_car_W", {"car"}, Then::Drives, "",
     "obj_OB_locked37_T"},
    {"and over OR, which does not list it", 37,
     {.sent = 5, .cleared = {"obj_OR_locked37_D"}, .placed = {"obj_OR_locked37_D", 4, 6}}, "L37_car_W", {"car"},
     Then::Drives, "", "obj_OR_locked37_D"},
    {"DP out of turn meets nothing: the fail screen the moment it has left, then its crash sound", 37, {},
     "obj_Dpink_locked37_L", {"horn car"}, Then::Immediate},
    {"and so does B with DP's free form taken off the lot, as no play can: in play DP's leaving releases it first",
     37, {.sent = 2, .cleared = {"L37_car_DP"}}, "obj_B_locked37_T", {"car"}, Then::Immediate},
    {"the whole chain: B's release, and OB's, find them listing their own forms, and nothing comes of it; the clear "
     "the moment the final car has left", 37, {}, kEveryCar,
     {"horn car", "car", "horn car obj_smoke02", "car", "car", "car", "horn car"}, Then::Clears},
};

// pink goes first and y second; Gry is fourth and W fifth. DP drives down column 12 from (12,2),
// so W at (12,4) stops it, in its locked form at the start and in its free form with .sent = 4. To
// show that DP passes over OR, the row removes W and puts OR on that same cell; with W left there
// the drive would end in a crash. OR's drive up column 2 needs the same care: y at (2,3) stands
// between OR at (2,4) and the cell (2,2) where pink is set down, so y is removed too.
const std::vector<Case> kLevel38{
    {"y's inert locked form ignores a tap", 38, {}, "obj_car_y_locked38_R", {""}, Then::Ignores},
    {"Gry's inert locked form ignores a tap", 38, {}, "obj_Gry_locked38_L", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 38, {}, "obj_W_locked38_L", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 38, {}, "obj_G_locked38_R", {""}, Then::Ignores},
    {"OR out of turn honks and runs into y", 38, {}, "obj_OR_locked38_T", {"horn car"}, Then::Crash,
     "obj_car_y_locked38_R"},
    {"OR out of turn runs into y's free form, by its own list", 38, {.sent = 1}, "obj_OR_locked38_T",
     {"horn car"}, Then::Crash, "L38_car_y"},
    {"OR out of turn, y taken off the lot, drives over pink's free form set down in its way: a delayed fail", 38,
     {.cleared = {"obj_car_y_locked38_R", "L38_car_pink"}, .placed = {"L38_car_pink", 2, 2}}, "obj_OR_locked38_T",
     {"horn car"}, Then::Delayed, "", "L38_car_pink"},
    {"OR out of turn meeting nothing: a delayed fail, while pink still answers", 38,
     {.cleared = {"obj_car_y_locked38_R"}}, "obj_OR_locked38_T", {"horn car"}, Then::Delayed, "", "",
     {"L38_car_pink", "car"}},
    {"DP out of turn runs into W", 38, {}, "obj_Dpink_locked38_D", {"car"}, Then::Crash, "obj_W_locked38_L"},
    {"DP out of turn, once Gry has gone, runs into W's free form", 38, {.sent = 4}, "obj_Dpink_locked38_D",
     {"car"}, Then::Crash, "L38_car_W"},
    {"DP out of turn drives over OR set down in its way and, meeting nothing, fails after its delay", 38,
     {.cleared = {"obj_W_locked38_L", "obj_OR_locked38_T"}, .placed = {"obj_OR_locked38_T", 12, 4}},
     "obj_Dpink_locked38_D", {"car"}, Then::Delayed, "", "obj_OR_locked38_T"},
    {"y in turn is caught on OR's standing locked form set down in its way, by OR's list", 38,
     {.sent = 1, .placed = {"obj_OR_locked38_T", 8, 3}}, "L38_car_y", {"horn car"}, Then::Crash,
     "obj_OR_locked38_T"},
    {"Gry drives over G set down in its way, which does not list it", 38,
     {.sent = 3, .cleared = {"obj_G_locked38_R"}, .placed = {"obj_G_locked38_R", 6, 4}}, "L38_car_Gry",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_G_locked38_R"},
    {"the whole chain, then the clear the moment the final car has left", 38, {}, kEveryCar,
     {"car", "horn car", "horn car", "horn car obj_smoke02", "horn car obj_smoke02", "car", "car obj_smoke"},
     Then::Clears},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels36To38, Level36) { testing_support::play(kLevel36); }

// A locked car that meets nothing can fail in two ways here: red gives Then::Delayed, with the lot
// still answering taps meanwhile, while DP and B give Then::Immediate. In the release row B starts
// 1 step after DP, so when DP is gone at step 28 B has driven 27 of its 46 steps and is still in
// the lot to be released. The sounds depend on the form as well: DP's locked form gives "horn
// car", its free form in the chain "horn car obj_smoke02".
TEST(Levels36To38, Level37) { testing_support::play(kLevel37); }

// The list that catches a car may belong to the piece standing still: y is stopped at (8,3)
// because OR's locked form lists y. A row that expects a car to be driven over therefore covers
// both lists at once. Gry passes over G at (6,4) only as long as neither names the other, and
// adding a name to either list would turn that row into a crash. DP fails by Then::Delayed when
// its column is clear, unlike DP in level 37, so the kind of fail has to be settled level by
// level.
TEST(Levels36To38, Level38) { testing_support::play(kLevel38); }

}  // namespace
