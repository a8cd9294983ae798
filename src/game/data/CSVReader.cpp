/*
 * Turns ten CSV texts into typed rows in two stages: a splitter cuts each text into a grid of
 * cells, then one row reader per table converts the cells by column position. On waking, the
 * component takes the texts from the engine's resources, splits them into its own grids and fills
 * the shared rows; ReadTables does the same with texts handed in. Tables are known by index 0 to
 * 9, so the orders of slots, grids, names and readers must agree. A bad cell travels as an
 * exception inside the row reading and comes out as a failed Status.
 */
#include "game/data/CSVReader.h"

#include <algorithm>
#include <clocale>
#include <locale>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "game/data/InvariantNumber.h"
#include "game/data/ItemController.h"

ENGINE_COMPONENT(CSVReader);

namespace {

// A cell that cannot be read; caught by ReadRows, never leaves this file.
struct CellError {
    // The finished sentence, place included; ReadRows puts it into the failed Status unchanged.
    std::string message;
};

// The cells of one row, read by position and type.
class RowCells {
public:
    // The grid and the table name are held by reference, so a RowCells must not outlive them;
    // ReadRows builds a fresh one for each row it reads.
    RowCells(const CsvGrid& grid, int row, const std::string& table)
        : grid_(grid), row_(row), table_(table) {}

    // A strict read: a missing cell, an empty one and unparsable text each fail the table. Fail
    // throws, so the dereferences after the first check run on a cell that exists.
    int Int(int column, const char* field) const {
        const std::string_view* cell = grid_.Cell(column, row_);
        if (!cell) Fail(column, field, "the row has no such cell");
        if (cell->empty()) Fail(column, field, "the cell is empty");
        auto value = InvariantNumber::ParseInt(*cell);
        if (!value) Fail(column, field, value.Message());
        return value.Value();
    }
    float Real(int column, const char* field) const {
        const std::string_view* cell = grid_.Cell(column, row_);
        if (!cell) return 0.0f;
        if (cell->empty()) Fail(column, field, "the cell is empty");
        auto value = InvariantNumber::ParseReal(*cell);
        if (!value) Fail(column, field, value.Message());
        return value.Value();
    }
    // Makes no difference between a missing cell and an empty one: both give an empty text. The
    // cell is copied, so the row does not depend on the grid's storage.
    std::string Text(int column) const {
        const std::string_view* cell = grid_.Cell(column, row_);
        return cell ? std::string(*cell) : std::string();
    }
    // A text "min-max" of two whole numbers (an item's sub-stat range), kept as its text.
    std::string RangeText(int column, const char* field) const {
        std::string text = Text(column);
        // The parse serves as a test and its result is dropped: a malformed range is reported with
        // its row and column, while the row still carries the plain text.
        if (!ItemController::ParseRange(text))
            Fail(column, field, fmt::format("\"{}\" is not a range \"min-max\" of whole numbers", text));
        return text;
    }

private:
    [[noreturn]] void Fail(int column, const char* field, const std::string& problem) const {
        throw CellError{fmt::format("{}: row {} (line {}), column {} '{}': {}", table_, row_, row_ + 1,
                                    column, field, problem)};
    }
    const CsvGrid& grid_;
    int row_;
    const std::string& table_;
};

// Calls `read` on the data rows and collects what it returns. The first bad cell ends the table:
// rows already read are dropped and the failure alone comes back, so a caller gets a whole table
// or none.
template <class Row, class Read>
services::Result<std::vector<Row>> ReadRows(const CsvGrid& grid, const std::string& table, Read read) {
    std::vector<Row> rows;
    // The header gives no row. The max keeps a grid without lines from turning -1 into a huge
    // unsigned size.
    rows.reserve(static_cast<size_t>(std::max(grid.LineCount() - 1, 0)));
    for (int j = 1; j < grid.LineCount(); ++j) {
        const std::string_view* first = grid.Cell(0, j);
        // Skips blank lines and lines whose first cell is empty, among them the empty line after a
        // final line feed. Skipped lines still advance j, so reported line numbers stay those of
        // the text.
        if (!first || first->empty()) continue;
        try {
            rows.push_back(read(RowCells(grid, j, table)));
        } catch (const CellError& error) {
            return services::Status::Failure(error.message);
        }
    }
    return rows;
}

// Braced lists evaluate in order, so the first bad cell of a row is the one reported.
services::Result<std::vector<DataMission>> MissionRows(const CsvGrid& g, const std::string& t) {
    // The position alone picks the cell; the name is used in error messages and is not compared
    // with the header row. Moving a column in a table therefore needs the same move here. The
    // values must also stay in the order of the struct's members, since the braces fill it by
    // position.
    return ReadRows<DataMission>(g, t, [](const RowCells& c) {
        return DataMission{c.Int(0, "id"),      c.Int(1, "star"),  c.Int(2, "type"),        c.Int(3, "type2"),
                           c.Int(4, "idbonus"), c.Int(5, "bonus"), c.Int(6, "maxprogress"), c.Text(7)};
    });
}

// Columns 15 to 22 must be ranges, while the texts in 4, 24, 25, 27 and 28 are taken unchecked.
// The last column is a required whole number, so a row needs all 30 cells.
services::Result<std::vector<Items>> ItemRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<Items>(g, t, [](const RowCells& c) {
        return Items{c.Int(0, "id"),
                     c.Int(1, "itemType"),
                     c.Int(2, "level"),
                     c.Int(3, "color"),
                     c.Text(4),
                     c.Int(5, "heroID"),
                     c.Int(6, "hp"),
                     c.Real(7, "attack"),
                     c.Real(8, "armor"),
                     c.Int(9, "dodge"),
                     c.Int(10, "atkspeed"),
                     c.Int(11, "speed"),
                     c.Real(12, "antimagic"),
                     c.Real(13, "crit"),
                     c.Int(14, "critdamage"),
                     c.RangeText(15, "hpSub"),
                     c.RangeText(16, "attackSub"),
                     c.RangeText(17, "armorSub"),
                     c.RangeText(18, "atkSpeedSub"),
                     c.RangeText(19, "speedSub"),
                     c.RangeText(20, "antimagicSub"),
                     c.RangeText(21, "critSub"),
                     c.RangeText(22, "dodgeSub"),
                     c.Int(23, "levelWear"),
                     c.Text(24),
                     c.Text(25),
                     c.Int(26, "priceSell"),
                     c.Text(27),
                     c.Text(28),
                     c.Int(29, "priceCraft")};
    });
}

