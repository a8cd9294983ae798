/*
 * Cells are kept in one flat list of views; each EndLine marks where the next line starts, and
 * Finish hands buffers and indexes to the grid. The viewed strings must not reallocate while cells
 * are added.
 */
#include "game/data/CsvGrid.h"

#include <algorithm>

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> lines) {
    size_t total = 0;
    for (const auto& line : lines)
        for (const auto& cell : line) total += cell.size();
    Builder b{std::string()};
    b.copies->reserve(total);
    for (const auto& line : lines) {
        for (const auto& cell : line) b.AddCopiedCell(cell);
        b.EndLine();
    }
    *this = b.Finish();
}

CsvGrid::Builder::Builder(std::string t)
    : text(std::make_shared<std::string>(std::move(t))), copies(std::make_shared<std::string>()) {
    // A copied cell is never longer than its piece of the text.
    copies->reserve(text->size());
}

void CsvGrid::Builder::AddCopiedCell(std::string_view cell) {
    const size_t at = copies->size();
    copies->append(cell);
    cells.emplace_back(copies->data() + at, cell.size());
}

void CsvGrid::Builder::EndLine() {
    // Lines of 2 and 3 cells give lineStarts 0, 2, 5 and widest 3, so 4 columns.
    widest = std::max(widest, cells.size() - lineStarts.back());
    lineStarts.push_back(static_cast<uint32_t>(cells.size()));
}

CsvGrid CsvGrid::Builder::Finish() {
    CsvGrid grid;
    // Moving the pointers leaves the strings in place, so views stay valid.
    grid.text_ = std::move(text);
    grid.copies_ = std::move(copies);
    grid.cells_ = std::move(cells);
    grid.lineStarts_ = std::move(lineStarts);
    grid.columns_ = static_cast<int>(widest) + 1;
    return grid;
}
