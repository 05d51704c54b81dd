#pragma once

// The figures of every level's layout, as the layout search finds them and as
// the level files hold them: the layout checker holds each level to its row,
// and the search's test holds the search to the same rows. Counts, never
// pictures.

#include <array>

namespace testing_support {

struct LayoutFigures {
    int level;
    int fair;
    int readable;
    int contacts;  // reachable contacts
    int popIns;
    int underPause;  // arrivals under the pause button
    // Every pass of the search ran to its end: no layout is better. Otherwise
    // some pass settled for the best it found within its budget.
    bool exact;
};

inline constexpr std::array<LayoutFigures, 50> kLayoutFigures{{
    {1, 1, 1, 0, 0, 0, true},   {2, 1, 1, 0, 0, 0, true},   {3, 3, 3, 1, 1, 0, true},
    {4, 1, 1, 1, 2, 0, true},   {5, 4, 1, 2, 1, 0, true},   {6, 1, 1, 2, 2, 0, true},
    {7, 3, 3, 3, 2, 0, true},   {8, 2, 2, 4, 3, 0, true},   {9, 3, 2, 5, 4, 0, true},
    {10, 1, 1, 4, 3, 0, true},  {11, 1, 1, 4, 3, 0, true},  {12, 3, 2, 6, 3, 0, true},
    {13, 7, 7, 3, 3, 0, true},  {14, 1, 1, 3, 3, 0, true},  {15, 5, 4, 6, 4, 0, true},
    {16, 6, 5, 4, 5, 0, true},  {17, 8, 8, 4, 5, 0, true},  {18, 8, 6, 3, 5, 0, true},
    {19, 6, 4, 1, 4, 0, true},  {20, 2, 2, 4, 4, 0, true},  {21, 7, 5, 4, 4, 0, false},
    {22, 7, 4, 3, 6, 1, false}, {23, 5, 4, 4, 5, 0, true},  {24, 6, 4, 5, 6, 0, true},
    {25, 5, 3, 2, 6, 0, true},  {26, 6, 4, 5, 7, 1, false}, {27, 7, 7, 5, 6, 0, true},
    {28, 5, 1, 4, 5, 0, false}, {29, 6, 2, 5, 5, 0, true},  {30, 7, 4, 6, 6, 0, false},
    {31, 4, 3, 7, 9, 0, false}, {32, 3, 2, 4, 5, 0, true},  {33, 6, 4, 6, 4, 0, true},
    {34, 6, 6, 0, 4, 0, true},  {35, 1, 1, 0, 0, 0, true},  {36, 5, 1, 4, 3, 0, true},
    {37, 5, 2, 3, 5, 0, true},  {38, 7, 7, 2, 3, 0, true},  {39, 6, 4, 2, 4, 0, true},
    {40, 3, 3, 0, 2, 0, true},  {41, 5, 1, 0, 2, 0, true},  {42, 5, 2, 0, 1, 0, true},
    {43, 5, 3, 3, 2, 0, true},  {44, 5, 4, 2, 2, 0, true},  {45, 3, 1, 0, 2, 0, true},
    {46, 4, 1, 0, 1, 0, true},  {47, 4, 1, 0, 1, 0, true},  {48, 3, 2, 2, 2, 0, true},
    {49, 3, 3, 0, 1, 0, true},  {50, 2, 2, 0, 0, 0, true},
}};

inline const LayoutFigures& layoutFigures(int level) { return kLayoutFigures.at(level - 1); }

}  // namespace testing_support
