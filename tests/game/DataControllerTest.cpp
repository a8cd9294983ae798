// The record lists: lookups, and their filling from the data tables at the title scene.
#include <gtest/gtest.h>

#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "support/TestWorld.h"

namespace {

// Each test on a fresh engine, so on empty lists.
class DataControllerTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each TEST_F, so this member exists before a body runs
    // and is destroyed after it. The bodies never name it; they reach the lists through
    // DataController::Get().
    TestWorld world;
};

// Id 0 is a real key for heroes and stages in the tests below, so absence has to show as a null
// pointer and not as a default record.
TEST_F(DataControllerTest, EveryLookupOnEmptyListsIsNone) {
    EXPECT_EQ(DataController::Get().GetHeroByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(0, 0, 0, 0), nullptr);
    // The two mission ids fall on either side of the bound that picks the list, so both mission
    // lists are searched while empty.
    EXPECT_EQ(DataController::Get().GetMissionMainByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetMissionMainByID(1000), nullptr);
    EXPECT_EQ(DataController::Get().GetStatEnemiesByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetMissionEventByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetMissionSpecialByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetStageInfoSpawnByIDStage(0), nullptr);
    EXPECT_EQ(DataController::Get().GetStageInfoByIDStage(0), nullptr);
    EXPECT_EQ(DataController::Get().GetSkinHero(0), nullptr);
    EXPECT_EQ(DataController::Get().GetStatHeroByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetAttributeHeroByID(0), nullptr);
    EXPECT_EQ(DataController::Get().GetQualityAttributeHeroByID(0, 0, 0), nullptr);
    EXPECT_EQ(DataController::Get().GetListItemInfoAwaken(0, 0, 0), nullptr);
    EXPECT_EQ(DataController::Get().GetListItemByID(0), nullptr);
    EXPECT_EQ(DataController::Get()._DataCompetitor, nullptr);
}

TEST_F(DataControllerTest, MissionLookupPicksTheListByTheThousandBound) {
    // The second argument of Create ends up in typeMission and marks the list a record came from:
    // 0 for the system list, 1 for the daily one. Ids below 1000 are looked up in the system list,
    // ids from 1000 on in the daily list.
    DataController::Get().ListMissionSystem.push_back(MissionMain::Create(999, 0, 0, 0, 0));
    DataController::Get().ListMissionDaily.push_back(MissionMain::Create(1000, 1, 0, 0, 0));
    DataController::Get().ListMissionDaily.push_back(
        MissionMain::Create(999, 1, 0, 0, 0));  // wrong list: not seen
    ASSERT_NE(DataController::Get().GetMissionMainByID(999), nullptr);
    EXPECT_EQ(DataController::Get().GetMissionMainByID(999)->typeMission, 0);
    ASSERT_NE(DataController::Get().GetMissionMainByID(1000), nullptr);
    EXPECT_EQ(DataController::Get().GetMissionMainByID(1000)->typeMission, 1);
    // The daily list still holds a record with id 999 here. The null result shows that an id
    // missing from its own list is not looked for in the other one.
    DataController::Get().ListMissionSystem.clear();
    EXPECT_EQ(DataController::Get().GetMissionMainByID(999), nullptr);
}

// Builds an item with just the five fields the catalogue lookup deals with; the rest keep their
// defaults. GetInfoItemBytype takes its keys in the same order as the parameters after the id:
// type, level, colour, hero.
std::shared_ptr<ItemController> Catalogue(int id, int type, int level, int colour, int hero) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->type = type;
    item->levelID = level;
    item->colour = colour;
    item->heroID = hero;
    return item;
}

TEST_F(DataControllerTest, CatalogueLookupComparesTheHeroOnlyForWeaponsAndArtifacts) {
    // Items 1 and 2 share level, colour and hero and differ in type; items 2 and 3 differ only in
    // hero. The query (0, 2, 1, 3) must therefore pass over item 2, whose hero is 5, and go on to
    // item 3.
    DataController::Get().Items = {Catalogue(1, 4, 2, 1, 5), Catalogue(2, 0, 2, 1, 5),
                                   Catalogue(3, 0, 2, 1, 3), Catalogue(4, 2, 0, 4, 7)};
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(4, 2, 1, 0)->ItemID, 1);  // ring: any hero
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(4, 2, 1, -1)->ItemID, 1);
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(0, 2, 1, 3)->ItemID, 3);  // weapon: its hero
    // Hero 0 is no wildcard for a weapon: the two weapons belong to heroes 5 and 3, so nothing
    // matches.
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(0, 2, 1, 0), nullptr);
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(2, 0, 4, 7)->ItemID, 4);  // artifact: its hero
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(2, 0, 4, 6), nullptr);
    EXPECT_EQ(DataController::Get().GetInfoItemBytype(4, 2, 2, 5), nullptr);  // colour differs
}

