// Reading the ten data tables into typed rows: skipped rows, typed cells, short rows, corrupt tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "game/data/CSVReader.h"
#include "support/TestWorld.h"

namespace {

// Ten table texts holding only their header lines; `slot` and `text` replace one of them.
CSVReader::TableTexts HeaderOnly() {
    CSVReader::TableTexts texts;
    for (int i = 0; i < CSVReader::kTableCount; ++i) {
        // The slot name travels with the text and is what the error messages begin with, so a bad
        // table can be told by its slot.
        texts[static_cast<size_t>(i)] = {CSVReader::kSlotNames[static_cast<size_t>(i)], "header\n"};
    }
    return texts;
}

// Only the text is replaced; the entry keeps its slot name. The other nine tables stay valid, so a
// failure can come from this one alone.
CSVReader::TableTexts With(int slot, std::string text) {
    auto texts = HeaderOnly();
    texts[static_cast<size_t>(slot)].text = std::move(text);
    return texts;
}

// These numbers are positions in kSlotNames and must follow its order. Slot 5, for instance, is
// the one reported as csvDataStatEnemies.
constexpr int kMissions = 0, kItems = 1, kSpawns = 2, kStages = 3, kHeroes = 4, kMonsters = 5, kSkins = 9;

// Each test on a fresh engine, so with no reading yet.
class CSVReaderTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, and with it a new world, so what CSVReader
    // holds statically does not carry over from one test to the next.
    TestWorld world;
};

TEST_F(CSVReaderTest, HeaderOnlyTablesGiveEmptyArrays) {
    EXPECT_FALSE(CSVReader::LastReading());  // a new game has read nothing yet
    ASSERT_TRUE(CSVReader::ReadTables(HeaderOnly()));
    EXPECT_TRUE(CSVReader::LastReading());
    EXPECT_TRUE(CSVReader::Rows().dataMission.empty());
    EXPECT_TRUE(CSVReader::Rows().dataItems.empty());
    EXPECT_TRUE(CSVReader::Rows().dataSkin.empty());
}

// A table with no header line is accepted as empty. That differs from a table with no text bound
// at all, which fails the whole reading.
TEST_F(CSVReaderTest, EmptyTextGivesAnEmptyArray) {
    ASSERT_TRUE(CSVReader::ReadTables(With(kSkins, "")));
    EXPECT_TRUE(CSVReader::Rows().dataSkin.empty());
}

// Of the four lines after the header two survive. A row without its first cell is dropped although
// its other cells are filled, so a row's position is not its id: index 1 holds skin 2.
TEST_F(CSVReaderTest, SkipsTheHeaderBlankLinesAndRowsWithAnEmptyFirstCell) {
    ASSERT_TRUE(CSVReader::ReadTables(With(kSkins,
                                           "idskin,type,heroID,priceSell\n"
                                           "0,1,4,500\n"
                                           "\n"
                                           ",1,5,600\n"
                                           "2,2,6,700\n")));
    ASSERT_EQ(CSVReader::Rows().dataSkin.size(), 2u);
    EXPECT_EQ(CSVReader::Rows().dataSkin[0].heroID, 4);
    EXPECT_EQ(CSVReader::Rows().dataSkin[1].idskin, 2);
    EXPECT_EQ(CSVReader::Rows().dataSkin[1].priceSell, 700);
}

TEST_F(CSVReaderTest, ReadsCarriageReturnLineFeedTables) {
    ASSERT_TRUE(CSVReader::ReadTables(With(kSkins, "h\r\n0,1,4,500\r\n1,0,2,300\r\n")));
    ASSERT_EQ(CSVReader::Rows().dataSkin.size(), 2u);
    // The last column is the one to check: a carriage return left on the line would end up in this
    // cell.
    EXPECT_EQ(CSVReader::Rows().dataSkin[1].priceSell, 300);
}

