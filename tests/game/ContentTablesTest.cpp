// The game's own data tables: they read, and every id that the battles, modes and item creators name has
// its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/data/BonusData.h"
#include "game/data/CSVReader.h"
#include "game/data/CupData.h"
#include "game/data/DataController.h"
#include "game/profile/BalanceTables.h"
#include "services/JsonRecord.h"
#include "support/TestWorld.h"

namespace {

// googletest makes a new fixture object for every test, so the world and the results of loading
// are static to be shared. The tests only read them; one that changed the lists would affect those
// run after it.
class ContentTablesTest : public testing::Test {
protected:
    // One world for the suite: the lists it fills live in its game context.
    static void SetUpTestSuite() {
        world_ = std::make_unique<TestWorld>();
        // The reader fills the typed rows as it is added, so it has to come before
        // AppendTableRecords, which builds the controller's lists.
        world_->Create("Login")->AddComponent<CSVReader>();
        read_ = CSVReader::LastReading();
        auto texts = StageTexts::Load(world_->resources());
        texts_ = texts ? texts.Value() : StageTexts{};
        // If the texts did not load, nothing is appended, and the load error takes the place of
        // the append status, so SetUp reports the real cause.
        appended_ = texts ? DataController::Get().AppendTableRecords(texts_) : texts.GetStatus();
    }
    // The world is released here, because a static pointer would otherwise keep it until the
    // program's own statics are destroyed.
    static void TearDownTestSuite() { world_.reset(); }

    // A fatal failure in SetUp keeps the test body from running, so the tests below may count on
    // loaded tables.
    void SetUp() override {
        ASSERT_TRUE(read_) << read_.Message();
        ASSERT_TRUE(appended_) << appended_.Message();
    }

    static inline std::unique_ptr<TestWorld> world_;
    static inline services::Status read_, appended_;
    static inline StageTexts texts_;
};

TEST_F(ContentTablesTest, EighteenHeroesWithStatsGrowthAndEveryQualityStep) {
    ASSERT_EQ(DataController::Get().ListHeroStat.size(), 18u);
    for (int hero = 0; hero < 18; ++hero) {
        auto stat = DataController::Get().GetStatHeroByID(hero);
        ASSERT_NE(stat, nullptr) << hero;
        EXPECT_GT(stat->curAtk, 0);
        EXPECT_GT(stat->curHP, 0);
        EXPECT_GT(stat->curEnergy, 0);
        auto growth = DataController::Get().GetAttributeHeroByID(hero);
        ASSERT_NE(growth, nullptr) << hero;
        // Attack growth may stay level from one quality to the next but must not drop.
        for (int q = 1; q < 5; ++q) EXPECT_GE(growth->AttackGain(q), growth->AttackGain(q - 1)) << hero;
        // These are last step indices, inclusive: 6 + 6 + 11 + 11 + 1 makes 35 rows per hero, 630
        // for all 18. They have to agree with LastAwakeningStep, or an awakening would look for a
        // row that is not there.
        const int lastStep[5] = {5, 5, 10, 10, 0};
        for (int q = 0; q < 5; ++q) {
            for (int step = 0; step <= lastStep[q]; ++step) {
                EXPECT_NE(DataController::Get().GetQualityAttributeHeroByID(hero, q, step), nullptr)
                    << hero << " " << q << " " << step;
            }
        }
        // The first step is counted for every hero, awakened or not: it grants nothing.
        auto first = DataController::Get().GetQualityAttributeHeroByID(hero, 0, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->attack + first->hp + first->armor, 0);
    }
}

TEST_F(ContentTablesTest, EightyFourStagesWithWavesAndTexts) {
    ASSERT_EQ(CSVReader::Rows().dataStage.size(), 84u);
    ASSERT_EQ(DataController::Get().ListDataSpawnEnemies.size(), 84u);
    std::set<int> waveIds;
    for (int stage = 0; stage < 84; ++stage) {
        auto info = DataController::Get().GetStageInfoByIDStage(stage);
        ASSERT_NE(info, nullptr) << stage;
        // Energy must be above 0 at the easiest difficulty and may not fall at the harder ones, so
        // all three are positive.
        EXPECT_GT(info->energy, 0);
        EXPECT_GE(info->energyHard, info->energy);
        EXPECT_GE(info->energyHell, info->energyHard);

        BonusData bonus;
        // The bonus is JSON text inside a table cell, so a broken one passes the table reader and
        // only shows when it is parsed here.
        ASSERT_TRUE(services::JsonRecord::FromJson(info->bonusData, bonus)) << stage;
        // The size is asserted because the next loop indexes entries 0 to 4.
        ASSERT_GE(bonus.bonus.size(), 5u) << stage;
        for (size_t k = 1; k < 5; ++k) EXPECT_GE(bonus.bonus[k].gold, bonus.bonus[k - 1].gold);
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            CupData cup;
            // Each of the three difficulties has its own JSON text, with at least three rewards of
            // types 0 to 5 and a positive amount.
            ASSERT_TRUE(services::JsonRecord::FromJson(info->CupText(difficulty), cup)) << stage;
            ASSERT_GE(cup.cup.size(), 3u) << stage;
            for (const auto& entry : cup.cup) {
                EXPECT_GE(entry.type, 0);
                EXPECT_LE(entry.type, 5);
                EXPECT_GT(entry.value, 0);
            }
        }
        auto wave = DataController::Get().GetStageInfoSpawnByIDStage(stage);
        ASSERT_NE(wave, nullptr) << stage;
        waveIds.insert(wave->id);
    }
    // 84 lookups must give 84 different wave ids, so no two stages share a wave row.
    EXPECT_EQ(waveIds.size(), 84u);
}

