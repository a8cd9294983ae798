#pragma once
// MissionDatabase: the mission table kept as text, one Row of eight cells per data row, with a find and a
// find-all per column. Unlike the table reader it skips no rows and keeps every value as text.
//
// Parsing: cells are separated by commas; a cell that starts with a double quote runs to the closing quote
// (a doubled quote inside stands for one quote, and the cell may hold commas and line breaks); rows end at a
// line feed (a carriage return before it is dropped); empty lines at the end of the text are ignored.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Status.h"

class MissionDatabase {
public:
    struct Row {
        std::string id, star, type, type2, idbonus, bonus, maxprogress, nameicon;
    };

    // Empties the rows, then appends one per parsed row after the header. A row with fewer than eight
    // cells stops the load there: the rows before it stay, and the loaded flag keeps its previous value.
    services::Status Load(std::string_view text);

    bool IsLoaded() const { return isLoaded; }
    const std::vector<std::shared_ptr<Row>>& GetRowList() const { return rowList; }
    int NumRows() const { return static_cast<int>(rowList.size()); }
    // The row at a position; none for a position outside the rows (negative ones included).
    std::shared_ptr<Row> GetAt(int i) const;

    std::shared_ptr<Row> Find_id(std::string_view v) const { return Find(&Row::id, v); }
    std::vector<std::shared_ptr<Row>> FindAll_id(std::string_view v) const { return FindAll(&Row::id, v); }
    std::shared_ptr<Row> Find_star(std::string_view v) const { return Find(&Row::star, v); }
    std::vector<std::shared_ptr<Row>> FindAll_star(std::string_view v) const {
        return FindAll(&Row::star, v);
    }
    std::shared_ptr<Row> Find_type(std::string_view v) const { return Find(&Row::type, v); }
    std::vector<std::shared_ptr<Row>> FindAll_type(std::string_view v) const {
        return FindAll(&Row::type, v);
    }
    std::shared_ptr<Row> Find_type2(std::string_view v) const { return Find(&Row::type2, v); }
    std::vector<std::shared_ptr<Row>> FindAll_type2(std::string_view v) const {
        return FindAll(&Row::type2, v);
    }
    std::shared_ptr<Row> Find_idbonus(std::string_view v) const { return Find(&Row::idbonus, v); }
    std::vector<std::shared_ptr<Row>> FindAll_idbonus(std::string_view v) const {
        return FindAll(&Row::idbonus, v);
    }
    std::shared_ptr<Row> Find_bonus(std::string_view v) const { return Find(&Row::bonus, v); }
    std::vector<std::shared_ptr<Row>> FindAll_bonus(std::string_view v) const {
        return FindAll(&Row::bonus, v);
    }
    std::shared_ptr<Row> Find_maxprogress(std::string_view v) const { return Find(&Row::maxprogress, v); }
    std::vector<std::shared_ptr<Row>> FindAll_maxprogress(std::string_view v) const {
        return FindAll(&Row::maxprogress, v);
    }
    std::shared_ptr<Row> Find_nameicon(std::string_view v) const { return Find(&Row::nameicon, v); }
    std::vector<std::shared_ptr<Row>> FindAll_nameicon(std::string_view v) const {
        return FindAll(&Row::nameicon, v);
    }

    // The rows of a comma-separated text, header first, as described above.
    static std::vector<std::vector<std::string>> ParseRows(std::string_view text);

private:
    std::shared_ptr<Row> Find(std::string Row::*column, std::string_view value) const;
    std::vector<std::shared_ptr<Row>> FindAll(std::string Row::*column, std::string_view value) const;

    std::vector<std::shared_ptr<Row>> rowList;
    bool isLoaded = false;
};