TEST_F(DataControllerTest, FirstOfTwoEqualIdsWinsAndRecordsAreSharedNotCopied) {
    // The third argument is the id the lookup compares. This record stands second in the list,
    // ahead of another with id 4, so the search has to skip id 5 and stop at the first match.
    auto first = SkinRavude::Create(0, 0, 4, 1);
    DataController::Get().ListSkinRavude = {SkinRavude::Create(5, 0, 2, 1), first,
                                            SkinRavude::Create(7, 0, 4, 1)};
    // Comparing shared pointers compares addresses, so a copy with equal fields would fail here.
    EXPECT_EQ(DataController::Get().GetSkinHero(4), first);
    // The result is the list's own record, so a write through it reaches every other holder of
    // that record.
    DataController::Get().GetSkinHero(4)->unlock = 1;
    EXPECT_EQ(DataController::Get().ListSkinRavude[1]->unlock, 1);
}

TEST_F(DataControllerTest, LookupAfterARestoreSearchesTheNewListAndOldHoldersKeepTheirRecord) {
    DataController::Get().ListHeroInfo = {HeroInfo::Create(HeroInfoObs{})};
    // Looking the hero up before the list is replaced matters: a result remembered by id would
    // still give soul 0 below, where the new record has 42.
    auto old = DataController::Get().GetHeroByID(0);
    HeroInfoObs restored;
    restored.soul = 42;
    // The assignment drops the list's share of the old record, while the shared pointer in old
    // keeps that record alive.
    DataController::Get().ListHeroInfo = HeroInfo::CreateList(std::vector<HeroInfoObs>{restored});
    EXPECT_EQ(DataController::Get().GetHeroByID(0)->soul, 42);
    EXPECT_EQ(old->soul, 0);  // still valid for whoever held it
}

TEST_F(DataControllerTest, ThreeKeyLookups) {
    // The first three arguments are the keys in lookup order and the fourth is the attack. Both
    // rows agree on the first two keys, so (2, 1, 4) must go past the row with attack 5 to the one
    // with 6.
    DataController::Get().ListHeroQualityAttribute = {
        HeroQualityAttribute::Create(2, 1, 3, 5, 0, 0, 0, 0, 0, 0),
        HeroQualityAttribute::Create(2, 1, 4, 6, 0, 0, 0, 0, 0, 0)};
    EXPECT_FLOAT_EQ(DataController::Get().GetQualityAttributeHeroByID(2, 1, 4)->attack, 6);
    EXPECT_EQ(DataController::Get().GetQualityAttributeHeroByID(2, 2, 4), nullptr);
    // The leading 0 is not part of the key: the lookup compares the next three values, 3, 1 and 5.
    // The last value is the gold.
    DataController::Get().ListItemAwaken = {ItemAwakenInfo::Create(0, 3, 1, 5, 40, 300)};
    EXPECT_EQ(DataController::Get().GetListItemInfoAwaken(3, 1, 5)->goldAwaken, 300);
    EXPECT_EQ(DataController::Get().GetListItemInfoAwaken(3, 1, 6), nullptr);
}

// --- filling the lists from the tables

CSVReader::TableTexts Tables() {
    CSVReader::TableTexts t;
    // Each table starts as a header with no data rows, which the reader accepts. Table 0 stays
    // like this; the others used here are replaced below.
    for (int i = 0; i < CSVReader::kTableCount; ++i) t[static_cast<size_t>(i)] = {"", "header\n"};
    t[1].text =  // items: a ring with a 0 in its count list, and a weapon
        "h\n"
        "10,4,2,1,HunterRing,0,0,5,0,0,0,0,0,0,30,1-2,3-4,0-0,0-0,1-1,0-0,0-0,0-0,8,100_200,1_2,40,"
        "201_0_205,3_5_1,500\n"
        "11,0,1,2,WpDragonWing,2,0,12.5,0,0,0,0,0,3,0,0-0,2-6,0-0,1-3,0-0,0-0,1-2,0-0,8,100,1,40,7_8,2_2,"
        "900\n";
    // The quotes keep 0_5,1_5 in one cell. A trailing comma adds no cell, so the first row ending
    // in "5," and the second ending in "6,," both come to 17 cells, the last one of the second row
    // being empty.
    t[2].text =
        "h\n0,1,1,1,1,3,3,3,3,5,5,5,5,\"0_5,1_5\",2,3_2,5,\n1,2,2,2,2,4,4,4,4,6,6,6,6,\"1_6\",1,6,,\n";
    t[3].text = "h\n7,0,3,5,7\n7,1,4,6,8\n";  // two rows with the same Id
    t[4].text =
        "h\n5,50,600,10,0,180,15,5,0,0,20,30,5,60,1.5,0,0,0.1,0.1,0.2,0.3,0.5\n"
        "5,40,800,14,0,160,10,5,0,0,25,28,4,80,2,0,0,0.1,0.1,0.2,0.3,0.5\n";
    // The first two columns differ, 0 and 86, so that finding the row by 86 shows which of them is
    // the key.
    t[5].text = "h\n0,86,Rorar,100,5000,50,0,100,0,10,0,0,30,10,500,5,0,0,0,0,0,0,2.5,40\n";
    t[6].text = "h\n5,5,6,7,8,9,60,70,80,90,100,1,1.5,2,2.5,3\n";
    t[7].text = "h\n5,0,0,0,0,0,0,0,0,0\n5,1,3,2,1,30,0,0,1,0\n";
    // After the first column come the three lookup keys, then experience and gold: the second row
    // is found by (0, 0, 1) and gives 12 and 120.
    t[8].text = "h\n0,0,0,0,10,100\n1,0,0,1,12,120\n";
    t[9].text = "h\n0,1,0,500\n1,2,5,300\n";
    return t;
}

