#pragma once

// The car park's grid, in one place: 64-pixel cells, thirteen by eight in
// the play room, a car parked at the centre of its cell, and the layout
// picture a level file writes it in (eight rows of thirteen cells: a digit,
// 1 to 9 and then 0 for the tenth car, where that car of the chain parks; '.'
// for an empty cell). The rules a layout keeps are in layout_rules.h.

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "puzzle/level_table.h"
#include "shell/shell.h"

namespace puzzle {

constexpr int kCell = 64;
constexpr int kGridCols = 13;
constexpr int kGridRows = 8;
static_assert(kGridCols * kCell == shell::kRoomWidth, "the grid spans the play room");
static_assert(kGridRows * kCell == shell::kRoomHeight, "the grid spans the play room");
constexpr engine::Rect kRoomRect{0, 0, shell::kRoomWidth, shell::kRoomHeight};
// The play room's pause button, where the shell places it.
constexpr engine::Rect kPauseButtonBox{shell::kPauseButtonX, shell::kPauseButtonY,
                                       shell::kPauseButtonX + shell::kPauseButtonSize,
                                       shell::kPauseButtonY + shell::kPauseButtonSize};

struct Cell {
    int col = 0;
    int row = 0;
};
using Layout = std::vector<Cell>;  // by chain position

bool insideGrid(Cell c);

// The mark of each car of the chain in a layout picture, by chain position.
constexpr std::string_view kLayoutMarks = "1234567890";

// Where each car of the chain parks, read from the layout picture; an error
// text names what is wrong with the picture.
struct ParsedLayout {
    Layout cells;
    std::string error;
};
ParsedLayout parseLayout(const LevelTable& table);
// The layout as the level file writes it: eight rows of thirteen cells.
std::vector<std::string> picture(const Layout& cells);

}  // namespace puzzle