// Two sums are compared for each row: the monsters that its turns call for and the monsters that
// its pool holds. The ids seen on the way are collected, to check afterwards that no expected
// monster is left out of the campaign.
TEST_F(ContentTablesTest, EveryWaveCanBePlayedToItsEndAndNamesMonstersThatExist) {
    std::set<int> met;
    for (const auto& row : DataController::Get().ListDataSpawnEnemies) {
        SCOPED_TRACE(row->id);
        ASSERT_GE(row->NumberWave, 1);
        ASSERT_LE(row->NumberWave, 3);
        int planned = 0;
        for (int w = 0; w < row->NumberWave; ++w) {
            auto turns = row->WaveTurns(w);
            // The turns come back as an optional value; stopping here keeps a text that does not
            // parse from being dereferenced.
            ASSERT_TRUE(turns);
            for (int n : *turns) {
                EXPECT_GT(n, 0);
                planned += n;
            }
        }
        auto pool = row->MonsterPool();
        ASSERT_TRUE(pool);
        // Ids and counts are parallel lists, so unequal lengths would make the indexing below
        // wrong.
        ASSERT_EQ(pool->ids.size(), pool->counts.size());
        int available = 0;
        for (size_t i = 0; i < pool->ids.size(); ++i) {
            EXPECT_GT(pool->counts[i], 0);
            available += pool->counts[i];
            int id = pool->ids[i];
            EXPECT_TRUE((id >= 0 && id <= 86)) << id;
            EXPECT_NE(DataController::Get().GetStatEnemiesByID(id), nullptr) << id;
            met.insert(id);
        }
        // A wave row with turns of 2 and 3 and then 5 plans 10 monsters, so its pool must hold at
        // least 10; with fewer it would run dry before the last turn.
        EXPECT_GE(available, planned);
        for (int d = 0; d < 3; ++d) EXPECT_GT(row->LevelsOf(d).hp, 0);
        // Monster HP levels may not fall from one difficulty to the next.
        EXPECT_GE(row->LevelsOf(1).hp, row->LevelsOf(0).hp);
        EXPECT_GE(row->LevelsOf(2).hp, row->LevelsOf(1).hp);
    }
    // Every named campaign monster (the kill missions count ids 0 to 36) and every map boss turns up.
    for (int id = 0; id <= 36; ++id) EXPECT_TRUE(met.count(id)) << id;
    // Ids 37 to 79 may appear in a pool as well, but none of them is required to.
    for (int id = 80; id <= 86; ++id) EXPECT_TRUE(met.count(id)) << id;
}

