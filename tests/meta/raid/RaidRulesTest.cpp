// The raid's rules: the kills of a wave row with their drops, the heroes' experience split and level-ups,
// the stage reward for five stars, and the items a full bag cannot take, which wait in a mail.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/Random.h"
#include "flow/loot/LootRoller.h"
#include "flow/loot/PickupTags.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/data/PlayerRecords.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailItems.h"
#include "meta/raid/RaidRules.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

// Each monsters entry is id_count, so "3_2,5_1" means two of monster 3 and one of monster 5. The
// row carries three levels, level, level + 5 and level + 10, one per difficulty; with the default
// of 10, difficulty 0 fights at 10 and difficulty 2 at 20.
std::shared_ptr<SpawnEnemiesStg> Row(const std::string& monsters, int level = 10) {
    return SpawnEnemiesStg::Create(0, level, 1, 1, 1, level + 5, 1, 1, 1, level + 10, 1, 1, 1, monsters, 3,
                                   "3", "3", "3");
}

class RaidRulesTest : public testing::Test {
protected:
    // The event is off by default, so a test that wants event drops must set isEvent itself before
    // it simulates.
    void SetUp() override {
        world.Create("Events")->AddComponent<EventManager>();
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        GameManager::Get().Tutorial = 10;
        GameManager::Get().isEvent = 0;
    }
    // The roller is new on each call but draws from the fixture's generator, so a second call in
    // one test continues the random sequence. The drops are also credited to the shared
    // GameManager, so totals add up over several calls.
    raid::Kills Simulate(const std::string& monsters, int difficulty, int stage = 5) {
        SetDataItemsInGame roller(source);
        return raid::SimulateKills(*Row(monsters), difficulty, stage, rng, roller);
    }
    // Fills the bag's free slots with unworn pieces.
    void FillBag() {
        auto& bag = DataController::Get().ItemBags;
        // Only unworn pieces take up slots, so the loop ends because each pushed piece has isUse
        // -1 and raises UnwornCount.
        while (MailItems::UnwornCount() < GameManager::Get().totalSlotBag) {
            // Copies the table's entry, so that setting isUse changes the new piece and not the
            // shared record.
            auto piece =
                std::make_shared<ItemController>(*DataController::Get().GetInfoItemBytype(3, 0, 0, -1));
            piece->isUse = -1;
            bag.push_back(piece);
        }
    }

    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 3};
    // The fixed seed makes the drops repeatable. It must be declared before source, which is built
    // from it.
    engine::RandomSource rng{11};
    EngineRollSource source{rng};
};

