// The equipment chests: one card's roll by a scripted source (colour, type, level id by chest, the sure
// card, the red-item and artifact chests), the bag items it builds, and a purchase's refusals and what it
// takes, puts in the bag and raises.
#include <gtest/gtest.h>

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/shop/ChestRules.h"
#include "meta/shop/ShopFixture.h"

ENGINE_COMPONENT(shopfix::MissionEars);

namespace {

TEST(ChestRoll, AnEquipmentCardTakesItsColourTypeAndLevelIdFromItsDraws) {
    struct Case {
        int chest;
        bool sure;
        float unit;             // the colour draw, scaled to [0, 1000)
        std::vector<int> ints;  // type draw 2 to 8, then the hero (weapon) or the upper level id (others)
        int type, levelID, colour, heroID;
    } cases[] = {
        {0, false, 0.0f, {5}, 5, 0, 0, -1},       // chest 0: level id 0 whatever the type, no level draw
        {0, false, 0.9494f, {2, 3}, 0, 0, 0, 3},  // 949.4: colour 0; a weapon draws its hero
        {0, false, 0.9495f, {8}, 8, 0, 1, -1},    // 949.5: colour 1
        {0, false, 0.9994f, {4}, 4, 0, 1, -1},
        {0, false, 0.9995f, {4}, 4, 0, 2, -1},  // 999.5 and above: colour 2
        {1, false, 0.1f, {2, 0}, 0, 1, 0, 0},   // chest 1: weapon 1
        {1, false, 0.1f, {3, 0}, 3, 1, 0, -1},  // others 1 or 2
        {1, false, 0.1f, {3, 1}, 3, 2, 0, -1},
        {3, false, 0.1f, {2, 2}, 0, 3, 0, 2},  // chest 3: weapon 3, others 5 or 6
        {3, false, 0.1f, {7, 0}, 7, 5, 0, -1},
        {3, false, 0.1f, {7, 1}, 7, 6, 0, -1},
        {6, false, 0.1f, {2, 1}, 0, 6, 0, 1},  // chest 6: weapon 6, a ring 11 or 12
        {6, false, 0.1f, {4, 0}, 4, 11, 0, -1},
        {6, false, 0.1f, {4, 1}, 4, 12, 0, -1},
        {2, true, 0.0f, {6, 1}, 6, 4, 1, -1},  // the sure card: colour 1, no colour draw
    };
    for (const Case& c : cases) {
        ScriptedRolls rolls;
        rolls.units = {c.unit};
        rolls.ints = {c.ints.begin(), c.ints.end()};
        const chest::Card card = chest::RollEquipment(rolls, c.chest, c.sure);
        EXPECT_EQ(card.typesItem, c.type) << "chest " << c.chest << " unit " << c.unit;
        EXPECT_EQ(card.levelID, c.levelID) << "chest " << c.chest << " type " << c.type;
        EXPECT_EQ(card.idColor, c.colour) << "unit " << c.unit;
        EXPECT_EQ(card.heroID, c.heroID) << "chest " << c.chest << " type " << c.type;
        EXPECT_EQ(card.levelItem, 0);
        EXPECT_TRUE(rolls.ints.empty()) << "every scripted draw is used";
        if (c.sure) {
            EXPECT_EQ(rolls.units.size(), 1u) << "the sure card draws no colour";
        }
    }
}

TEST(ChestRoll, TheSureCardIsTheFirstOfAMultiCardOpeningOnly) {
    struct Case {
        int chest, index, cards, colour;
    } cases[] = {
        {0, 0, 10, 1},  // the first card of ten is sure
        {0, 1, 10, 0},  // the others draw (0.0 gives colour 0)
        {0, 0, 1, 0},   // a one-card opening has no sure card
        {7, 0, 10, 3},  // the red-item chest rolls only red items
        {8, 0, 10, 4},  // the artifact chest only artifacts
    };
    for (const Case& c : cases) {
        ScriptedRolls rolls;  // every draw at its low end, units 0
        EXPECT_EQ(chest::RollCard(rolls, c.chest, c.index, c.cards).idColor, c.colour)
            << "chest " << c.chest << " card " << c.index << " of " << c.cards;
    }
}

TEST(ChestRoll, RedItemsAndArtifactsFollowTheirOwnRolls) {
    ScriptedRolls red;
    red.ints = {8};
    const chest::Card r = chest::RollRed(red);
    EXPECT_EQ(r.typesItem, 1);
    EXPECT_EQ(r.idColor, 3);
    EXPECT_EQ(r.levelID, 8);
    EXPECT_EQ(r.heroID, -1);
    EXPECT_EQ(red.asked, (std::vector<std::pair<int, int>>{{0, 8}}));

    // Artifact levels 1 to 5 by weight 30, 30, 37.5, 2 and 0.5 of 100; the hero any of 0 to 17.
    struct Case {
        float u;
        int level;
    } levels[] = {{0.0f, 1},  {0.29f, 1},  {0.31f, 2},  {0.61f, 3}, {0.97f, 3},
                  {0.98f, 4}, {0.994f, 4}, {0.996f, 5}, {1.0f, 5}};
    for (const Case& c : levels) {
        ScriptedRolls rolls;
        rolls.units = {c.u};
        rolls.ints = {17};
        const chest::Card a = chest::RollArtifact(rolls);
        EXPECT_EQ(a.levelItem, c.level) << "draw " << c.u;
        EXPECT_EQ(a.typesItem, 2);
        EXPECT_EQ(a.levelID, 0);
        EXPECT_EQ(a.idColor, 4);
        EXPECT_EQ(a.heroID, 17);
        EXPECT_EQ(rolls.asked.back(), (std::pair<int, int>{0, 17}));
    }
}

TEST(ChestRoll, ABuiltItemIsTheRollsWithTheCataloguesPricesAndARedItemHasNoStats) {
    TestWorld world;
    shopfix::AddEntry(5, 3, 1);
    shopfix::AddEntry(1, 4, 3);
    shopfix::AddEntry(2, 0, 4, 9);
    ScriptedRolls rolls;
    SetDataItemsInGame roller(rolls);

    auto gloves = chest::BuildItem({5, 3, 1, -1, 0}, roller, 41, 6);
    ASSERT_NE(gloves, nullptr);
    EXPECT_EQ(gloves->ItemID, 41);
    EXPECT_EQ(gloves->posList, 6);
    EXPECT_EQ(gloves->isUse, -1);
    EXPECT_EQ(gloves->priceUp, "10_20");
    EXPECT_EQ(gloves->priceSell, 9);
    EXPECT_EQ(gloves->heroID, -1);

    auto red = chest::BuildItem({1, 4, 3, -1, 0}, roller, 42, 7);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->ATK, 0);
    EXPECT_EQ(red->subATK, 0);
    EXPECT_EQ(red->idSubStat, 0);
    EXPECT_EQ(red->priceUp, "0");
    EXPECT_EQ(red->priceUpGem, "0");
    EXPECT_EQ(red->priceSell, 0);
    EXPECT_EQ(red->idArtifact, std::vector<int>(6, 0));