// Gives four lists of equal length n. Each text carries its own position and its list's name, so a
// text paired with the wrong stage or taken from the wrong list shows up in a comparison.
StageTexts Texts(size_t n) {
    StageTexts s;
    for (size_t k = 0; k < n; ++k) {
        s.bonusData.push_back("bonus" + std::to_string(k));
        s.cupData.push_back("cup" + std::to_string(k));
        s.cupDataHard.push_back("hard" + std::to_string(k));
        s.cupDataHell.push_back("hell" + std::to_string(k));
    }
    return s;
}

TEST_F(DataControllerTest, AppendsOneRecordPerRowKeyedAsTheTablesSay) {
    // The reading has to come first: AppendTableRecords is handed only the stage texts and takes
    // the rows from the last reading.
    ASSERT_TRUE(CSVReader::ReadTables(Tables())) << CSVReader::LastReading().Message();
    // Two texts per list match the two stage rows; a shorter list makes the call fail.
    ASSERT_TRUE(DataController::Get().AppendTableRecords(Texts(2)));

    // Stages: ids by position, not by the Id column, paired with the texts at the same position.
    ASSERT_EQ(DataController::Get().ListStageInfo.size(), 2u);
    // Both stage rows have 7 in their Id column, so stage 1 can only be found by its position.
    auto second = DataController::Get().GetStageInfoByIDStage(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(second->bonusData, "bonus1");
    EXPECT_EQ(second->cupDataHell, "hell1");
    EXPECT_EQ(second->energyHard, 6);

    // Hero stats: the k-th row is hero k whatever its id column says; battle values start at 0.
    auto hero1 = DataController::Get().GetStatHeroByID(1);
    ASSERT_NE(hero1, nullptr);
    EXPECT_EQ(hero1->curAtk, 40);
    EXPECT_FLOAT_EQ(hero1->curHP, 800);
    EXPECT_FLOAT_EQ(hero1->curEnergy, 28);
    EXPECT_FLOAT_EQ(hero1->iEnergy, 0.5f);
    EXPECT_EQ(hero1->attack, 0);
    // Both rows hold 5 in their id column, yet no hero is found under 5, as the ids given are 0
    // and 1.
    EXPECT_EQ(DataController::Get().GetStatHeroByID(5), nullptr);

    // Monsters are keyed by their monster id column.
    auto rorar = DataController::Get().GetStatEnemiesByID(86);
    ASSERT_NE(rorar, nullptr);
    EXPECT_FLOAT_EQ(rorar->curHP, 5000);
    EXPECT_FLOAT_EQ(rorar->TimeAtk, 2.5f);
    EXPECT_FLOAT_EQ(rorar->percentMove, 40);

    // Catalogue entries: the fixed values of a catalogue item and the paired materials.
    auto ring = DataController::Get().GetInfoItemBytype(4, 2, 1, 99);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->ItemID, 10);
    EXPECT_EQ(ring->levelItem, 1);
    EXPECT_EQ(ring->requied, 8);
    // isUse holds the id of the wearing hero, and -1 means nobody wears the item.
    EXPECT_EQ(ring->isUse, -1);
    EXPECT_FLOAT_EQ(ring->CritDamage, 30);
    EXPECT_EQ(ring->stringsubHP, "1-2");
    EXPECT_EQ(ring->stringsubATK, "3-4");
    EXPECT_EQ(ring->stringsubSpeed, "1-1");
    EXPECT_EQ(ring->priceUp, "100_200");
    // Ids and counts are paired by position, 201_0_205 with 3_5_1. The pair with id 0 is dropped
    // from both lists, so 3 stays with 201 and 1 with 205.
    EXPECT_EQ(ring->idMaterial, "201_205");
    EXPECT_EQ(ring->numberMaterial, "3_1");
    EXPECT_EQ(ring->CraftMaterials(), (std::vector<std::pair<int, int>>{{201, 3}, {205, 1}}));
    EXPECT_EQ(ring->idArtifact, std::vector<int>(6, 0));
    auto weapon = DataController::Get().GetInfoItemBytype(0, 1, 2, 2);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FLOAT_EQ(weapon->ATK, 12.5f);
    EXPECT_FLOAT_EQ(weapon->Crit, 3);
    EXPECT_EQ(weapon->stringsubCrit, "1-2");
    EXPECT_EQ(weapon->stringsubDodge, "0-0");

    // The expected value is a string: the spawn number is kept as text.
    EXPECT_EQ(DataController::Get().GetStageInfoSpawnByIDStage(1)->NumberSpawnWave1, "6");
    EXPECT_FLOAT_EQ(DataController::Get().GetAttributeHeroByID(5)->iarmor5, 3);
    EXPECT_FLOAT_EQ(DataController::Get().GetQualityAttributeHeroByID(5, 1, 3)->hp, 30);
    EXPECT_EQ(DataController::Get().GetListItemInfoAwaken(0, 0, 1)->expAwaken, 12);
    ASSERT_EQ(DataController::Get().ListInfoSkin.size(), 2u);
    EXPECT_EQ(DataController::Get().ListInfoSkin[1]->heroID, 5);
}

