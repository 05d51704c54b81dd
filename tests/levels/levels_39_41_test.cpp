/*
 * Checks for levels 39 to 41 how a tap sounds, whether the car is ignored, drives off, crashes or
 * brings on a fail, and that the full chain clears. Rows either follow play by sending cars in
 * turn, or build lots that play cannot reach by removing pieces and setting one down. A piece set
 * down lies in the row or column the tapped car drives along, since off that route it would test
 * nothing. In level 39 a standing locked form can do the catching, while in levels 40 and 41 the
 * lists run out before the chain ends and later cars pass over one another.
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
//   39: y (11,2) and pink (11,3) over Gry (11,4); G (10,3) in pink's lane;
//       OR (12,4) in Gry's lane, over W (12,5)
//   40: DP (11,1) over pink (11,2); column 2: B (3), red (4), G (5), OB (6)
//   41: Gry (10,1) in front of pink (11,1); DP (11,2); y (2,3) behind W
//       (3,3); red (2,4)
// clang-format off
const std::vector<Case> kLevel39{
    {"the whole chain, then the clear the moment the final car has left", 39, {}, kEveryCar,
     {"car", "horn car obj_smoke02", "horn car", "horn car obj_smoke02", "horn car obj_smoke02", "horn car"},
     Then::Clears},
    {"pink's inert locked form ignores a tap", 39, {}, "obj_Pin_locked39_L", {""}, Then::Ignores},
    {"y's inert locked form ignores a tap", 39, {}, "obj_car_y_locked39_R", {""}, Then::Ignores},
    {"OR's inert locked form ignores a tap", 39, {}, "obj_OR_locked39_L", {""}, Then::Ignores},
    {"W's inert locked form ignores a tap", 39, {}, "obj_W_locked39_T", {""}, Then::Ignores},
    {"Gry out of turn honks and runs into pink", 39, {}, "obj_Gry_locked39_T", {"horn car"}, Then::Crash,
     "obj_Pin_locked39_L"},
    {"Gry out of turn, once G has gone, runs into pink's free form", 39, {.sent = 1}, "obj_Gry_locked39_T",
     {"horn car"}, Then::Crash, "L39_car_pink"},
    {"Gry out of turn as pink drives off runs on into y", 39, {.sent = 2, .lead = 5}, "obj_Gry_locked39_T",
     {"horn car"}, Then::Crash, "obj_car_y_locked39_R"},
    {"Gry out of turn, once pink has gone, runs into y's free form", 39, {.sent = 2}, "obj_Gry_locked39_T",
     {"horn car"}, Then::Crash, "L39_car_y"},
    // y needs 19 steps to leave, Gry 46.
    {.what = "Gry out of turn as y drives off finds its column clear, and y's leaving releases it in the lot: it "
             "leaves as its free form and releases OR",
     .level = 39, .before = {.sent = 2}, .tapped = "obj_Gry_locked39_T", .heard = {"horn car"},
     .then = Then::ReleasedOnItsWay, .onItsWay = {.after = 1, .beforeNeeds = 19, .needs = 46}},
    {"with pink and y taken off the lot and G's free form set down in Gry's way, as no play can, Gry out of turn "
     "passes over G, which it does not list: a delayed fail", 39,
     {.cleared = {"obj_Pin_locked39_L", "obj_car_y_locked39_R", "L39_car_G"}, .placed = {"L39_car_G", 11, 2}},
     "obj_Gry_locked39_T", {"horn car"}, Then::Delayed, "", "L39_car_G"},
    {"and over W's locked form, set down likewise, while G still answers", 39,
     {.cleared = {"obj_Pin_locked39_L", "obj_car_y_locked39_R", "obj_W_locked39_T"},
      .placed = {"obj_W_locked39_T", 11, 2}},
     "obj_Gry_locked39_T", {"horn car"}, Then::Delayed, "", "obj_W_locked39_T", {"L39_car_G", "car"}},
    {"pink in turn drives over y set down in its way, which lists nothing", 39,
     {.sent = 1, .cleared = {"obj_car_y_locked39_R"}, .placed = {"obj_car_y_locked39_R", 6, 3}}, "L39_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_car_y_locked39_R"},
    {"pink in turn is caught by Gry's standing locked form set down in its way, though pink holds no list", 39,
     {.sent = 1, .placed = {"obj_Gry_locked39_T", 8, 3}}, "L39_car_pink", {"horn car obj_smoke02"}, Then::Crash,
     "obj_Gry_locked39_T"},
    {"and so is y", 39, {.sent = 2, .placed = {"obj_Gry_locked39_T", 12, 2}}, "L39_car_y", {"horn car"},
     Then::Crash, "obj_Gry_locked39_T"},
    {"W's locked form lists nothing: pink drives over it, set down in its way", 39,
     {.sent = 1, .cleared = {"obj_W_locked39_T"}, .placed = {"obj_W_locked39_T", 8, 3}}, "L39_car_pink",
     {"horn car obj_smoke02"}, Then::Drives, "", "obj_W_locked39_T"},
    {"Gry's free form lists OR, set down in its way", 39, {.sent = 3, .placed = {"obj_OR_locked39_L", 11, 2}},
     "L39_car_Gry", {"horn car obj_smoke02"}, Then::Crash, "obj_OR_locked39_L"},
    {"W's free form lists OR, set down in its way", 39, {.sent = 5, .placed = {"obj_OR_locked39_L", 12, 3}},
     "L39_car_W", {"horn car"}, Then::Crash, "obj_OR_locked39_L"},
};

// The first four cars go B, pink, DP, red, each along a row of its own (3, 2, 1 and 4) where no
// other car stands at the start. Every meeting in this table is therefore made with .placed, in
// column 6 of the tapped car's row. A piece to be driven over must be the only one of its name on
// the lot: its own is cleared first, or has already left, as B has with .sent = 1 in the last row.
// G and OB, which are there to be hit, also keep their own cells (2,5) and (2,6), off the tapped
// car's route.
const std::vector<Case> kLevel40{
    {"the whole chain: once red has gone no car left lists anything, and the clear comes at once", 40, {},
     kEveryCar, {"horn car", "horn car obj_smoke02", "horn car obj_smoke02", "car", "horn car", "car"},
     Then::Clears},
    {"DP's inert locked form ignores a tap", 40, {}, "obj_Dpink_locked40_L", {""}, Then::Ignores},
    {"G's inert locked form ignores a tap", 40, {}, "obj_G_locked40_T", {""}, Then::Ignores},
    {"OB's inert locked form ignores a tap", 40, {}, "obj_OB_locked40_T", {""}, Then::Ignores},
    {"red out of turn, silent of horn, meets nothing: a delayed fail, while B still answers", 40, {},
     "obj_red_locked40_R", {"car"}, Then::Delayed, "", "", {"L40_car_B", "horn car"}},
    {"red out of turn drives over DP set down in its way, which lists nothing of it: a delayed fail", 40,
     {.cleared = {"obj_Dpink_locked40_L"}, .placed = {"obj_Dpink_locked40_L", 6, 4}}, "obj_red_locked40_R",
     {"car"}, Then::Delayed, "", "obj_Dpink_locked40_L"},
    {"pink out of turn honks, drives over B set down in its way, which lists nothing of it: the fail screen the "
     "moment it has left, then its crash sound", 40, {.cleared = {"L40_car_B"}, .placed = {"L40_car_B", 6, 2}},
     "obj_Pin_locked40_L", {"horn car"}, Then::Immediate, "", "L40_car_B"},
    {"pink's locked form lists G, set down in its way", 40, {.placed = {"obj_G_locked40_T", 6, 2}},
     "obj_Pin_locked40_L", {"horn car"}, Then::Crash, "obj_G_locked40_T"},
    {"red's locked form lists OB, set down in its way", 40, {.placed = {"obj_OB_locked40_T", 6, 4}},
     "obj_red_locked40_R", {"car"}, Then::Crash, "obj_OB_locked40_T"},
    {"B in turn fails by its own list on G's locked form set down in its way", 40,
     {.placed = {"obj_G_locked40_T", 6, 3}}, "L40_car_B", {"horn car"}, Then::Crash, "obj_G_locked40_T"},
    {"DP in turn fails by its own list on OB's locked form set down in its way", 40,
     {.sent = 2, .placed = {"obj_OB_locked40_T", 6, 1}}, "L40_car_DP", {"horn car obj_smoke02"}, Then::Crash,
     "obj_OB_locked40_T"},
    {"red in turn fails by its own list on G's locked form set down in its way", 40,
     {.sent = 3, .placed = {"obj_G_locked40_T", 6, 4}}, "L40_car_red", {"car"}, Then::Crash, "obj_G_locked40_T"},
    {"no horizontal car lists another: pink in turn drives over B set down in its way", 40,
     {.sent = 1, .placed = {"L40_car_B", 6, 2}}, "L40_car_pink", {"horn car obj_smoke02"}, Then::Drives, "",
     "L40_car_B"},
};

// Gry goes first, W second and y third. W drives down column 3 from (3,3), and the cells below it
// are empty, so its locked form ends in a delayed fail unless something is set down there. The
// name then decides: obj_Dpink_locked41_L at (3,6) gives a crash, while L41_car_Gry at (3,5) is
// passed over. Gry has to be cleared from (10,1) before it is set down, because its free form is
// on the lot from the start; red is cleared likewise in the last row, as it is still waiting with
// .sent = 2.
const std::vector<Case> kLevel41{
    {"the whole chain: once W has gone no car left lists anything, and the clear comes at once", 41, {},
     kEveryCar, {"horn car", "car", "horn car", "horn car obj_smoke02", "car", "horn car obj_smoke02"},
     Then::Clears},
    {"y's inert locked form ignores a tap", 41, {}, "obj_car_y_locked41_R", {""}, Then::Ignores},
    {"DP's inert locked form ignores a tap", 41, {}, "obj_Dpink_locked41_L", {""}, Then::Ignores},
    {"red's inert locked form ignores a tap", 41, {}, "obj_red_locked41_R", {""}, Then::Ignores},
    {"pink's inert locked form ignores a tap", 41, {}, "obj_Pin_locked41_L", {""}, Then::Ignores},
    {"W out of turn, silent of horn, meets nobody on its empty column: a delayed fail, while Gry still answers",
     41, {}, "obj_W_locked41_D", {"car"}, Then::Delayed, "", "", {"L41_car_Gry", "horn car"}},
    {"W out of turn passes over Gry's free form, set down in its way as no play lays it: neither lists the other",
     41, {.cleared = {"L41_car_Gry"}, .placed = {"L41_car_Gry", 3, 5}}, "obj_W_locked41_D", {"car"},
     Then::Delayed, "", "L41_car_Gry"},
    {"W's locked form lists DP, set down in its way", 41, {.placed = {"obj_Dpink_locked41_L", 3, 6}},
     "obj_W_locked41_D", {"car"}, Then::Crash, "obj_Dpink_locked41_L"},
    {"Gry in turn fails by its own list on y's locked form set down in its way", 41,
     {.placed = {"obj_car_y_locked41_R", 10, 6}}, "L41_car_Gry", {"horn car"}, Then::Crash, "obj_car_y_locked41_R"},
    {"W in turn fails by its own list on pink's locked form set down in its way", 41,
     {.sent = 1, .placed = {"obj_Pin_locked41_L", 3, 6}}, "L41_car_W", {"car"}, Then::Crash, "obj_Pin_locked41_L"},
    {"once W has gone nothing lists anything: y drives over red set down in its way", 41,
     {.sent = 2, .cleared = {"obj_red_locked41_R"}, .placed = {"obj_red_locked41_R", 8, 3}}, "L41_car_y",
     {"horn car"}, Then::Drives, "", "obj_red_locked41_R"},
};
// clang-format on

// Levels from 29 on fail with the screen first and clear at once.
TEST(Levels39To41, Level39) { testing_support::play(kLevel39); }

// Out of turn, red and pink both reach the edge without a crash, yet they end differently: red's
// locked form gives Then::Delayed and no horn, pink's gives Then::Immediate with a horn. The
// outcome goes with the car and not with the level, so a row for one cannot be copied for the
// other. The form matters too, as pink sounds "horn car" when locked and "horn car obj_smoke02"
// when free.
TEST(Levels39To41, Level40) { testing_support::play(kLevel40); }

// y waits behind W in row 3, so its row needs .sent = 2, when Gry and W have both left. No list is
// in force by then, and red at (8,3) is driven over. One car earlier, with .sent = 1, a piece set
// down still stops the tapped car, because W's free form lists pink.
TEST(Levels39To41, Level41) { testing_support::play(kLevel41); }

}  // namespace