    auto artifact = chest::BuildItem({2, 0, 4, 9, 5}, roller, 43, 8);
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(artifact->levelItem, 5);
    EXPECT_EQ(artifact->heroID, 9);

    EXPECT_EQ(chest::BuildItem({2, 0, 4, 10, 1}, roller, 44, 9), nullptr) << "no artifact of hero 10";
    EXPECT_TRUE(DataController::Get().ItemBags.empty()) << "building puts nothing in the bag";
}

// A bag of `unworn` items no hero wears and `worn` items one does.
void FillBag(int unworn, int worn) {
    auto& bag = DataController::Get().ItemBags;
    for (int i = 0; i < unworn + worn; ++i) {
        auto item = std::make_shared<ItemController>();
        item->ItemID = 1000 + i;
        item->isUse = i < unworn ? -1 : 0;
        item->posList = static_cast<int>(bag.size());
        bag.push_back(item);
    }
}

TEST(ChestShop, APurchaseIsRefusedForItsPriceBeforeItsRoomAndNothingChanges) {
    struct Case {
        int chest, cards, gems, stones, slots, unworn, worn, notice;
    } cases[] = {
        {0, 10, 179, 0, 40, 0, 0, chest::kNoticeFewGems},
        {0, 10, 180, 0, 40, 31, 0, chest::kNoticeFullBag},  // nine free slots
        {0, 10, 100, 0, 40, 40, 0, chest::kNoticeFewGems},  // short of both: the price first
        {0, 1, 20, 0, 40, 40, 0, chest::kNoticeFullBag},
        {3, 10, 1080, 0, 40, 39, 0, chest::kNoticeFullBag},  // one free slot: no ten
        {7, 1, 0, 4999, 40, 0, 0, chest::kNoticeFewStones},
        {7, 1, 0, 5000, 40, 40, 0, chest::kNoticeFullBag},
        {8, 1, 899, 0, 40, 0, 0, chest::kNoticeFewGems},
        {7, 10, 99999, 99999, 40, 0, 0, chest::kNoticeNone},  // the red-item chest sells one at a time
        {9, 1, 99999, 0, 40, 0, 0, chest::kNoticeNone},
        {0, 5, 99999, 0, 40, 0, 0, chest::kNoticeNone},
    };
    for (const Case& c : cases) {
        shopfix::World w;
        shopfix::AddWholeCatalogue();
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;
        gm.totalStone = c.stones;
        gm.totalSlotBag = c.slots;
        FillBag(c.unworn, c.worn);
        ScriptedRolls rolls;
        SetDataItemsInGame roller(rolls);
        const chest::Opening o = chest::Buy(gm, rolls, roller, c.chest, c.cards);
        EXPECT_EQ(o.notice, c.notice) << "chest " << c.chest << " x" << c.cards << " gems " << c.gems;
        EXPECT_TRUE(o.items.empty());
        EXPECT_EQ(gm.totalGem, c.gems);
        EXPECT_EQ(gm.totalStone, c.stones);
        EXPECT_EQ(gm.progressSpendGemEvent, 0);
        EXPECT_EQ(DataController::Get().ItemBags.size(), static_cast<size_t>(c.unworn + c.worn));
        EXPECT_TRUE(w.ears->heard.empty());
    }
}