// Three blocks of four levels follow the id: plain in columns 1 to 4, Hard in 5 to 8, Hell in 9 to
// 12. With block d and place k counted from 0, the column is 1 + 4d + k, so MonsterlevelHPHard is
// 1 + 4 + 2 = 7. NumberWave is required, so a row can stop early only after column 14.
services::Result<std::vector<SpawnEnemiesData>> SpawnRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<SpawnEnemiesData>(g, t, [](const RowCells& c) {
        return SpawnEnemiesData{c.Int(0, "id"),
                                c.Int(1, "Monsterlevel"),
                                c.Int(2, "MonsterlevelAP"),
                                c.Int(3, "MonsterlevelHP"),
                                c.Int(4, "MonsterlevelArmor"),
                                c.Int(5, "MonsterlevelHard"),
                                c.Int(6, "MonsterlevelAPHard"),
                                c.Int(7, "MonsterlevelHPHard"),
                                c.Int(8, "MonsterlevelArmorHard"),
                                c.Int(9, "MonsterlevelHell"),
                                c.Int(10, "MonsterlevelAPHell"),
                                c.Int(11, "MonsterlevelHPHell"),
                                c.Int(12, "MonsterlevelArmorHell"),
                                c.Text(13),
                                c.Int(14, "NumberWave"),
                                c.Text(15),
                                c.Text(16),
                                c.Text(17)};
    });
}