TEST_F(CSVReaderTest, ReadsEveryColumnOfAWaveRowWithItsQuotedPool) {
    // The comma inside the quotes belongs to the pool. Split there, the row would gain a cell, and
    // NumberWave and the wave texts would be read one column too early.
    ASSERT_TRUE(
        CSVReader::ReadTables(With(kSpawns, "h\n5,3,3,4,2,8,8,9,7,14,14,15,13,\"3_2,5_1\",2,2_3,5,\n")));
    ASSERT_EQ(CSVReader::Rows().dataSpawns.size(), 1u);
    const SpawnEnemiesData& row = CSVReader::Rows().dataSpawns[0];
    EXPECT_EQ(row.id, 5);
    EXPECT_EQ(row.MonsterlevelHP, 4);
    EXPECT_EQ(row.MonsterlevelArmorHard, 7);
    EXPECT_EQ(row.MonsterlevelArmorHell, 13);
    EXPECT_EQ(row.MonsterSpawn, "3_2,5_1");
    EXPECT_EQ(row.NumberWave, 2);
    EXPECT_EQ(row.NumberSpawnWave1, "2_3");
    EXPECT_EQ(row.NumberSpawnWave2, "5");
    EXPECT_EQ(row.NumberSpawnWave3, "");  // a trailing comma gives no cell: absent text reads as empty
}

// The row stops after six cells, the last read from exponent form: 1.5e2 is 150. Only an absent
// real becomes 0; a real cell that is present but empty, or an absent integer, is an error, as the
// corrupt cases show.
TEST_F(CSVReaderTest, RealCellsReadAsInvariantFloatsAndMissingRealsAsZero) {
    // Hero stat row cut short after curspeed: the later real columns are missing.
    ASSERT_TRUE(CSVReader::ReadTables(With(kHeroes, "h\n9,55,612.5,10.25,0,1.5e2\n")));
    ASSERT_EQ(CSVReader::Rows().dataStatHr.size(), 1u);
    const StatRavude& row = CSVReader::Rows().dataStatHr[0];
    EXPECT_EQ(row.curattack, 55);
    EXPECT_FLOAT_EQ(row.curhp, 612.5f);
    EXPECT_FLOAT_EQ(row.curarmor, 10.25f);
    EXPECT_FLOAT_EQ(row.curspeed, 150.0f);
    EXPECT_FLOAT_EQ(row.ienergy, 0.0f);
}

// The stage table has five columns, so "note" and "more" are dropped without an error.
TEST_F(CSVReaderTest, ExtraCellsBeyondTheLastColumnAreIgnored) {
    ASSERT_TRUE(CSVReader::ReadTables(With(kStages, "h\n0,0,4,6,8,note,more\n")));
    ASSERT_EQ(CSVReader::Rows().dataStage.size(), 1u);
    EXPECT_EQ(CSVReader::Rows().dataStage[0].energyHell, 8);
}

struct CorruptCase {
    const char* name;
    int slot;
    std::string text;
    std::string expected;  // the part of the message that names table, row and column
};

class CorruptTableTest : public testing::TestWithParam<CorruptCase> {
protected:
    TestWorld world;
};

TEST_P(CorruptTableTest, StopsWithTableRowAndColumnAndKeepsThePreviousArrays) {
    // A complete earlier reading.
    auto good = HeaderOnly();
    good[kSkins].text = "h\n0,1,4,500\n";
    good[kStages].text = "h\n0,0,4,6,8\n";
    // This reading has to succeed, or there would be no earlier arrays for the failed one to leave
    // alone.
    ASSERT_TRUE(CSVReader::ReadTables(good));

    auto bad = good;
    // Two skins against one in the good tables: if anything of the failed reading were stored, the
    // size check at the end would find 2.
    bad[kSkins].text = "h\n0,1,4,500\n1,1,5,600\n";  // read before the bad table
    // This comes after the skin text on purpose: the IntTooLarge case corrupts the skin table
    // itself and must win over the line above.
    bad[static_cast<size_t>(GetParam().slot)].text = GetParam().text;
    services::Status status = CSVReader::ReadTables(bad);
    ASSERT_FALSE(status);
    // The search is for a part of the message, so wording after the expected piece may change
    // freely.
    EXPECT_NE(status.Message().find(GetParam().expected), std::string::npos) << status.Message();
    EXPECT_FALSE(CSVReader::LastReading());

    // Nothing of the failed reading is stored, neither before nor after the bad table.
    EXPECT_EQ(CSVReader::Rows().dataSkin.size(), 1u);
    EXPECT_EQ(CSVReader::Rows().dataStage.size(), 1u);
}

