#pragma once
// CsvGrid: a comma-separated table text split into cells, indexed by (column, row).
//
// For a text of L lines (the pieces between line feeds) whose widest line has W cells the grid has W + 1
// columns and L + 1 rows; cell (k, j) is the k-th cell of line j. A cell that no line fills is absent, which
// is not the same as an empty cell: the last row and the last column are always absent.
//
// The grid keeps the table text once and its cells are views into it; only a cell whose text changes when
// it is taken from the line (doubled quotes made single) has its own copy, in a second buffer of the grid.
// Both buffers are shared by copies of the grid and never change, so a cell view stays valid as long as any
// copy of the grid lives.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CsvGrid {
public:
    CsvGrid() = default;
    // The cells of each line, in line order.
    explicit CsvGrid(std::vector<std::vector<std::string>> lines);

    int Columns() const { return columns_; }
    int Rows() const { return LineCount() + 1; }
    // The number of lines of the text the grid was made from (L).
    int LineCount() const { return lineStarts_.empty() ? 0 : static_cast<int>(lineStarts_.size()) - 1; }
    // The cell's text, or none when the cell is absent (also outside the grid).
    const std::string_view* Cell(int column, int row) const {
        if (row < 0 || column < 0 || row >= LineCount()) return nullptr;
        const uint32_t begin = lineStarts_[static_cast<size_t>(row)];
        const uint32_t end = lineStarts_[static_cast<size_t>(row) + 1];
        if (static_cast<uint32_t>(column) >= end - begin) return nullptr;
        return &cells_[begin + static_cast<uint32_t>(column)];
    }

    // Building a grid line by line over a text it keeps: `text` and `copies` are the buffers the cells view
    // (copies must have room for every copied cell from the start, so that it never moves).
    struct Builder {
        explicit Builder(std::string text);
        const std::string& Text() const { return *text; }
        // A view into Text().
        void AddCell(std::string_view cell) { cells.push_back(cell); }
        // A cell whose text differs from the line's: copied into the second buffer.
        void AddCopiedCell(std::string_view cell);
        void EndLine();
        CsvGrid Finish();

        std::shared_ptr<std::string> text;
        std::shared_ptr<std::string> copies;
        std::vector<std::string_view> cells;
        std::vector<uint32_t> lineStarts{0};
        size_t widest = 0;
    };

private:
    std::shared_ptr<const std::string> text_, copies_;
    std::vector<std::string_view> cells_;
    std::vector<uint32_t> lineStarts_;  // first cell of each line, then the end of the last line
    int columns_ = 1;
};