// All five columns are required whole numbers, so a blank Hard or Hell energy fails the table
// instead of counting as 0.
services::Result<std::vector<StageData>> StageRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<StageData>(g, t, [](const RowCells& c) {
        return StageData{c.Int(0, "Id"), c.Int(1, "index"), c.Int(2, "energy"), c.Int(3, "energyHard"),
                         c.Int(4, "energyHell")};
    });
}

services::Result<std::vector<StatRavude>> StatHeroRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<StatRavude>(g, t, [](const RowCells& c) {
        return StatRavude{c.Int(0, "id"),          c.Int(1, "curattack"),      c.Real(2, "curhp"),
                          c.Real(3, "curarmor"),   c.Real(4, "curatkspeed"),   c.Real(5, "curspeed"),
                          c.Real(6, "curcrit"),    c.Real(7, "curdodge"),      c.Real(8, "curarmorpene"),
                          c.Real(9, "curtimecd"),  c.Real(10, "curantimagic"), c.Real(11, "energy"),
                          c.Real(12, "iattack"),   c.Real(13, "ihp"),          c.Real(14, "iarmor"),
                          c.Real(15, "iatkspeed"), c.Real(16, "ispeed"),       c.Real(17, "icrit"),
                          c.Real(18, "idodge"),    c.Real(19, "itimecd"),      c.Real(20, "iantimagic"),
                          c.Real(21, "ienergy")};
    });
}

// The whole number in column 3 forces the first four cells to exist, though the text in column 2
// may be empty. From column 4 on, a row that stops early reads as 0.
services::Result<std::vector<StatEnemies>> StatEnemyRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<StatEnemies>(g, t, [](const RowCells& c) {
        return StatEnemies{c.Int(0, "id"),
                           c.Int(1, "idEnemies"),
                           c.Text(2),
                           c.Int(3, "curAttack"),
                           c.Real(4, "curHp"),
                           c.Real(5, "curArmor"),
                           c.Real(6, "curAtkSpeed"),
                           c.Real(7, "curSpeed"),
                           c.Real(8, "curCrit"),
                           c.Real(9, "curDodge"),
                           c.Real(10, "curArmorPene"),
                           c.Real(11, "curTimeCD"),
                           c.Real(12, "curAntiMagic"),
                           c.Real(13, "iAttack"),
                           c.Real(14, "iHp"),
                           c.Real(15, "iArmor"),
                           c.Real(16, "iAtkSpeed"),
                           c.Real(17, "iSpeed"),
                           c.Real(18, "iCrit"),
                           c.Real(19, "iDodge"),
                           c.Real(20, "iTimeCD"),
                           c.Real(21, "iAntiMagic"),
                           c.Real(22, "TimeAtk"),
                           c.Real(23, "PercentMove")};
    });
}

// The gains are grouped by stat, not by quality. With stat s (attack 0, HP 1, armor 2) and quality
// q from 0 to 4, the column is 1 + 5s + q, so the HP gain of quality 2, ihp3, is 1 + 5 + 2 = 8.
services::Result<std::vector<AttributeRavude>> GrowthRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<AttributeRavude>(g, t, [](const RowCells& c) {
        return AttributeRavude{
            c.Int(0, "id"),        c.Real(1, "iatk1"),    c.Real(2, "iatk2"),    c.Real(3, "iatk3"),
            c.Real(4, "iatk4"),    c.Real(5, "iatk5"),    c.Real(6, "ihp1"),     c.Real(7, "ihp2"),
            c.Real(8, "ihp3"),     c.Real(9, "ihp4"),     c.Real(10, "ihp5"),    c.Real(11, "iarmor1"),
            c.Real(12, "iarmor2"), c.Real(13, "iarmor3"), c.Real(14, "iarmor4"), c.Real(15, "iarmor5")};
    });
}

