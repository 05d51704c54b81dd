// Reading and writing the layout picture of a level file.

#include "puzzle/grid.h"

namespace puzzle {

bool insideGrid(Cell c) {
    return c.col >= 0 && c.col < kGridCols && c.row >= 0 && c.row < kGridRows;
}

// The result holds one cell for each car whatever happens, with {-1, -1} for a car not yet found,
// so a caller must look at the error before it uses the cells. A wrong size, an unknown mark or a
// repeated car ends the reading at once.
ParsedLayout parseLayout(const LevelTable& table) {
    ParsedLayout out;
    const std::size_t n = table.cars.size();
    out.cells.assign(n, Cell{-1, -1});
    if (table.layout.size() != static_cast<std::size_t>(kGridRows)) {
        out.error = "the layout has " + std::to_string(table.layout.size()) + " rows, not " +
                    std::to_string(kGridRows);
        return out;
    }
    for (int row = 0; row < kGridRows; ++row) {
        const std::string& line = table.layout[row];
        if (line.size() != static_cast<std::size_t>(kGridCols)) {
            out.error = "layout row " + std::to_string(row) + " has " +
                        std::to_string(line.size()) + " cells, not " + std::to_string(kGridCols);
            return out;
        }
        for (int col = 0; col < kGridCols; ++col) {
            const char ch = line[col];
            if (ch == '.') continue;
            // The index of a mark in kLayoutMarks is the chain position, so '1' gives 0 and '0'
            // gives 9. In a level of six cars '7' gives 6 and is refused, though it is a known
            // mark.
            const std::size_t pos = kLayoutMarks.find(ch);
            if (pos == std::string_view::npos || pos >= n) {
                out.error = std::string("layout cell (") + std::to_string(col) + ", " +
                            std::to_string(row) + ") holds '" + ch +
                            "', which is no car of the chain";
                return out;
            }
            if (out.cells[pos].col >= 0) {
                out.error = std::string("car ") + ch + " stands twice in the layout";
                return out;
            }
            out.cells[pos] = {col, row};
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (out.cells[i].col < 0)
            out.error = "car " + std::string(1, kLayoutMarks[i]) + " (" + table.cars[i].colour +
                        ") is missing from the layout";
    return out;
}

// Turns cells back into the picture parseLayout reads. A car outside the grid is left out, and of
// two cars in one cell the later in the chain shows.
std::vector<std::string> picture(const Layout& cells) {
    std::vector<std::string> rows(kGridRows, std::string(kGridCols, '.'));
    for (std::size_t i = 0; i < cells.size() && i < kLayoutMarks.size(); ++i)
        if (insideGrid(cells[i])) rows[cells[i].row][cells[i].col] = kLayoutMarks[i];
    return rows;
}

}  // namespace puzzle