// The ids are gathered first and checked in one loop: 87 + 26 + 11 makes 124 monsters that need a
// row with positive HP and attack time.
TEST_F(ContentTablesTest, MonsterRowsForEveryIdTheModesPlace) {
    std::vector<int> ids;
    for (int id = 0; id <= 86; ++id) ids.push_back(id);  // campaign monsters and bosses (84: tutorial boss)
    for (int id = 100; id <= 125; ++id) ids.push_back(id);  // campaign, chaos-gate and tower elites
    for (int id : {200, 201, 300, 301, 302, 500, 501, 502, 503, 504, 1000}) ids.push_back(id);
    for (int id : ids) {
        auto row = DataController::Get().GetStatEnemiesByID(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GT(row->curHP, 0) << id;
        EXPECT_GT(row->TimeAtk, 0) << id;
    }
    // Duplicates need a check of their own, since a lookup by id returns one row and would not
    // show a second. insert() gives false in second when the id is already there.
    std::set<int> unique;
    for (const auto& row : DataController::Get().ListStatEnemies)
        EXPECT_TRUE(unique.insert(row->id).second) << row->id;
}

// An ASSERT here leaves only this helper, not the test that called it. That is why callers which
// go on to use the item check the pointer again.
void ExpectUsableCatalogueEntry(const std::shared_ptr<ItemController>& item, const char* what) {
    ASSERT_NE(item, nullptr) << what;
    EXPECT_FALSE(item->nameImage.empty()) << what;
    EXPECT_GE(item->requied, 1) << what;
    for (const Tracked<std::string>* range :
         {&item->stringsubHP, &item->stringsubATK, &item->stringsubArmor, &item->stringsubAntiMagic,
          &item->stringsubSpeed, &item->stringsubAtkSpeed, &item->stringsubDodge, &item->stringsubCrit}) {
        auto r = ItemController::ParseRange(*range);
        ASSERT_TRUE(r) << what << ": " << *range;
        // Each bonus text must parse as a range whose low end does not exceed its high end; equal
        // ends are allowed.
        EXPECT_LE(r->first, r->second) << what;
    }
    auto up = ItemController::ParseList(item->priceUp);
    auto gem = ItemController::ParseList(item->priceUpGem);
    ASSERT_TRUE(up && gem) << what;
    // The number of upgrade prices depends on the type. Artifacts need at least ten, red items
    // have no required length, and the others need one for each entry in the success row of their
    // colour.
    if (item->type == 2) {
        EXPECT_GE(up->size(), 10u) << what;  // artifact levels 0 to 9 can be raised
    } else if (item->type != 1) {
        // One price per upgrade level the success table covers.
        EXPECT_GE(up->size(), BalanceTables::percent[static_cast<size_t>(item->colour)].size()) << what;
        // Gold and gem prices are looked up by the same level, so the two lists must be equally
        // long.
        EXPECT_EQ(up->size(), gem->size()) << what;
    }
    for (auto [material, count] : item->CraftMaterials()) {
        // Material ids start at 1: material 5 is counted in NumberMaterial[4], and an id of 0
        // would point before the first entry.
        EXPECT_GE(material, 1) << what;  // material id m counts NumberMaterial[m - 1]
        EXPECT_LE(material, 100) << what;
        EXPECT_GT(count, 0) << what;
    }
}

// The lookup takes type, tier or set, colour and hero. The loops ask for 84 weapons, 234 set
// pieces, 9 red items, 18 artifacts and the starter artifact, 346 entries in all, so one missing
// row is reported by its group.
TEST_F(ContentTablesTest, TheCatalogueHasEveryItemTheCreatorsLookUp) {
    // Weapons: tiers 0 to 6 in four kinds (the weapon's hero id) and three colours.
    for (int tier = 0; tier <= 6; ++tier)
        for (int colour = 0; colour < 3; ++colour)
            for (int kind = 0; kind < 4; ++kind) {
                auto w = DataController::Get().GetInfoItemBytype(0, tier, colour, kind);
                ExpectUsableCatalogueEntry(w, "weapon");
                if (w) {
                    // The helper would accept an item without materials, as its loop then has
                    // nothing to check, so weapons and set pieces are tested for a recipe here.
                    EXPECT_FALSE(w->CraftMaterials().empty());
                }
            }
    // Set pieces: types 3 to 8 of sets 0 to 12 (hero not compared), three colours.
    for (int type = 3; type <= 8; ++type)
        for (int set = 0; set <= 12; ++set)
            for (int colour = 0; colour < 3; ++colour) {
                // The -1 stands for any hero. Passing a real hero id here would narrow the search.
                auto piece = DataController::Get().GetInfoItemBytype(type, set, colour, -1);
                ExpectUsableCatalogueEntry(piece, "set piece");
                if (piece) {
                    EXPECT_FALSE(piece->CraftMaterials().empty());
                }
            }
    // Red items 0 to 8, artifacts of every hero, and the starter artifact.
    for (int kind = 0; kind <= 8; ++kind)
        ExpectUsableCatalogueEntry(DataController::Get().GetInfoItemBytype(1, kind, 3, 0), "red");
    // Hero artifacts are filed under colour 4; the starter artifact is kept apart from them by key
    // 1 and colour 0.
    for (int hero = 0; hero < 18; ++hero)
        ExpectUsableCatalogueEntry(DataController::Get().GetInfoItemBytype(2, 0, 4, hero), "artifact");
    ExpectUsableCatalogueEntry(DataController::Get().GetInfoItemBytype(2, 1, 0, 0), "starter artifact");

    // Stronger tiers and better colours carry more attack.
    EXPECT_GT(DataController::Get().GetInfoItemBytype(0, 6, 0, 0)->ATK,
              DataController::Get().GetInfoItemBytype(0, 0, 0, 0)->ATK);
    // One tier and kind with two colours, so that only the colour can account for the difference.
    EXPECT_GT(DataController::Get().GetInfoItemBytype(0, 3, 2, 0)->ATK,
              DataController::Get().GetInfoItemBytype(0, 3, 1, 0)->ATK);
    // Item ids must be unique over the whole catalogue, not just within a type.
    std::set<int> ids;
    for (const auto& item : DataController::Get().Items)
        EXPECT_TRUE(ids.insert(item->ItemID).second) << item->ItemID;
}

// Every combination of 7 keys, 3 colours and 16 levels needs a row, 336 in all. Costs must be
// positive even at level 0.
TEST_F(ContentTablesTest, AwakeningRowsForEveryFedItem) {
    for (int key = 0; key <= 6; ++key)
        for (int colour = 0; colour < 3; ++colour)
            for (int level = 0; level <= 15; ++level) {
                auto row = DataController::Get().GetListItemInfoAwaken(key, colour, level);
                ASSERT_NE(row, nullptr) << key << " " << colour << " " << level;
                EXPECT_GT(row->expAwaken, 0);
                EXPECT_GT(row->goldAwaken, 0);
            }
}

// Position, skin id and hero id must be the same number, so inserting a skin in the middle of the
// table breaks every entry after it.
TEST_F(ContentTablesTest, OneSkinPerHeroInSkinIdOrder) {
    ASSERT_EQ(DataController::Get().ListInfoSkin.size(), 18u);
    for (size_t k = 0; k < 18; ++k) {
        EXPECT_EQ(DataController::Get().ListInfoSkin[k]->skinID, static_cast<int>(k));
        EXPECT_EQ(DataController::Get().ListInfoSkin[k]->heroID, static_cast<int>(k));
    }
}

TEST_F(ContentTablesTest, MissionRowsAreInTheOrderTheMissionScreensRelyOn) {
    std::map<int, std::vector<DataMission>> system, daily;
    // Starting at -1 lets the first id be 0.
    int previous = -1;
    for (const DataMission& row : CSVReader::Rows().dataMission) {
        // Equal ids in a row are allowed because the steps of one mission repeat its id; a smaller
        // id would mean that they are torn apart.
        EXPECT_GE(row.id, previous);  // ascending ids, the steps of one mission together
        previous = row.id;
        EXPECT_GE(row.idbonus, 0);
        EXPECT_LE(row.idbonus, 6);
        EXPECT_GT(row.bonus, 0);
        EXPECT_FALSE(row.nameicon.empty());
        (row.id < 1000 ? system : daily)[row.id].push_back(row);
    }
    // A map holds each id once, so 83 entries from 0 to 82 prove that there is no gap. The same
    // reasoning covers the 15 daily missions from 1000 to 1014.
    ASSERT_EQ(system.size(), 83u);
    EXPECT_EQ(system.begin()->first, 0);
    EXPECT_EQ(system.rbegin()->first, 82);
    for (const auto& [id, steps] : system) {
        for (size_t s = 0; s < steps.size(); ++s) {
            // The star number is the step's position, counted from 0, so the steps must also be
            // listed in order within their mission.
            EXPECT_EQ(steps[s].star, static_cast<int>(s)) << id;
            EXPECT_EQ(steps[s].type, 0) << id;
            if (s > 0) {
                // Targets must rise strictly; with two equal ones, the same progress would
                // complete both steps.
                EXPECT_GT(steps[s].maxprogress, steps[s - 1].maxprogress) << id;  // cumulative targets
            }
        }
    }
    EXPECT_EQ(system[26].size(), 7u);  // one step per map boss 80 to 86
    EXPECT_EQ(system[27].size(), 7u);
    ASSERT_EQ(daily.size(), 15u);
    EXPECT_EQ(daily.begin()->first, 1000);
    EXPECT_EQ(daily.rbegin()->first, 1014);
    for (const auto& [id, rows] : daily) {
        // A daily mission has a single step, unlike the system missions above.
        EXPECT_EQ(rows.size(), 1u) << id;
        EXPECT_EQ(rows[0].type, 1) << id;
    }
}

TEST_F(ContentTablesTest, StageMissionsNameHeroesThatExist) {
    for (int stage = 0; stage < BalanceTables::kStageCount; ++stage) {
        for (int m = 0; m < 3; ++m) {
            int kind = BalanceTables::idMission[stage][m];
            // Where the hero id is stored depends on the mission kind. Kind 1 has it in the second
            // condition, kinds 7 to 9 in the first: stage 41's second mission is kind 9 with 4, so
            // hero 4 is looked up. Other kinds name no hero and fall back to 0, which exists, so
            // they pass. A new kind that names a hero must be added here, or its id would go
            // unchecked.
            int hero =
                kind == 1
                    ? BalanceTables::condition2Mission[stage][m]
                    : (kind == 7 || kind == 8 || kind == 9 ? BalanceTables::conditionMission[stage][m] : 0);
            EXPECT_NE(DataController::Get().GetStatHeroByID(hero), nullptr) << stage << " " << m;
        }
    }
}

}  // namespace
