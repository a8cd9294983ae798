/*
 * Checks coin and gem upgrades of bag items, from the chance and material rules to payment and
 * stat growth. A try has two halves: QuoteFor binds the item's id, prices, material and cap, and
 * Settle later takes that quote with a roll, tests it against the item and purse as they are by
 * then, and either refuses or pays. The roll is passed in as a number, so each outcome is fixed.
 * Purse, materials and talents live in the shared GameManager, which the fixture fills before each
 * of its tests.
 */
#include "meta/inventory/ItemUpgrade.h"

#include <gtest/gtest.h>

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/inventory/PricedEntry.h"
#include "support/TestWorld.h"

namespace {

// A priced catalogue entry with round stats.
std::shared_ptr<ItemController> Entry(int type, int colour) {
    // The round stats let the growth percentages be read straight from the results: 35 % of an
    // attack of 100 is 35.
    auto e = PricedEntry(type, 0, colour);
    e->ATK = 100;
    e->HP = 1000;
    e->Armor = 50;
    e->AtkSpeed = 10;
    e->Speed = 20;
    e->AntiMagic = 30;
    e->Crit = 5;
    e->Dodge = 7;
    e->CritDamage = 9;
    return e;
}

// The item starts as a copy of the entry, so its stats equal the catalogue's whatever level is
// given. The entry stays separate because growth is counted from it.
std::shared_ptr<ItemController> BagItem(const ItemController& entry, int id, int level) {
    auto item = std::make_shared<ItemController>(entry);
    item->ItemID = id;
    item->levelItem = level;
    item->isUse = -1;
    return item;
}

class ItemUpgradeTest : public testing::Test {
protected:
    void SetUp() override {
        // Thirteen zeros make talent 8 exist at level 0, meaning no discount; the quote test
        // raises it.
        gm.levelTalentSupportFake.assign(13, 0);
        gm.MaterialUpgrade.assign(6, 100);
        gm.totalCoin = 10000;
        gm.totalGem = 1000;
        // Zeroed because one test checks the exact number of gems counted here.
        gm.progressSpendGemEvent = 0;
    }
    TestWorld world;
    GameManager& gm = GameManager::Get();
};

// The coin chance is a base for colour and level plus the failure count. The gem chance is the
// coin chance plus 15, held to 100. Colour 2 at level 4 with 70.5 failures: 40 + 70.5 = 110.5 for
// coins, and 125.5 cut to 100 for gems.
TEST(ItemUpgradeRules, ChancesGrowWithFailuresAndOnlyTheGemChanceIsCapped) {
    struct Case {
        int colour, level;
        float failed, coin, gem;
    } cases[] = {
        {0, 0, 0, 100, 100},  // a first upgrade never fails
        {2, 14, 0, 1, 16},    // the last step of colour 2
        {2, 14, 10, 11, 26},  // after 10 failed coin tries
        {2, 14, 4, 5, 20},    // after 2 failed gem tries and 1 failed coin try
        {2, 12, 4.5f, 9.5f, 24.5f}, {2, 4, 70.5f, 110.5f, 100},
        {0, 1, 25, 105, 100},  // 80 after 25 failed coin tries: the coin chance is not capped
        {1, 11, 0, 10, 25},         {0, 10, 0, 0, 15},  // past the table's levels of a colour the base is 0
        {7, 0, 3, 3, 18},                               // an unknown colour has no base chance
    };
    for (const Case& c : cases) {
        const float coin = ItemUpgrade::CoinChance(c.colour, c.level, c.failed);
        EXPECT_FLOAT_EQ(coin, c.coin) << c.colour << " at " << c.level;
        EXPECT_FLOAT_EQ(ItemUpgrade::GemChance(coin), c.gem) << c.colour << " at " << c.level;
    }
}

// The kind is an index into MaterialUpgrade, and -1 means the item uses none. Colour matters as
// well as type: type 0 takes kind 0 at colour 1 but kind 3 at colour 2.
TEST(ItemUpgradeRules, MaterialKindAndNeedByTypeColourAndLevel) {
    struct Case {
        int type, colour, level, kind, need;
    } cases[] = {
        {0, 1, 4, 0, 6},
        {4, 2, 12, 5, 8},
        {3, 1, 0, 1, 1},
        {6, 1, 8, 2, 6},
        {7, 2, 15, 4, 4},
        {0, 2, 12, 3, 12},
        {8, 2, 3, 4, 1},
        {5, 1, 12, 1, 3},
        {3, 0, 5, -1, 0},  // colour 0 needs no
                           // material
        {1, 2, 0, -1, 0},  // red items and artifacts are not upgraded here
        {2, 1, 0, -1, 0},
        {9, 1, 0, -1, 0},  // unknown type
    };
    for (const Case& c : cases) {
        const int kind = ItemUpgrade::MaterialKind(c.colour, c.type);
        EXPECT_EQ(kind, c.kind) << "type " << c.type << " colour " << c.colour;
        // A kind of -1 is no index, so the need is looked up only for items that use a material.
        if (kind >= 0) {
            EXPECT_EQ(ItemUpgrade::MaterialNeed(c.type, c.colour, c.level), c.need);
        }
    }
    // Levels outside the table need nothing and must not read past its ends.
    EXPECT_EQ(ItemUpgrade::MaterialNeed(0, 1, 40), 0);
    EXPECT_EQ(ItemUpgrade::MaterialNeed(0, 1, -1), 0);
}

// A try succeeds only when the roll is below the chance, so a roll of 100 would make a certain
// upgrade fail. The draw runs from 0 to 99999 and is scaled down by 1000, which makes 99.999 the
// highest roll.
TEST(ItemUpgradeRules, RollNeverReachesOneHundred) {
    ScriptedRolls rolls;
    rolls.ints = {99999, 0};
    EXPECT_LT(ItemUpgrade::Roll(rolls), 100.0f);
    EXPECT_FLOAT_EQ(ItemUpgrade::Roll(rolls), 0.0f);
    ASSERT_EQ(rolls.asked.size(), 2u);
    EXPECT_EQ(rolls.asked[0], std::make_pair(0, 99999));
    // The highest roll against a chance of exactly 100 succeeds.
    EXPECT_TRUE(99.999f < ItemUpgrade::CoinChance(0, 0, 0));
}

TEST_F(ItemUpgradeTest, QuoteTakesTheLevelsPricesWithTheTalentDiscount) {
    auto entry = Entry(3, 1);
    auto item = BagItem(*entry, 5, 4);
    auto q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
    EXPECT_EQ(q.ItemID, 5);
    EXPECT_EQ(q.lvMax, 12);
    EXPECT_FALSE(q.atCap);
    EXPECT_TRUE(q.priced);
    // Level 4 reads the fifth price of each list, as the lists count from level 0.
    EXPECT_EQ(q.priceCoin, 500);
    EXPECT_EQ(q.priceGem, 50);
    EXPECT_EQ(q.materialKind, 1);
    EXPECT_EQ(q.materialNeed, 2);
    EXPECT_EQ(q.materialHeld, 100);

    // Talent level 3 takes 20 % off both currencies: the gem price at level 9 falls from 100 to
    // 80.
    gm.levelTalentSupportFake[8] = 3;
    item->levelItem = 9;
    q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
    EXPECT_EQ(q.priceCoin, 800);  // 1000 less 20 %
    EXPECT_EQ(q.priceGem, 80);

    item->levelItem = 12;
    EXPECT_TRUE(ItemUpgrade::QuoteFor(*item, entry.get(), gm).atCap);
    item->levelItem = 4;
    EXPECT_FALSE(ItemUpgrade::QuoteFor(*item, nullptr, gm).priced);  // no catalogue entry, no prices
    entry->priceUp = "100_200";
    EXPECT_FALSE(ItemUpgrade::QuoteFor(*item, entry.get(), gm).priced);  // a list too short for level 4

    // Colour 4 has a cap of 0, so even a level 0 artifact is already at its cap.
    auto artifact = Entry(2, 4);
    EXPECT_TRUE(ItemUpgrade::QuoteFor(*BagItem(*artifact, 6, 0), artifact.get(), gm).atCap);
}

// The cap is tested first, then the material, then the chosen currency. The first row lacks
// everything and still reports the cap. In the third, 1000 gems don't help a try paid in coins.
TEST_F(ItemUpgradeTest, RefusalsComeInOrderAndChangeNothing) {
    auto entry = Entry(0, 1);
    auto item = BagItem(*entry, 1, 4);  // needs 6 of material 0, 500 coins or 50 gems
    item->numberFailed = 2;
    struct Case {
        int level, material, coins, gems, typeUp, notice;
    } cases[] = {
        {12, 0, 0, 0, ItemUpgrade::kCoins, ItemUpgrade::kNoticeMaxUpgrade},
        {4, 5, 0, 0, ItemUpgrade::kCoins, ItemUpgrade::kNoticeFewMaterial},
        {4, 6, 499, 1000, ItemUpgrade::kCoins, ItemUpgrade::kNoticeFewCoins},
        {4, 6, 10000, 49, ItemUpgrade::kGems, ItemUpgrade::kNoticeFewGems},
    };
    for (const Case& c : cases) {
        item->levelItem = c.level;
        gm.MaterialUpgrade[0] = c.material;
        gm.totalCoin = c.coins;
        gm.totalGem = c.gems;
        const auto q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
        // A roll of 0 would win if the try went through, so an unchanged level shows that the
        // refusal came before the roll counted.
        auto out = ItemUpgrade::Settle(*item, *entry, q, c.typeUp, 0, gm);
        EXPECT_EQ(out.notice, c.notice);
        EXPECT_FALSE(out.paid);
        EXPECT_EQ(gm.MaterialUpgrade[0], c.material);
        EXPECT_EQ(gm.totalCoin, c.coins);
        EXPECT_EQ(gm.totalGem, c.gems);
        EXPECT_EQ(item->levelItem, c.level);
        EXPECT_FLOAT_EQ(item->numberFailed, 2);
    }
}

// The steps build on each other. A failed coin try adds 1 to the failure count and a failed gem
// try 1.5, giving 2.5 after two steps. The third try then has 50 + 2.5 = 52.5, which 52.4 beats,
// and success sets the count back to 0. Material and money go on failures too.
TEST_F(ItemUpgradeTest, EveryPaidTryPaysAndFailuresRaiseTheNextChance) {
    auto entry = Entry(4, 2);  // a colour-2 ring: material 5, 2 a try from level 0
    auto item = BagItem(*entry, 3, 0);
    struct Step {
        int typeUp;
        float roll;
        bool success;
        float failedAfter;
        int coinsAfter, gemsAfter, materialAfter, levelAfter;
    } steps[] = {
        {ItemUpgrade::kCoins, 50, false, 1, 9900, 1000, 98, 0},      // chance 50: a roll of 50 fails
        {ItemUpgrade::kGems, 66.5f, false, 2.5f, 9900, 990, 96, 0},  // chance 51 + 15
        {ItemUpgrade::kCoins, 52.4f, true, 0, 9800, 990, 94, 1},     // chance 52.5
        {ItemUpgrade::kGems, 64.9f, true, 0, 9800, 970, 92, 2},      // chance 65
    };
    for (const Step& s : steps) {
        // Quoted anew for each step, since a success moves the item to the next level and its
        // prices.
        const auto q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
        auto out = ItemUpgrade::Settle(*item, *entry, q, s.typeUp, s.roll, gm);
        EXPECT_TRUE(out.paid);
        EXPECT_EQ(out.success, s.success);
        EXPECT_EQ(out.notice, s.success ? 0 : ItemUpgrade::kNoticeFailed);
        EXPECT_FLOAT_EQ(item->numberFailed, s.failedAfter);
        EXPECT_EQ(gm.totalCoin, s.coinsAfter);
        EXPECT_EQ(gm.totalGem, s.gemsAfter);
        EXPECT_EQ(gm.MaterialUpgrade[5], s.materialAfter);
        EXPECT_EQ(item->levelItem, s.levelAfter);
    }
    // Gems count as spent whether or not the try succeeds: 10 for the failed one at level 0 and 20
    // for the one at level 1.
    EXPECT_EQ(gm.progressSpendGemEvent, 30);
}

TEST_F(ItemUpgradeTest, ATryBoundAtTheTapIsRefusedOnceItsItemOrPurseChanged) {
    auto entry = Entry(7, 0);
    auto item = BagItem(*entry, 8, 9);  // one try left before the cap of 10
    const auto q = ItemUpgrade::QuoteFor(*item, entry.get(), gm);
    // Two taps quoted the same try: the first lands, the second finds the level moved on and pays nothing.
    EXPECT_TRUE(ItemUpgrade::Settle(*item, *entry, q, ItemUpgrade::kCoins, 0, gm).success);
    const int coins = gm.totalCoin;
    // The same quote again: Settle looks at the item's present level, now 10, and refuses at the
    // cap even though the quote was taken at level 9.
    auto twice = ItemUpgrade::Settle(*item, *entry, q, ItemUpgrade::kCoins, 0, gm);
    EXPECT_FALSE(twice.paid);
    EXPECT_EQ(twice.notice, ItemUpgrade::kNoticeMaxUpgrade);
    EXPECT_EQ(item->levelItem, 10);
    EXPECT_EQ(gm.totalCoin, coins);

    // The quote of another item never pays for this one.
    auto other = BagItem(*entry, 9, 2);
    // The quote carries ItemID 8 and this item is 9; the mismatch alone stops the payment, as
    // coins and material are plentiful.
    EXPECT_FALSE(ItemUpgrade::Settle(*other, *entry, q, ItemUpgrade::kCoins, 0, gm).paid);

    // Coins spent elsewhere between the tap and the payment.
    const auto q2 = ItemUpgrade::QuoteFor(*other, entry.get(), gm);
    // One coin short of the quoted price. Settle must look at the purse again and not rely on what
    // it held when the quote was made.
    gm.totalCoin = q2.priceCoin - 1;
    auto poor = ItemUpgrade::Settle(*other, *entry, q2, ItemUpgrade::kCoins, 0, gm);
    EXPECT_EQ(poor.notice, ItemUpgrade::kNoticeFewCoins);
    EXPECT_EQ(other->levelItem, 2);
}

// Each success adds 10, 20 or 35 % of the entry's stat for colours 0, 1 and 2. Crit damage doesn't
// follow the percentage: it stays at 9, except on a ring (type 4), which gains a flat 1.
TEST_F(ItemUpgradeTest, SuccessGrowsTheMainStatsByTheColoursPercent) {
    struct Case {
        int type, colour;
        float atk, hp, armor, atkSpeed, speed, antiMagic, crit, critDamage;
    } cases[] = {
        {3, 0, 110, 1100, 55, 11, 22, 33, 5.5f, 9},
        {3, 1, 120, 1200, 60, 12, 24, 36, 6, 9},
        {0, 2, 135, 1350, 67.5f, 13.5f, 27, 40.5f, 6.75f, 9},
        {4, 2, 135, 1350, 67.5f, 13.5f, 27, 40.5f, 6.75f, 10},  // a ring also gains 1 crit damage
    };
    for (const Case& c : cases) {
        auto entry = Entry(c.type, c.colour);
        auto item = BagItem(*entry, 1, 0);
        ItemUpgrade::ApplySuccess(*item, *entry);
        EXPECT_EQ(item->levelItem, 1);
        EXPECT_FLOAT_EQ(item->ATK, c.atk) << c.type << "/" << c.colour;
        EXPECT_FLOAT_EQ(item->HP, c.hp);
        EXPECT_FLOAT_EQ(item->Armor, c.armor);
        EXPECT_FLOAT_EQ(item->AtkSpeed, c.atkSpeed);
        EXPECT_FLOAT_EQ(item->Speed, c.speed);
        EXPECT_FLOAT_EQ(item->AntiMagic, c.antiMagic);
        EXPECT_FLOAT_EQ(item->Crit, c.crit);
        EXPECT_FLOAT_EQ(item->Dodge, 7);  // dodge never grows
        EXPECT_FLOAT_EQ(item->CritDamage, c.critDamage);
    }
    // The growth is linear: three successes of colour 2 add 3 x 35 % of the entry's attack.
    auto entry = Entry(0, 2);
    auto item = BagItem(*entry, 1, 0);
    for (int i = 0; i < 3; ++i) ItemUpgrade::ApplySuccess(*item, *entry);
    // 100 + 3 x 35 = 205. Growth taken from the item's own raised attack would compound to about
    // 246.
    EXPECT_FLOAT_EQ(item->ATK, 205);
}

// Progress is the highest level reported, not a sum or the latest value: 6 followed by 3 stays 6.
TEST_F(ItemUpgradeTest, TheItemLevelMissionKeepsItsHighestLevel) {
    auto& missions = DataController::Get().ListMissionSystem;
    missions.push_back(MissionMain::Create(ItemUpgrade::kMissionItemLevel, 0, 0, 0, 0));
    ItemUpgrade::RaiseLevelMissions(6);
    EXPECT_FLOAT_EQ(missions.back()->progress, 6);
    ItemUpgrade::RaiseLevelMissions(3);
    EXPECT_FLOAT_EQ(missions.back()->progress, 6);
}

}  // namespace