// Each case fails in its own way: not a number, empty integer, absent integer, empty real, and
// 9999999999, which is above the 32-bit limit of 2147483647. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptTableTest,
    testing::Values(
        CorruptCase{"MalformedReal", kItems, "h\n1,0,0,0,WpDragonWing,0,0,1.2.3\n",
                    "csvDataItems: row 1 (line 2), column 7 'attack': '1.2.3' is not a number"},
        CorruptCase{"EmptyInt", kMissions, "h\n0,0,0,0,0,100,,quest\n",
                    "csvDataMission: row 1 (line 2), column 6 'maxprogress': the cell is empty"},
        CorruptCase{"MissingInt", kStages, "h\n0,0,4\n",
                    "csvDataStage: row 1 (line 2), column 3 'energyHard': the row has no such cell"},
        CorruptCase{"EmptyReal", kMonsters, "h\n\n0,7,Slime,20,,5\n",
                    "csvDataStatEnemies: row 2 (line 3), column 4 'curHp': the cell is empty"},
        CorruptCase{"IntTooLarge", kSkins, "h\n0,1,4,9999999999\n",
                    "csvDataSkin: row 1 (line 2), column 3 'priceSell': '9999999999' does not fit"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(CSVReaderTest, ATableWithoutTextStopsTheReadingBeforeAnythingIsStored) {
    ASSERT_TRUE(CSVReader::ReadTables(With(kSkins, "h\n0,1,4,500\n")));
    auto texts = With(kSkins, "h\n0,1,4,500\n1,1,4,500\n");
    // reset() leaves the slot with no text, which is not the same as an empty string. The skin
    // table has two rows here, so the final size of 1 shows that the first reading stands.
    texts[kMonsters].text.reset();
    services::Status status = CSVReader::ReadTables(texts);
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find("csvDataStatEnemies: no table text is bound"), std::string::npos);
    EXPECT_EQ(CSVReader::Rows().dataSkin.size(), 1u);
}

TEST(CSVReaderComponentTest, ReadsTheSlotTablesWhenItWakes) {
    TestWorld world(TestWorld::Fixtures("game"));
    engine::GameObject* reader = world.Create("Reader");
    // Adding the component is enough to make it read its tables; no frame has to run before the
    // rows are there.
    auto* csv = reader->AddComponent<CSVReader>();
    ASSERT_TRUE(CSVReader::LastReading()) << CSVReader::LastReading().Message();
    ASSERT_EQ(CSVReader::Rows().dataSkin.size(), 2u);
    EXPECT_EQ(CSVReader::Rows().dataSkin[1].heroID, 3);
    ASSERT_EQ(CSVReader::Rows().dataMission.size(), 3u);
    EXPECT_EQ(CSVReader::Rows().dataMission[2].id, 1000);
    // The grids stay on the reader.
    ASSERT_NE(csv->gridDataSkin.Cell(0, 0), nullptr);
    EXPECT_EQ(*csv->gridDataSkin.Cell(0, 0), "idskin");
}

TEST(CSVReaderComponentTest, AMissingTableFileIsReportedByNameAndLogged) {
    TestWorld world(TestWorld::Fixtures("game"));
    // Recent lines are dropped first, so that a match below can only come from this spawn.
    engine::Log::ClearRecent();
    // The object must spawn even though its table is missing; the failure shows in LastReading and
    // the log, not as a null object.
    ASSERT_NE(world.Spawn("ReaderWithMissingTable"), nullptr);
    ASSERT_FALSE(CSVReader::LastReading());
    EXPECT_NE(CSVReader::LastReading().Message().find("csvDataSkin (tables/NoSuchTable.csv)"),
              std::string::npos);
    bool logged = false;
    for (const auto& line : engine::Log::Recent()) logged |= line.find("NoSuchTable") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(CSVReader::Rows().dataSkin.empty());  // the earlier (empty) reading stands
}

}  // namespace