// The three leading whole numbers are required; the seven stats after them may be cut off at the
// end of a row and then read as 0.
services::Result<std::vector<QualityAttributeRavude>> QualityRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<QualityAttributeRavude>(g, t, [](const RowCells& c) {
        return QualityAttributeRavude{c.Int(0, "id"),        c.Int(1, "quality"), c.Int(2, "levelquality"),
                                      c.Real(3, "attack"),   c.Real(4, "armor"),  c.Real(5, "hp"),
                                      c.Real(6, "atkSpeed"), c.Real(7, "speed"),  c.Real(8, "crit"),
                                      c.Real(9, "dodge")};
    });
}

// There are no optional columns here: a row with fewer than six cells fails the table. SkinRows is
// as strict with its four.
services::Result<std::vector<InfoItemAwaken>> AwakenRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<InfoItemAwaken>(g, t, [](const RowCells& c) {
        return InfoItemAwaken{c.Int(0, "id"),           c.Int(1, "levelID"),   c.Int(2, "color"),
                              c.Int(3, "levelEnhance"), c.Int(4, "expAwaken"), c.Int(5, "goldAwaken")};
    });
}

services::Result<std::vector<SkinData>> SkinRows(const CsvGrid& g, const std::string& t) {
    return ReadRows<SkinData>(g, t, [](const RowCells& c) {
        return SkinData{c.Int(0, "idskin"), c.Int(1, "type"), c.Int(2, "heroID"), c.Int(3, "priceSell")};
    });
}

// The length of the quoted cell that starts with the quote at `open`, or none when the text there does not
// form one: the longest run of non-quote characters and doubled quotes (at least one) that a quote follows.
std::optional<size_t> QuotedCellEnd(std::string_view line, size_t open) {
    size_t q = open + 1;
    // Counts the characters and doubled quotes passed so far. A quoted cell needs at least one, so
    // two quotes with nothing between them give none.
    size_t tokens = 0;
    std::optional<size_t> lastPairClose;  // a doubled quote can also end the cell with its first quote
    while (q < line.size()) {
        if (line[q] != '"') {
            ++q;
            ++tokens;
            continue;
        }
        if (q + 1 < line.size() && line[q + 1] == '"') {
            if (tokens > 0) lastPairClose = q;
            q += 2;
            ++tokens;
            continue;
        }
        break;  // a lone quote
    }
    // In "a,b",c opened at 0, the loop passes a, the comma and b, then stops at the lone quote at
    // 4, which is the result.
    if (q < line.size()) return tokens > 0 ? std::optional<size_t>(q) : std::nullopt;
    // The line ran out without a lone quote, so the last pair is split. In "a"" the pair at 2 and
    // 3 gives the end 2: the cell is a, and the quote at 3 starts the next cell.
    return lastPairClose;
}

// The cells of one line, in order, as pieces of the line (doubled quotes not yet made single): `emit` is
// called with each and whether it holds a double quote at all.
template <class Emit>
void ForEachCell(std::string_view line, Emit&& emit) {
    // The comma that ends a cell is consumed with it, so a,,b gives a, an empty cell and b, while
    // a line a, gives a alone: no empty cell follows a final comma. An empty line gives no cells.
    // A carriage return is not consumed with its cell, so a\r gives a and then an empty cell.
    size_t p = 0;
    const size_t n = line.size();
    auto isBreak = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
    while (p < n) {
        char c = line[p];
        if (isBreak(c)) {
            // An empty cell; a comma is consumed, a line break ends an empty match: both move on by one.
            emit(std::string_view(), false);
            ++p;
            continue;
        }
        size_t next;
        if (c == '"') {
            if (auto close = QuotedCellEnd(line, p)) {
                std::string_view cell = line.substr(p + 1, *close - p - 1);
                emit(cell, cell.find('"') != std::string_view::npos);
                next = *close + 1;
                // The comma is optional here: text straight after the closing quote starts a new
                // cell, so "a"b,c gives a, b and c.
                if (next < n && line[next] == ',') ++next;
                p = next;
                continue;
            }
        }
        // Also reached when a quote at p opens no valid quoted cell; that quote is then an
        // ordinary character and the cell runs to the next comma or line break.
        size_t end = p;
        bool quote = false;
        for (; end < n; ++end) {
            const char x = line[end];
            if (x == ',' || x == '\r' || x == '\n') break;
            quote |= x == '"';
        }
        emit(line.substr(p, end - p), quote);
        next = end;
        if (next < n && line[next] == ',') ++next;
        p = next;
    }
}