TEST_F(DataControllerTest, AppendsWithoutClearing) {
    // One reading serves both calls, so appending does not use up the rows. Each call adds two
    // skins and two stages, giving four; a caller who wants only the new records has to empty the
    // lists first.
    ASSERT_TRUE(CSVReader::ReadTables(Tables()));
    ASSERT_TRUE(DataController::Get().AppendTableRecords(Texts(2)));
    ASSERT_TRUE(DataController::Get().AppendTableRecords(Texts(2)));
    EXPECT_EQ(DataController::Get().ListInfoSkin.size(), 4u);
    EXPECT_EQ(DataController::Get().ListStageInfo.size(), 4u);
}

TEST_F(DataControllerTest, ShortStageTextsFillNothing) {
    ASSERT_TRUE(CSVReader::ReadTables(Tables()));
    StageTexts texts = Texts(2);
    // Leaves one hard cup text for two stage rows, while the other three lists still hold two.
    texts.cupDataHard.pop_back();
    services::Status status = DataController::Get().AppendTableRecords(texts);
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find("hard cup texts hold 1"), std::string::npos) << status.Message();
    EXPECT_TRUE(DataController::Get().ListStageInfo.empty());
    // Items and skins do not depend on the stage texts. That they are empty too shows the lengths
    // are checked before any of these lists is filled.
    EXPECT_TRUE(DataController::Get().Items.empty());
    EXPECT_TRUE(DataController::Get().ListInfoSkin.empty());
}

TEST_F(DataControllerTest, AFailedTableReadingFillsNothing) {
    auto tables = Tables();
    tables[9].text = "h\n0,1,x,500\n";
    ASSERT_FALSE(CSVReader::ReadTables(tables));
    // The call after a failed reading fails as well and passes on the place of the bad cell.
    services::Status status = DataController::Get().AppendTableRecords(Texts(2));
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find("row 1 (line 2), column 2 'heroID'"), std::string::npos)
        << status.Message();
    // The stage and hero tables are well formed, but one bad cell in another table keeps their
    // records out too.
    EXPECT_TRUE(DataController::Get().ListStageInfo.empty());
    EXPECT_TRUE(DataController::Get().ListHeroStat.empty());
}

TEST_F(DataControllerTest, PadsEventAndSpecialMissions) {
    DataController::Get().ListMissionEvent.push_back(MissionMain::Create(0, 3, 1, 5, 0));
    // One event record is already there, so 13 are added, with ids 1 to 13 equal to their
    // positions. The argument 18 is the length the special list reaches, not the event list.
    DataController::Get().PadMissionLists(18);
    ASSERT_EQ(DataController::Get().ListMissionEvent.size(), 14u);
    EXPECT_EQ(DataController::Get().ListMissionEvent[0]->starMission, 1);  // existing records stay
    EXPECT_EQ(DataController::Get().ListMissionEvent[13]->idMission, 13);
    EXPECT_EQ(DataController::Get().ListMissionEvent[13]->typeMission, 3);
    ASSERT_EQ(DataController::Get().ListMissionSpecial.size(), 18u);
    EXPECT_EQ(DataController::Get().ListMissionSpecial[17]->idMission, 17);
    EXPECT_EQ(DataController::Get().ListMissionSpecial[17]->typeMission, 4);
}

}  // namespace
