/*
 * Shortens the enumerators of puzzle to bare words, so that a car in a level table reads as one
 * row.
 */
#pragma once

// The words a level table is written in.

#include "puzzle/level_table.h"

namespace levels {

using puzzle::CarRow;
using puzzle::CrashList;
using puzzle::LevelTable;

// constexpr gives these names internal linkage, so the files that include them do not clash at
// link.
constexpr auto L = puzzle::Exit::Left;
constexpr auto R = puzzle::Exit::Right;
constexpr auto U = puzzle::Exit::Up;
constexpr auto D = puzzle::Exit::Down;

constexpr auto none = puzzle::Kind::None;
constexpr auto active = puzzle::Kind::Active;
constexpr auto inert = puzzle::Kind::Inert;

constexpr auto noLeave = puzzle::Leaving::None;
constexpr auto immediate = puzzle::Leaving::Immediate;
constexpr auto delayed = puzzle::Leaving::Delayed;
constexpr auto quitRoom13 = puzzle::Leaving::QuitRoom13;

constexpr bool yes = true;
constexpr bool no = false;

}  // namespace levels