// Appends the cell with every pair of adjacent double quotes made one.
void AppendWithSingleQuotes(std::string_view cell, std::string& out) {
    // Pairs are taken from the left and the second quote of each is skipped, so three quotes in a
    // row become two, and four become two as well.
    for (size_t i = 0; i < cell.size(); ++i) {
        out.push_back(cell[i]);
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
}

}  // namespace

// The visited texts are the resource paths that LoadDataGame reads. The grids and names_ are not
// visited, since loading fills them.
void CSVReader::Fields(engine::FieldVisitor& f) {
    f("csvDataMission", csvDataMission);
    f("csvDataItems", csvDataItems);
    f("csvDataSpawn", csvDataSpawn);
    f("csvDataStage", csvDataStage);
    f("csvDataStatHero", csvDataStatHero);
    f("csvDataStatEnemies", csvDataStatEnemies);
    f("csvDataAttributeRavude", csvDataAttributeRavude);
    f("csvDataQualityAttribute", csvDataQualityAttribute);
    f("csvDataInfoItemAwaken", csvDataInfoItemAwaken);
    f("csvDataSkin", csvDataSkin);
}

// The order fixes each table's index for the whole class: csvDataStatHero is 4 here, its grid is 4
// in Grids, and ReadGrids gives g[4] to StatHeroRows. A new table needs the same place in each
// list.
std::array<std::string*, CSVReader::kTableCount> CSVReader::Slots() {
    return {&csvDataMission,        &csvDataItems,       &csvDataSpawn,           &csvDataStage,
            &csvDataStatHero,       &csvDataStatEnemies, &csvDataAttributeRavude, &csvDataQualityAttribute,
            &csvDataInfoItemAwaken, &csvDataSkin};
}

// Pointers into this object's own grids, valid while it lives. ReadGrids takes pointers so that it
// can serve these and the local grids of ReadTables alike.
CSVReader::GridRefs CSVReader::Grids() const {
    return {
        &gridDataMission,        &gridDataItems,       &gridDataSpawn,           &gridDataStage,
        &gridDataStatHero,       &gridDataStatEnemies, &gridDataAttributeRavude, &gridDataQualityAttribute,
        &gridDataInfoItemAwaken, &gridDataSkin};
}

void CSVReader::Awake() {
    SetInvariantCulture();
    services::Status status = LoadDataGame();
    // The grids are read only when every text was found, and lastReading keeps the outcome either
    // way. A failure is logged, not thrown, and the rows of an earlier reading stay in place.
    if (status) status = ReadGrids(Grids(), names_);
    Rows().lastReading = status;
    if (!status) engine::Log::Error("The data tables cannot be read: {}", status.Message());
}

// Fetches all the texts before replacing a grid, so one missing text leaves the grids as they
// were. With no engine or an empty path the text stays unset and loading ends at that table.
services::Status CSVReader::LoadDataGame() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    auto slots = Slots();
    std::array<std::optional<std::string>, kTableCount> texts;
    for (int i = 0; i < kTableCount; ++i) {
        const std::string& path = *slots[static_cast<size_t>(i)];
        // Set before the text is fetched, so that the failure below can name both the slot and its
        // path.
        names_[static_cast<size_t>(i)] = fmt::format("{} ({})", kSlotNames[static_cast<size_t>(i)], path);
        if (!path.empty() && engine) texts[static_cast<size_t>(i)] = engine->resources().ReadText(path);
        if (!texts[static_cast<size_t>(i)]) {
            return services::Status::Failure(names_[static_cast<size_t>(i)] + ": no table text is bound");
        }
    }
    CsvGrid* grids[kTableCount] = {
        &gridDataMission,        &gridDataItems,       &gridDataSpawn,           &gridDataStage,
        &gridDataStatHero,       &gridDataStatEnemies, &gridDataAttributeRavude, &gridDataQualityAttribute,
        &gridDataInfoItemAwaken, &gridDataSkin};
    // Each text is moved into the splitter, so `texts` holds nothing usable after this loop.
    for (int i = 0; i < kTableCount; ++i) *grids[i] = SplitCsvGrid(std::move(*texts[static_cast<size_t>(i)]));
    return services::Status::Success();
}

