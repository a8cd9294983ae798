#include "game/data/CsvGrid.h"

#include <algorithm>

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> lines) : lines_(std::move(lines)) {
    size_t widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, line.size());
    columns_ = static_cast<int>(widest) + 1;
}

const std::string* CsvGrid::Cell(int column, int row) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(lines_.size())) return nullptr;
    const auto& line = lines_[static_cast<size_t>(row)];
    if (column >= static_cast<int>(line.size())) return nullptr;
    return &line[static_cast<size_t>(column)];
}
