#pragma once
// CSVReader: the title scene's reader of the ten data tables.
//
// Each of the ten slots names one table text under content/ (the defaults are the game's tables). When its
// object wakes, the reader switches the process to the invariant number culture, splits the ten texts into
// grids and reads every grid into typed row records, which it keeps in the arrays of Rows() (one set per game
// context) for the rest of the game. A reading is all or nothing: when a slot has no text, or a cell cannot
// be read, the reading stops with a message naming the table, the row and the column, no array changes and
// the failure stays available in LastReading() for the start-up to show.
//
// Splitting a line: at each position a comma, carriage return or line feed gives an empty cell (a comma is
// stepped over); a double quote followed by quoted text and a closing quote gives the text between the quotes
// (doubled quotes stay doubled until the grid step); otherwise the cell runs to the next comma, carriage
// return or line feed. A comma right after a cell is stepped over, and the end of the line gives no further
// cell, so "a," is one cell while "a,\r" gives "a" and an empty cell. The grid step replaces every pair of
// adjacent double quotes in a cell with one.
//
// Rows: row 0 (the header) is never read, and a row whose first cell is absent or empty is skipped. Cells are
// read by column position: an int cell must be present and a whole number, a real cell reads as 0 when absent
// and must otherwise be a number, a text cell is taken as it stands (an absent text cell reads as empty
// text).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/data/AttributeRavude.h"
#include "game/data/CsvGrid.h"
#include "game/data/DataMission.h"
#include "game/data/InfoItemAwaken.h"
#include "game/data/Items.h"
#include "game/data/QualityAttributeRavude.h"
#include "game/data/SkinData.h"
#include "game/data/SpawnEnemiesData.h"
#include "game/data/StageData.h"
#include "game/data/StatEnemies.h"
#include "game/data/StatRavude.h"
#include "services/Result.h"
#include "services/Status.h"

// The rows of the reader's last complete reading, one set per game context (CSVReader::Rows()), shared
// by the whole game and replaced whole by the next reading.
struct CsvTableRows {
    std::vector<DataMission> dataMission;
    std::vector<Items> dataItems;
    std::vector<SpawnEnemiesData> dataSpawns;
    std::vector<StageData> dataStage;
    std::vector<StatRavude> dataStatHr;
    std::vector<StatEnemies> dataStatEnemies;
    std::vector<AttributeRavude> dataAttributeRavude;
    std::vector<QualityAttributeRavude> dataQualityAttribute;
    std::vector<InfoItemAwaken> dataInfoItemAwaken;
    std::vector<SkinData> dataSkin;
    services::Status lastReading = services::Status::Failure("the data tables have not been read");
};

class CSVReader : public engine::Behaviour {
public:
    static constexpr int kTableCount = 10;
    // The slots in reading order, and the game's tables they name by default.
    static constexpr std::array<const char*, kTableCount> kSlotNames = {
        "csvDataMission",        "csvDataItems",       "csvDataSpawn",           "csvDataStage",
        "csvDataStatHero",       "csvDataStatEnemies", "csvDataAttributeRavude", "csvDataQualityAttribute",
        "csvDataInfoItemAwaken", "csvDataSkin"};
    static constexpr std::array<const char*, kTableCount> kDefaultPaths = {
        "tables/Missions.csv",   "tables/Items.csv",        "tables/StageWaves.csv", "tables/Stages.csv",
        "tables/HeroStats.csv",  "tables/MonsterStats.csv", "tables/HeroGrowth.csv", "tables/HeroQuality.csv",
        "tables/ItemAwaken.csv", "tables/Skins.csv"};

    // One table to read: a name for messages and its text (none when no text is bound).
    struct TableText {
        std::string name;
        std::optional<std::string> text;
    };
    using TableTexts = std::array<TableText, kTableCount>;

    // Scene slots: resource paths of the table texts.
    std::string csvDataMission = kDefaultPaths[0];
    std::string csvDataItems = kDefaultPaths[1];
    std::string csvDataSpawn = kDefaultPaths[2];
    std::string csvDataStage = kDefaultPaths[3];
    std::string csvDataStatHero = kDefaultPaths[4];
    std::string csvDataStatEnemies = kDefaultPaths[5];
    std::string csvDataAttributeRavude = kDefaultPaths[6];
    std::string csvDataQualityAttribute = kDefaultPaths[7];
    std::string csvDataInfoItemAwaken = kDefaultPaths[8];
    std::string csvDataSkin = kDefaultPaths[9];

    // The split form of each table, kept after reading.
    CsvGrid gridDataMission, gridDataItems, gridDataSpawn, gridDataStage, gridDataStatHero,
        gridDataStatEnemies, gridDataAttributeRavude, gridDataQualityAttribute, gridDataInfoItemAwaken,
        gridDataSkin;

    // The rows of the last complete reading in the running engine's game context.
    using TableRows = CsvTableRows;
    static TableRows& Rows();

    void Fields(engine::FieldVisitor& f) override;
    void Awake() override;

    // Reads the ten slot texts and splits them into the ten grids; fails when a slot has no text.
    services::Status LoadDataGame();
    // Each reads its grid into a new list of rows, or fails at the first bad cell.
    services::Result<std::vector<DataMission>> GetDataMission() const;
    services::Result<std::vector<Items>> GetDataItems() const;
    services::Result<std::vector<SpawnEnemiesData>> GetDataSpawns() const;
    services::Result<std::vector<StageData>> GetDataStage() const;
    services::Result<std::vector<StatRavude>> GetDataStatHero() const;
    services::Result<std::vector<StatEnemies>> GetDataStatEnemies() const;
    services::Result<std::vector<AttributeRavude>> GetDataAttributeRavude() const;
    services::Result<std::vector<QualityAttributeRavude>> GetDataQualityAttribute() const;
    services::Result<std::vector<InfoItemAwaken>> GetDataInfoItemAwaken() const;
    services::Result<std::vector<SkinData>> GetDataSkin() const;

    // The grid keeps the text (moved in, or copied once) and views it.
    static CsvGrid SplitCsvGrid(std::string text);
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    // Number parsing and formatting that names no culture uses the invariant one from here on.
    static void SetInvariantCulture();
    // Reads ten table texts, in slot order, into the static arrays: all of them or none.
    static services::Status ReadTables(const TableTexts& texts);
    // The outcome of the latest reading (a failure before the first one).
    static const services::Status& LastReading() { return Rows().lastReading; }

private:
    using GridRefs = std::array<const CsvGrid*, kTableCount>;
    using Names = std::array<std::string, kTableCount>;
    static services::Status ReadGrids(const GridRefs& grids, const Names& names);
    GridRefs Grids() const;
    std::string TableName(int i) const;
    std::array<std::string*, kTableCount> Slots();

    Names names_;
};