// The plain slot name stands in until LoadDataGame has reached the table and recorded its path.
std::string CSVReader::TableName(int i) const {
    const std::string& name = names_[static_cast<size_t>(i)];
    return name.empty() ? std::string(kSlotNames[static_cast<size_t>(i)]) : name;
}

// This getter and those after it convert their grid anew on each call and return a separate vector
// or the first bad cell; the shared rows are neither read nor changed. The number given to
// TableName is the slot index and must match the grid.
services::Result<std::vector<DataMission>> CSVReader::GetDataMission() const {
    return MissionRows(gridDataMission, TableName(0));
}
services::Result<std::vector<Items>> CSVReader::GetDataItems() const {
    return ItemRows(gridDataItems, TableName(1));
}
services::Result<std::vector<SpawnEnemiesData>> CSVReader::GetDataSpawns() const {
    return SpawnRows(gridDataSpawn, TableName(2));
}
services::Result<std::vector<StageData>> CSVReader::GetDataStage() const {
    return StageRows(gridDataStage, TableName(3));
}
services::Result<std::vector<StatRavude>> CSVReader::GetDataStatHero() const {
    return StatHeroRows(gridDataStatHero, TableName(4));
}
services::Result<std::vector<StatEnemies>> CSVReader::GetDataStatEnemies() const {
    return StatEnemyRows(gridDataStatEnemies, TableName(5));
}
services::Result<std::vector<AttributeRavude>> CSVReader::GetDataAttributeRavude() const {
    return GrowthRows(gridDataAttributeRavude, TableName(6));
}
services::Result<std::vector<QualityAttributeRavude>> CSVReader::GetDataQualityAttribute() const {
    return QualityRows(gridDataQualityAttribute, TableName(7));
}
services::Result<std::vector<InfoItemAwaken>> CSVReader::GetDataInfoItemAwaken() const {
    return AwakenRows(gridDataInfoItemAwaken, TableName(8));
}
services::Result<std::vector<SkinData>> CSVReader::GetDataSkin() const {
    return SkinRows(gridDataSkin, TableName(9));
}

// Leaves doubled quotes as they stand: "a""b" gives a""b here, where SplitCsvGrid stores a"b.
std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    ForEachCell(line, [&cells](std::string_view cell, bool) { cells.emplace_back(cell); });
    return cells;
}

CsvGrid CSVReader::SplitCsvGrid(std::string text) {
    // The text moves into the builder before the view is taken, because the cells added below are
    // pieces of the builder's text.
    CsvGrid::Builder grid(std::move(text));
    const std::string_view all = grid.Text();
    // Every cell but the last of a line ends at a comma: room for them all at once.
    grid.cells.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), ',') +
                                           std::count(all.begin(), all.end(), '\n') + 1));
    std::string single;
    size_t start = 0;
    while (true) {
        // Lines are cut at each line feed before quotes are looked at, so a quoted cell cannot
        // span lines. A text that ends in a line feed gives one more, empty line.
        size_t feed = all.find('\n', start);
        std::string_view line = all.substr(start, feed == std::string_view::npos ? all.npos : feed - start);
        ForEachCell(line, [&](std::string_view cell, bool quote) {
            // Only a cell with a doubled quote needs rebuilding. It goes through AddCopiedCell
            // because `single` is scratch space, cleared for the next such cell.
            if (!quote || cell.find("\"\"") == std::string_view::npos) return grid.AddCell(cell);
            single.clear();
            AppendWithSingleQuotes(cell, single);
            grid.AddCopiedCell(single);
        });
        grid.EndLine();
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return grid.Finish();
}

