#pragma once
// CsvGrid: a comma-separated table text split into cells, indexed by (column, row).
//
// For a text of L lines (the pieces between line feeds) whose widest line has W cells the grid has W + 1
// columns and L + 1 rows; cell (k, j) is the k-th cell of line j. A cell that no line fills is absent, which
// is not the same as an empty cell: the last row and the last column are always absent.
#include <string>
#include <vector>

class CsvGrid {
public:
    CsvGrid() = default;
    // The cells of each line, in line order.
    explicit CsvGrid(std::vector<std::vector<std::string>> lines);

    int Columns() const { return columns_; }
    int Rows() const { return static_cast<int>(lines_.size()) + 1; }
    // The number of lines of the text the grid was made from (L).
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The cell's text, or none when the cell is absent (also outside the grid).
    const std::string* Cell(int column, int row) const;

private:
    std::vector<std::vector<std::string>> lines_;
    int columns_ = 1;
};