TEST(ChestShop, APurchaseTakesThePriceAndPutsEveryCardInTheBagAtOnce) {
    struct Case {
        int chest, cards, gems, stones, unworn, worn;
        int gemsLeft, stonesLeft, spent;
    } cases[] = {
        {0, 10, 180, 0, 30, 0, 0, 0, 180},  // exactly the price and exactly ten free slots
        {0, 1, 20, 0, 39, 5, 0, 0, 20},     // worn items take no room
        {6, 1, 300, 0, 0, 0, 0, 0, 300},
        {7, 1, 50, 5000, 0, 0, 50, 0, 0},  // soul stones: the spend event is untouched
        {8, 1, 1000, 0, 0, 0, 100, 0, 900},
    };
    for (const Case& c : cases) {
        shopfix::World w;
        shopfix::AddWholeCatalogue();
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;
        gm.totalStone = c.stones;
        gm.totalSlotBag = 40;
        gm.countList = 77;
        FillBag(c.unworn, c.worn);
        engine::RandomSource seeded(5);
        EngineRollSource rolls(seeded);
        SetDataItemsInGame roller(rolls);
        const chest::Opening o = chest::Buy(gm, rolls, roller, c.chest, c.cards);
        ASSERT_EQ(o.notice, 0) << "chest " << c.chest;
        EXPECT_EQ(gm.totalGem, c.gemsLeft);
        EXPECT_EQ(gm.totalStone, c.stonesLeft);
        EXPECT_EQ(gm.progressSpendGemEvent, c.spent);
        ASSERT_EQ(o.items.size(), static_cast<size_t>(c.cards));
        const auto& bag = DataController::Get().ItemBags;
        ASSERT_EQ(bag.size(), static_cast<size_t>(c.unworn + c.worn + c.cards));
        for (int i = 0; i < c.cards; ++i) {
            const auto& item = bag[static_cast<size_t>(c.unworn + c.worn + i)];
            EXPECT_EQ(item, o.items[static_cast<size_t>(i)]);
            EXPECT_EQ(item->ItemID, 77 + i) << "consecutive ids";
            EXPECT_EQ(item->posList, c.unworn + c.worn + i) << "the next bag positions";
            EXPECT_EQ(item->isUse, -1);
        }
        EXPECT_EQ(gm.countList, 77 + c.cards);
        if (c.cards > 1) {
            EXPECT_EQ(o.items[0]->colour, 1) << "the sure card";
        }
        if (c.chest == 7) {
            EXPECT_EQ(o.items[0]->colour, 3);
        }
        if (c.chest == 8) {
            EXPECT_EQ(o.items[0]->type, 2);
        }
        // The two mission events once a purchase, whatever its card count.
        EXPECT_EQ(w.ears->heard, (std::vector<std::pair<int, int>>{{46, 1}, {1002, 1}}));
        const auto spends = shopfix::AnalyticsNamed(services::Analytics::Names::kSpendCurrency);
        ASSERT_EQ(spends.size(), 1u);
        EXPECT_EQ(spends[0]["params"][services::Analytics::Names::kItemName], c.chest == 7 ? "BuyEgg"
                                                                              : c.chest == 8
                                                                                  ? "BuyArtifact"
                                                                                  : "BuyShopChest");
    }
}