TEST_F(RaidRulesTest, EveryMonsterOfTheRowDiesOnceAndTheHeroesShareTheExperience) {
    const raid::Kills kills = Simulate("3_2,5_1", 0);
    EXPECT_EQ(kills.numberMonster, 3);
    EXPECT_EQ(kills.monsterLevel, 10);
    // Sorted first because the order of the deaths is random; only the multiset of ids is checked.
    std::vector<int> order = kills.order;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{3, 3, 5}));
    // Level 11 is passed instead of the row's 10 to force a fraction: 3 × 10 × 1.5 would be
    // exactly 45 and would not show the rounding.
    EXPECT_EQ(raid::HeroExpTotal(kills.numberMonster, 11), 49) << "3 × 11 × 1.5 = 49.5, the whole part";
    EXPECT_EQ(Simulate("81_1", 2).monsterLevel, 20) << "the hell level of the row";

    // One hero keeps everything, two get 80 % each and three 70 % each, doubled on a double day.
    // Fractions are dropped: 7 × 0.7 = 4.9 gives 4, and 9 × 0.8 × 2 = 14.4 gives 14.
    struct Case {
        int total, heroes;
        bool doubleDay;
        int share;
    } cases[] = {{100, 1, false, 100}, {100, 2, false, 80}, {100, 3, false, 70},
                 {100, 3, true, 140},  {7, 3, false, 4},    {9, 2, true, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(raid::HeroExpShare(c.total, c.heroes, c.doubleDay), c.share)
            << c.total << " for " << c.heroes;
}

TEST_F(RaidRulesTest, TheStageRewardIsTheFiveStarEntryScaledByTheDifficultyWithoutDecay) {
    const std::string text =
        R"({"bonus":[{"gold":1,"soul":1},{"gold":2,"soul":1},{"gold":3,"soul":1},{"gold":4,"soul":2},{"gold":128,"soul":3}]})";
    // The last of the five entries counts. The figures fit factors of 1, 1.2 and 1.4 with the
    // fraction dropped: 128 × 1.2 = 153.6 gives 153, and 3 × 1.4 = 4.2 gives 4.
    struct Reward {
        int difficulty, coins, souls;
    } rewards[] = {{0, 128, 3}, {1, 153, 3}, {2, 179, 4}};
    for (const Reward& c : rewards) {
        const raid::StageReward r = raid::FiveStarReward(text, c.difficulty);
        EXPECT_EQ(r.coins, c.coins) << c.difficulty;
        EXPECT_EQ(r.souls, c.souls) << c.difficulty;
    }
    // Without a fifth entry the reward is zero; an earlier entry does not stand in for it.
    EXPECT_EQ(raid::FiveStarReward(R"({"bonus":[{"gold":1,"soul":1}]})", 0).coins, 0);
}

TEST_F(RaidRulesTest, ABossDropsItsMaterialMoreOftenTheHarderTheRaid) {
    // Large enough for rates to show: about 150 drops at 5 % and 450 at 15 %, with tolerances of
    // 30 and 60. A change in the seed or in the number of rolls per kill shifts the exact counts.
    const int n = 3000;
    std::string row = "82_" + std::to_string(n);
    std::map<int, int> materials;
    for (int d : {0, 1, 2}) {
        const raid::Kills kills = Simulate(row, d);
        materials[d] =
            static_cast<int>(std::count(kills.AllDropMaterial.begin(), kills.AllDropMaterial.end(), 82));
    }
    EXPECT_EQ(materials[0], 0);
    EXPECT_NEAR(materials[1], n * 5 / 100, n / 100);
    EXPECT_NEAR(materials[2], n * 15 / 100, n / 50);
    // The profile's counter runs on over all three raids; the first adds nothing, so the sum of
    // the other two is the whole.
    EXPECT_EQ(GameManager::Get().NumberMaterial[82], materials[1] + materials[2]);
    EXPECT_TRUE(GameManager::Get().AllDropMaterial.empty()) << "the battle's drop list is left alone";
}

TEST_F(RaidRulesTest, AtMostFiveEventItemsDropInOneRaidAndOnlyWhileTheEventRuns) {
    auto events = [](const raid::Kills& k) {
        return std::count_if(k.AllDropMaterial.begin(), k.AllDropMaterial.end(),
                             [](int c) { return c >= 3000 && c <= 3002; });
    };
    EXPECT_EQ(events(Simulate("100_200", 1)), 0);
    GameManager::Get().isEvent = 1;
    // One counter for each of the codes 3000 to 3002, zeroed so that the sum below holds this
    // raid's drops alone.
    GameManager::Get().numberItemEvent.assign(3, 0);
    const raid::Kills kills = Simulate("100_200", 1);
    // 200 kills are plenty to reach the cap, hence an exact 5 and not just an upper bound.
    EXPECT_EQ(events(kills), 5);
    const auto& got = GameManager::Get().numberItemEvent;
    EXPECT_EQ(got[0] + got[1] + got[2], 5);
}

TEST_F(RaidRulesTest, ItemsWonOnAFullBagWaitInAMailUntilTheBagHasRoom) {
    // Set before FillBag, which fills up to this number.
    GameManager::Get().totalSlotBag = 40;
    FillBag();
    const size_t bagBefore = DataController::Get().ItemBags.size();
    const int gemsBefore = GameManager::Get().totalGem;
    const raid::Kills kills = Simulate("80_60", 0);  // bosses drop a piece about every third kill
    ASSERT_GT(kills.itemsMailed.size(), 5u);
    EXPECT_TRUE(kills.ListItemDrop.empty());
    EXPECT_EQ(DataController::Get().ItemBags.size(), bagBefore);
    EXPECT_EQ(GameManager::Get().totalGem - gemsBefore, kills.gemDrop) << "the other drops still count";
    EXPECT_GT(kills.coinDrop, 0);

    // The simulation only collects the pieces that did not fit; posting them is a separate step
    // for the caller.
    auto mail = MailItems::Post("Raid items", "01-02-2027", "body", kills.itemsMailed);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(MailBox::Get().listMail.back(), mail);
    EXPECT_EQ(mail->items.size(), kills.itemsMailed.size());
    EXPECT_FALSE(MailItems::Claim(*mail)) << "still no room";
    // A refused claim leaves the mail's items in place, so it can be tried again later.
    EXPECT_EQ(mail->items.size(), kills.itemsMailed.size());

    // The bag is exactly full, so this adds just the room the mail needs.
    GameManager::Get().totalSlotBag += static_cast<int>(kills.itemsMailed.size());
    // Read before the claim, which advances countList by one for each piece it adds.
    const int nextId = GameManager::Get().countList;
    const auto first = kills.itemsMailed.front();
    ASSERT_TRUE(MailItems::Claim(*mail));
    EXPECT_TRUE(mail->items.empty());
    auto& bag = DataController::Get().ItemBags;
    ASSERT_EQ(bag.size(), bagBefore + kills.itemsMailed.size());
    // Claimed pieces are appended, so the old size is the index of the first one.
    const auto& added = bag[bagBefore];
    EXPECT_EQ(added->ItemID, nextId);
    EXPECT_EQ(added->posList, static_cast<int>(bagBefore));
    EXPECT_EQ(added->isUse, -1);
    EXPECT_EQ(added->type, first->type);
    EXPECT_EQ(added->idSubStat, first->idSubStat) << "the rolled stats travel with the mail";
    EXPECT_EQ(GameManager::Get().countList, nextId + static_cast<int>(kills.itemsMailed.size()));
}

TEST_F(RaidRulesTest, ItemsGoToTheBagWhileItHasRoom) {
    // With an empty bag and 40 slots, even a piece from each of the 30 bosses would fit, so
    // nothing can overflow into a mail.
    DataController::Get().ItemBags.clear();
    GameManager::Get().totalSlotBag = 40;
    const int nextId = GameManager::Get().countList;
    const raid::Kills kills = Simulate("80_30", 0, 30);
    ASSERT_FALSE(kills.ListItemDrop.empty());
    EXPECT_TRUE(kills.itemsMailed.empty());
    EXPECT_EQ(DataController::Get().ItemBags.size(), kills.ListItemDrop.size());
    EXPECT_EQ(kills.ListItemDrop.front()->ItemID, nextId);
    for (const auto& item : kills.ListItemDrop) {
        EXPECT_NE(item->type, 1) << "no red items";
        EXPECT_NE(item->type, 2) << "no artifacts";
        EXPECT_TRUE(item->levelID == 2 || item->levelID == 3 || item->levelID == 4) << item->levelID;
    }
}

TEST_F(RaidRulesTest, AHeroGainsEveryLevelItsExperienceCompletesAndKeepsNoneAt45) {
    GameManager& gm = GameManager::Get();
    PlayerRecords::Complete();
    BonusLevelUp bonus(services::Platform::Get().clock(), services::Platform::Get().localization());
    gm.levelHero[1] = 9;
    gm.expHero[1] = 0;
    // The table is indexed by level - 1: entry 8 leads from level 9 to 10 and entry 9 from 10 to
    // 11. The 3 extra points must remain as progress towards level 12.
    const int need = static_cast<int>(GameManager::maxExpLevelHero[8] + GameManager::maxExpLevelHero[9]);
    EXPECT_EQ(hero_level::GainExp(1, need + 3, bonus), (std::vector<int>{10, 11}));
    EXPECT_EQ(gm.expHero[1], 3);

    // expHero still holds the 3 points from above, so the zero below shows that the old remainder
    // is cleared along with the new 500.
    gm.levelHero[1] = 45;
    EXPECT_TRUE(hero_level::GainExp(1, 500, bonus).empty());
    EXPECT_EQ(gm.expHero[1], 0);
}

}  // namespace