// Acts on the whole process, not just on the tables: C library number formatting and parsing use a
// decimal point from here on.
void CSVReader::SetInvariantCulture() {
    try {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    } catch (...) {
        // The tables parse without the process locale anyway; a refusal here changes nothing.
    }
}

services::Status CSVReader::ReadTables(const TableTexts& texts) {
    Names names;
    // Checks every text before splitting the first, so a missing one costs no parsing and leaves
    // the stored rows alone; just lastReading changes.
    for (int i = 0; i < kTableCount; ++i) {
        const TableText& table = texts[static_cast<size_t>(i)];
        names[static_cast<size_t>(i)] = table.name.empty() ? kSlotNames[static_cast<size_t>(i)] : table.name;
        if (!table.text) {
            Rows().lastReading =
                services::Status::Failure(names[static_cast<size_t>(i)] + ": no table text is bound");
            return Rows().lastReading;
        }
    }
    std::array<CsvGrid, kTableCount> grids;
    GridRefs refs;
    for (int i = 0; i < kTableCount; ++i) {
        // The splitter takes its text by value, so the caller's text is copied and stays whole.
        // The pointers in refs lead into the local array, which lives until ReadGrids has
        // returned.
        grids[static_cast<size_t>(i)] = SplitCsvGrid(*texts[static_cast<size_t>(i)].text);
        refs[static_cast<size_t>(i)] = &grids[static_cast<size_t>(i)];
    }
    Rows().lastReading = ReadGrids(refs, names);
    return Rows().lastReading;
}

// Tables are tried in index order and the first failure is returned, so a bad cell in table 3
// hides one in table 7. This does not set lastReading; Awake and ReadTables store the result
// themselves.
services::Status CSVReader::ReadGrids(const GridRefs& g, const Names& n) {
    // Read everything first and store only when every table was read, so a bad cell anywhere leaves the
    // arrays of the previous reading whole.
    auto missions = MissionRows(*g[0], n[0]);
    if (!missions) return missions.GetStatus();
    auto items = ItemRows(*g[1], n[1]);
    if (!items) return items.GetStatus();
    auto spawns = SpawnRows(*g[2], n[2]);
    if (!spawns) return spawns.GetStatus();
    auto stages = StageRows(*g[3], n[3]);
    if (!stages) return stages.GetStatus();
    auto heroes = StatHeroRows(*g[4], n[4]);
    if (!heroes) return heroes.GetStatus();
    auto enemies = StatEnemyRows(*g[5], n[5]);
    if (!enemies) return enemies.GetStatus();
    auto growth = GrowthRows(*g[6], n[6]);
    if (!growth) return growth.GetStatus();
    auto quality = QualityRows(*g[7], n[7]);
    if (!quality) return quality.GetStatus();
    auto awaken = AwakenRows(*g[8], n[8]);
    if (!awaken) return awaken.GetStatus();
    auto skins = SkinRows(*g[9], n[9]);
    if (!skins) return skins.GetStatus();

    // The new arrays are moved in over the old ones, so pointers or references to rows must not be
    // kept across a reading.
    TableRows& rows = Rows();
    rows.dataMission = missions.TakeValue();
    rows.dataItems = items.TakeValue();
    rows.dataSpawns = spawns.TakeValue();
    rows.dataStage = stages.TakeValue();
    rows.dataStatHr = heroes.TakeValue();
    rows.dataStatEnemies = enemies.TakeValue();
    rows.dataAttributeRavude = growth.TakeValue();
    rows.dataQualityAttribute = quality.TakeValue();
    rows.dataInfoItemAwaken = awaken.TakeValue();
    rows.dataSkin = skins.TakeValue();
    return services::Status::Success();
}