TEST(ChestShop, ARollTheCatalogueLacksRefusesTheWholePurchase) {
    shopfix::World w;
    GameManager& gm = GameManager::Get();
    gm.totalGem = 500;
    gm.totalSlotBag = 40;
    shopfix::AddEntry(3, 0, 0);  // a helmet only: card 0 (sure, colour 1) finds nothing
    ScriptedRolls rolls;
    rolls.ints = {3, 3};
    SetDataItemsInGame roller(rolls);
    EXPECT_EQ(chest::Buy(gm, rolls, roller, 0, 10).notice, chest::kNoticeProblem);
    EXPECT_EQ(gm.totalGem, 500);
    EXPECT_TRUE(DataController::Get().ItemBags.empty());
    EXPECT_TRUE(w.ears->heard.empty());
}

TEST(ChestShop, OverManyCardsTheOddsAreThoseOfTheTables) {
    TestWorld world;
    engine::RandomSource seeded(11);
    EngineRollSource rolls(seeded);
    constexpr int kCards = 70000;
    int weapons = 0, colour2 = 0, colour1 = 0;
    for (int i = 0; i < kCards; ++i) {
        const chest::Card c = chest::RollEquipment(rolls, 3, false);
        if (c.typesItem == 0) {
            ++weapons;
            EXPECT_EQ(c.levelID, 3);
            EXPECT_GE(c.heroID, 0);
            EXPECT_LE(c.heroID, 3);
        } else {
            EXPECT_TRUE(c.levelID == 5 || c.levelID == 6);
            EXPECT_EQ(c.heroID, -1);
        }
        colour1 += c.idColor == 1;
        colour2 += c.idColor == 2;
    }
    EXPECT_NEAR(weapons, kCards / 7, 400);
    EXPECT_NEAR(colour1, kCards * 5 / 100, 250);
    EXPECT_NEAR(colour2, kCards * 5 / 10000, 25);
}

TEST(ChestShop, ABoardsBonusLineNamesTheHeroLevelsOfTheItemsItsChestRolls) {
    auto entry = [](int type, int levelID, int requied) {
        auto item = std::make_shared<ItemController>();
        item->type = type;
        item->levelID = levelID;
        item->requied = requied;
        return item;
    };
    // Chest 3 rolls weapons of level id 3 and other pieces of 5 or 6; the red items and artifacts and
    // every other level id are not its own.
    const std::vector<std::shared_ptr<ItemController>> catalogue = {
        entry(0, 0, 1),  entry(7, 0, 1),  entry(0, 3, 22), entry(7, 5, 19), entry(4, 6, 22),
        entry(4, 4, 15), entry(0, 5, 36), entry(1, 5, 10), entry(2, 5, 10), nullptr,
    };
    const struct {
        int chest;
        std::vector<std::string> args;
    } cases[] = {{0, {"1", "1"}}, {3, {"19", "22"}}, {2, {"15", "15"}}, {5, {"36", "36"}}, {4, {}}, {7, {}},
                 {8, {}}};
    for (const auto& c : cases) {
        const chest::Bonus bonus = chest::BonusOf(c.chest, catalogue);
        EXPECT_EQ(bonus.key, "UIText/txt_BonusChest_" + std::to_string(c.chest));
        EXPECT_EQ(bonus.args, c.args) << "chest " << c.chest;
    }
}

}  // namespace
