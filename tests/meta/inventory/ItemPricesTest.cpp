/*
 * Checks the price rules of the inventory by calling ItemPrices directly, with no fixture, world
 * or saved game state. Selling is covered from the price of one item to the list of sales and its
 * total, buying by bag slots, the talent discount and price lists stored as text. Most tests are
 * tables of inputs and results, with rows for values outside the normal range, since these
 * functions must answer those too and not fail.
 */
#include "meta/inventory/ItemPrices.h"

#include <gtest/gtest.h>

#include "game/data/ItemController.h"

namespace {

// An isUse of -1 means nobody wears the item; 0 or more is the wearer, which keeps the item out of
// a quick sale.
std::shared_ptr<ItemController> BagItem(int id, int colour, int levelItem, int isUse = -1) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->colour = colour;
    item->levelItem = levelItem;
    item->isUse = isUse;
    return item;
}

TEST(ItemPrices, SellPriceFollowsColourAndLevel) {
    struct Case {
        int colour, level, price;
    } cases[] = {
        {0, 0, 5},
        {0, 3, 9},
        {0, 10, 31},
        {1, 12, 122},
        {1, 5, 25},
        {2, 0, 34},
        {2, 15, 600},
        {3, 0, 10000},
        {4, 10, 10000},
        {4, 15, 10000},
        // Stored levels outside a row sell at its nearest end; unknown colours for nothing.
        {0, 14, 31},
        {2, -3, 34},
        {5, 0, 0},
        {-1, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemPrices::SellPrice(c.colour, c.level), c.price) << c.colour << " at " << c.level;
    }
}

TEST(ItemPrices, QuickSellPaysEachUnwornMarkedItemOnce) {
    RecordList<ItemController> bag = {BagItem(7, 1, 12), BagItem(8, 0, 3), BagItem(9, 2, 15, /*worn by*/ 0)};
    // Marked twice, marked while worn, and an id no longer in the bag.
    auto sales = ItemPrices::QuickSellSales(bag, {7, 8, 7, 9, 42});
    // Of five marks two are paid: the second 7 is a repeat, 9 is worn and 42 is not in the bag.
    // The total is 122 + 9 = 131.
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].ItemID, 7);
    EXPECT_EQ(sales[0].price, 122);
    EXPECT_EQ(sales[1].ItemID, 8);
    EXPECT_EQ(sales[1].price, 9);
    EXPECT_EQ(ItemPrices::SalesTotal(sales), 131);
    EXPECT_TRUE(ItemPrices::QuickSellSales(bag, {}).empty());
}

// The price holds for four slots and then rises by 100: 40 to 43 cost 100, 44 costs 200, 52 costs
// 400. From 56 it stays at 500, and below 40 it is still 100.
TEST(ItemPrices, BagSlotPriceRisesByStepsToItsCeiling) {
    struct Case {
        int slots, gems;
    } cases[] = {{40, 100}, {43, 100}, {44, 200}, {52, 400}, {56, 500}, {76, 500}, {12, 100}};
    for (const Case& c : cases) EXPECT_EQ(ItemPrices::BagSlotPrice(c.slots), c.gems) << c.slots;
}

// It is the amount taken off that is rounded down, not the price paid: 10 % of 105 is 10.5, so 10
// comes off and 95 is paid. A talent level past 3 gives no discount.
TEST(ItemPrices, DiscountComesFromSupportTalentEightAndRoundsDown) {
    std::vector<int> talents(13, 0);
    EXPECT_EQ(ItemPrices::DiscountPercent(talents), 0);
    struct Case {
        int level, percent, price, paid;
    } cases[] = {
        {1, 10, 105, 95}, {2, 15, 234, 199}, {3, 20, 1000, 800}, {3, 20, 50, 40}, {4, 0, 1000, 1000}};
    for (const Case& c : cases) {
        talents[8] = c.level;
        const int percent = ItemPrices::DiscountPercent(talents);
        EXPECT_EQ(percent, c.percent) << c.level;
        EXPECT_EQ(ItemPrices::Discounted(c.price, percent), c.paid) << c.level;
    }
    EXPECT_EQ(ItemPrices::DiscountPercent({0, 0, 3}), 0);  // a short list has no talent 8
}

TEST(ItemPrices, ListedPriceReadsTheEntryOfTheLevel) {
    EXPECT_EQ(ItemPrices::ListedPrice("100_200_300", 0), 100);
    EXPECT_EQ(ItemPrices::ListedPrice("100_200_300", 2), 300);
    EXPECT_EQ(ItemPrices::ListedPrice("100_200_300", 3), std::nullopt);
    // One bad entry spoils the whole list: entry 0 is a good number here, yet no price is
    // returned.
    EXPECT_EQ(ItemPrices::ListedPrice("100_x_300", 0), std::nullopt);
    EXPECT_EQ(ItemPrices::ListedPrice("100_-5", 1), std::nullopt);
    EXPECT_EQ(ItemPrices::ListedPrice("100", -1), std::nullopt);
}

TEST(ItemPrices, UpgradeCapByColour) {
    EXPECT_EQ(ItemPrices::UpgradeLevelCap(0), 10);
    EXPECT_EQ(ItemPrices::UpgradeLevelCap(1), 12);
    EXPECT_EQ(ItemPrices::UpgradeLevelCap(2), 15);
    // A cap of 0 means the colour can't be upgraded at all, as level 0 already stands at it.
    EXPECT_EQ(ItemPrices::UpgradeLevelCap(3), 0);
    EXPECT_EQ(ItemPrices::UpgradeLevelCap(4), 0);
}

}  // namespace
