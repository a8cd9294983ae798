/*
 * Parses comma-separated text into cells and keeps the data rows as shared Row objects. Load runs
 * ParseRows first and then checks and copies row by row, and the lookups scan the resulting list
 * in table order.
 */
#include "game/data/MissionDatabase.h"

#include <fmt/format.h>

std::vector<std::vector<std::string>> MissionDatabase::ParseRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Tells a cell that was opened from one not begun: a quoted empty cell leaves the text empty
    // but still counts at the end of the text.
    bool cellStarted = false;
    auto endCell = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has no guaranteed content, so it is cleared before the next cell
        // uses it.
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Looks one character ahead: "a""b" gives a"b, and the extra step keeps the second
                // quote from closing the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell.push_back(c);
            }
            continue;
        }
        // A quote opens a quoted cell only as its first character; later it is plain text, so 5"x
        // stays as written.
        if (c == '"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n') {
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();
            endRow();
        } else {
            cell.push_back(c);
            cellStarted = true;
        }
    }
    // Closes a last row that has no line feed. The row test covers text ending in a comma: "a,"
    // gives two cells, the second empty.
    if (cellStarted || !cell.empty() || !row.empty()) endRow();
    // Empty lines at the end of the text are not rows.
    while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

services::Status MissionDatabase::Load(std::string_view text) {
    rowList.clear();
    auto rows = ParseRows(text);
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        // An empty line between data rows parses as one empty cell and so fails here. Row 0 is the
        // header, so the message counts data rows from 1. Cells past the eighth are ignored.
        if (cells.size() < 8) {
            return services::Status::Failure(
                fmt::format("mission table: row {} has {} cells, 8 are needed", r, cells.size()));
        }
        auto row = std::make_shared<Row>();
        row->id = cells[0];
        row->star = cells[1];
        row->type = cells[2];
        row->type2 = cells[3];
        row->idbonus = cells[4];
        row->bonus = cells[5];
        row->maxprogress = cells[6];
        row->nameicon = cells[7];
        rowList.push_back(std::move(row));
    }
    isLoaded = true;
    return services::Status::Success();
}

std::shared_ptr<MissionDatabase::Row> MissionDatabase::GetAt(int i) const {
    if (i < 0 || i >= NumRows()) return nullptr;
    return rowList[static_cast<size_t>(i)];
}

// The member pointer picks the column, so one scan serves every Find_ method. The comparison is on
// exact text ("1" does not match "01") and the first match wins.
std::shared_ptr<MissionDatabase::Row> MissionDatabase::Find(std::string Row::*column,
                                                            std::string_view value) const {
    for (const auto& row : rowList) {
        if ((*row).*column == value) return row;
    }
    return nullptr;
}

std::vector<std::shared_ptr<MissionDatabase::Row>> MissionDatabase::FindAll(std::string Row::*column,
                                                                            std::string_view value) const {
    std::vector<std::shared_ptr<Row>> found;
    for (const auto& row : rowList) {
        if ((*row).*column == value) found.push_back(row);
    }
    return found;
}
