// The item shop: the offer each slot's kind rolls (price and count scaled by the factor, the currency of
// the kinds priced in gems only), the first filling, the 4-hour grid of renewals when the shop opens and
// while it stays open, and a purchase's refusals, credits and events.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/DataController.h"
#include "game/data/ItemsRefresh.h"
#include "game/profile/GameManager.h"
#include "meta/ScriptedRolls.h"
#include "meta/shop/ItemShopRules.h"
#include "meta/shop/ShopFixture.h"
#include "services/TimeStamp.h"

namespace {

using services::Clock;
using services::TimeStamp;

// The factor is a percentage, and products are cut to whole numbers, not rounded: 50 gems at 95 is
// 47.5 and becomes 47. Price scales for every kind listed, while the count scales only for coins
// and soul stones, so 20 stones at 95 become 19 but 5 raid tickets at 105 stay 5.
TEST(ItemShopOffers, EachKindRollsItsGoodsAtItsBasePriceScaledByTheFactor) {
    struct Case {
        // The currency passed in is a request, and idPrice is what the offer ends up charging: 0
        // for coins, 1 for gems. The two differ for kinds without a coin price, as slot 9 with
        // currency 0 gives idPrice 1.
        int slot, currency, factor;
        int typeShop, type, count, idPrice, price;
    } cases[] = {
        {9, 0, 95, 0, 0, 5700, 1, 47},  // coins: count scaled too; gems only whatever the draw
        {9, 1, 105, 0, 0, 6300, 1, 52}, {11, 0, 95, 1, 0, 19, 0, 570},   // soul stones for coins
        {11, 1, 105, 1, 0, 21, 1, 15},                                   // or gems: 15.75 truncated
        {11, 1, 95, 1, 0, 19, 1, 14},   {8, 0, 100, 2, 0, 10, 0, 3200},  // energy
        {6, 0, 95, 5, 5, 1, 0, 9120},                                 // upgrade material 5: the count stays
        {6, 1, 105, 5, 5, 1, 1, 84},    {0, 1, 103, 5, 0, 2, 1, 30},  // 30.9 truncated
        {3, 0, 100, 9, 0, 2, 1, 30},                                  // wheel tickets: gems only
        {7, 0, 95, 10, 0, 1, 1, 190},   {10, 0, 105, 8, 0, 5, 1, 105},
        {12, 0, 100, 6, 1, 1, 1, 400},  {13, 1, 95, 7, 0, 10, 1, 285},
    };
    for (const Case& c : cases) {
        auto o = item_shop::MakeOffer(item_shop::KindOfCell(c.slot), c.currency, c.factor);
        EXPECT_EQ(o->typeShop, c.typeShop) << "slot " << c.slot;
        EXPECT_EQ(o->type, c.type) << "slot " << c.slot;
        EXPECT_EQ(o->numberShop, c.count) << "slot " << c.slot << " factor " << c.factor;
        EXPECT_EQ(o->idPrice, c.idPrice) << "slot " << c.slot;
        EXPECT_EQ(o->valuePrice, c.price) << "slot " << c.slot << " factor " << c.factor;
        EXPECT_EQ(o->soldOut, 0);
        EXPECT_EQ(o->ItemID, 0);
    }
    // Comparing addresses shows that both cells refer to the same table entry, which an equal copy
    // would not prove.
    EXPECT_EQ(&item_shop::KindOfCell(20), &item_shop::KindOfCell(13))
        << "cells past the 14th repeat the last";
}

// The order of draws is part of what is checked: within a slot the currency is drawn before the
// factor, and slots are rolled from 0 to 13. A scripted source hands out its values in sequence,
// so one extra or swapped draw would shift every later offer.
TEST(ItemShopOffers, ARollDrawsTheCurrencyOnlyForKindsSoldForBoth) {
    TestWorld world;
    ScriptedRolls rolls;
    item_shop::ItemShopRules rules(GameManager::Get(), services::Platform::Get().clock(), rolls);
    rules.RollAll();
    const auto& offers = DataController::Get().ListItemRefresh;
    // This stops the test on a wrong size, because the loop at the end indexes all 14 offers.
    ASSERT_EQ(offers.size(), 14u);
    // Slots 3, 7, 9, 10, 12 and 13 are priced in gems only: one draw (the factor); the others two.
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 14; ++i) {
        // The coin price decides whether a currency is drawn at all. Eight of the 14 kinds have
        // one, so the expected list holds 8 currency ranges and 14 factor ranges, 22 in all.
        if (item_shop::kKinds[static_cast<size_t>(i)].coinPrice > 0) expected.emplace_back(0, 1);
        expected.emplace_back(95, 105);
    }
    EXPECT_EQ(rolls.asked, expected);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(offers[static_cast<size_t>(i)]->typeShop,
                  item_shop::kKinds[static_cast<size_t>(i)].typeShop);
}

// Stored offers survive only if both conditions hold: the saved version is 5 and the list has 14
// entries. A full list of version 4 and a list of 3 in version 5 are both rolled again, and
// FillFirst returns whether it rolled.
TEST(ItemShopOffers, TheFirstFillingKeepsThisVersionsOffersAndRollsAnyOther) {
    struct Case {
        int version;
        size_t stored;
        bool rolls;
    } cases[] = {{5, 14, false}, {4, 14, true}, {0, 0, true}, {5, 3, true}};
    for (const Case& c : cases) {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        gm.checkItemRefresh = c.version;
        auto& offers = DataController::Get().ListItemRefresh;
        for (size_t i = 0; i < c.stored; ++i) {
            auto o = item_shop::MakeOffer(item_shop::KindOfCell(0), 0, 100);
            // Sold out serves as a marker here: a freshly made offer has 0, so a 1 found
            // afterwards shows that the stored offer was kept.
            o->soldOut = 1;
            offers.push_back(o);
        }
        ScriptedRolls rolls;
        item_shop::ItemShopRules rules(gm, services::Platform::Get().clock(), rolls);
        EXPECT_EQ(rules.FillFirst(), c.rolls) << "version " << c.version << ", " << c.stored << " stored";
        EXPECT_EQ(gm.checkItemRefresh, 5);
        // A short list is replaced, not extended: 3 stored offers end as 14, not 17.
        ASSERT_EQ(offers.size(), 14u);
        EXPECT_EQ(offers[0]->soldOut, c.rolls ? 0 : 1) << "a bought offer stays sold out until a roll";
    }
}

// A local time on a fixed day: 2026-12-28 (a Monday) plus days, hours, minutes, seconds.
Clock::TimePoint At(int day, int hour, int minute = 0, int second = 0) {
    // Days are added as 24-hour steps after the date is converted, so a day count may run past the
    // end of the month: At(5, 0) is midnight on 2 January 2027. The hour, minute and second go
    // into the conversion itself and must form a real time of day.
    return *Clock::FromCivil(2026, 12, 28, hour, minute, second) + std::chrono::hours(24 * day);
}

TEST(ItemShopRenewal, OpeningCatchesUpOnTheGridOnce) {
    struct Case {
        const char* what;
        Clock::TimePoint opened;
        bool rolled;
        Clock::TimePoint anchor;
        int secondsLeft;
    } cases[] = {
        {"30 s before the grid point", At(0, 13, 59, 30), false, At(0, 10), 30},
        {"on the grid point", At(0, 14), true, At(0, 14), 14400},
        {"1 day 23 h 30 min later", At(2, 9, 30), true, At(2, 6), 1800},
        {"just opened again", At(0, 10, 0, 1), false, At(0, 10), 14399},
        {"three weeks later", At(21, 11, 15), true, At(21, 10), 10800 - 900},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Clock& clock = services::Platform::Get().clock();
        clock.SetUtcOffset(std::chrono::hours(7));
        GameManager& gm = GameManager::Get();
        gm.Tutorial = 24;
        gm._saveTimeItemShop = TimeStamp::Encode({At(0, 10), services::DateKind::Local}, clock);
        clock.SetFixedLocalNow(c.opened);
        ScriptedRolls rolls;
        item_shop::ItemShopRules rules(gm, clock, rolls);
        EXPECT_EQ(rules.CatchUp(), c.secondsLeft) << c.what;
        // However many periods were missed, the list holds one set of 14. After three weeks 126
        // periods have gone by and the shop is still filled once. An empty list means that no roll
        // took place.
        EXPECT_EQ(DataController::Get().ListItemRefresh.size(), c.rolled ? 14u : 0u) << c.what;
        EXPECT_EQ(TimeStamp::ReadLocal(gm._saveTimeItemShop, clock), c.anchor) << c.what;
    }
}

// The clock stands still at 13:59:30 for the whole test, so the count-down depends on the value
// handed to Tick and returned by it. The caller must pass each result into the next call.
TEST(ItemShopRenewal, TheOpenShopRollsWhenItsCountDownRunsOut) {
    TestWorld world;
    Clock& clock = services::Platform::Get().clock();
    GameManager& gm = GameManager::Get();
    gm.Tutorial = 24;
    gm._saveTimeItemShop = TimeStamp::Encode({At(0, 10), services::DateKind::Local}, clock);
    clock.SetFixedLocalNow(At(0, 13, 59, 30));
    ScriptedRolls rolls;
    item_shop::ItemShopRules rules(gm, clock, rolls);
    int left = *rules.CatchUp();
    left = rules.Tick(left);
    EXPECT_EQ(left, 29);
    EXPECT_EQ(item_shop::TimerText(left), " 0:00:29");
    for (int i = 0; i < 28; ++i) left = rules.Tick(left);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(DataController::Get().ListItemRefresh.empty());
    // The step from 1 goes straight to a full period: 0 is never returned, and the roll happens
    // within this same call.
    left = rules.Tick(left);  // the 30th tick
    EXPECT_EQ(left, 14400);
    EXPECT_EQ(item_shop::TimerText(left), " 4:00:00");
    EXPECT_EQ(DataController::Get().ListItemRefresh.size(), 14u);
    // The new anchor is the grid point 14:00, although the clock still reads 13:59:30, so the grid
    // does not drift with the moment of the roll.
    EXPECT_EQ(TimeStamp::ReadLocal(gm._saveTimeItemShop, clock), At(0, 14));
    EXPECT_EQ(item_shop::TimerText(rules.Tick(left)), " 3:59:59");
}

TEST(ItemShopRenewal, NothingRenewsInTheEarlyTutorialAndABadAnchorStartsFromNow) {
    TestWorld world;
    Clock& clock = services::Platform::Get().clock();
    clock.SetFixedLocalNow(At(3, 12));
    GameManager& gm = GameManager::Get();
    ScriptedRolls rolls;
    item_shop::ItemShopRules rules(gm, clock, rolls);

    // The anchor set next is 74 hours old, so a renewal would be due. The tutorial step alone
    // holds it back, and 4 is the first step that lets it through.
    gm.Tutorial = 3;
    gm._saveTimeItemShop = TimeStamp::Encode({At(0, 10), services::DateKind::Local}, clock);
    EXPECT_EQ(rules.CatchUp(), std::nullopt);
    EXPECT_TRUE(DataController::Get().ListItemRefresh.empty());

    gm.Tutorial = 4;
    // The last anchor is a well-formed stamp but lies 36 hours ahead of the clock, and it is
    // treated like one that cannot be read.
    for (const std::string& anchor : {std::string(), std::string("not a stamp"),
                                      TimeStamp::Encode({At(5, 0), services::DateKind::Local}, clock)}) {
        gm._saveTimeItemShop = anchor;
        // Starting from now gives a full period of 14400 seconds and moves the grid, whose points
        // are then counted from 12:00.
        EXPECT_EQ(rules.CatchUp(), 14400) << "anchor '" << anchor << "'";
        EXPECT_EQ(TimeStamp::ReadLocal(gm._saveTimeItemShop, clock), At(3, 12));
    }
    EXPECT_TRUE(DataController::Get().ListItemRefresh.empty()) << "a new anchor rolls nothing";
}

// Each refusal for money leaves plenty of the other currency, so 99999 coins do not make up for
// one missing gem. An offer that is sold out, or whose idPrice is neither 0 nor 1, is turned down
// without a notice even though the player could pay.
TEST(ItemShopPurchase, TooLittleCurrencyOrASoldOutOfferChangesNothing) {
    struct Case {
        int idPrice, price, soldOut, gems, coins, notice;
    } cases[] = {
        {1, 50, 0, 49, 99999, item_shop::kNoticeFewGems},
        {0, 570, 0, 99999, 569, item_shop::kNoticeFewGold},
        {1, 50, 1, 99999, 99999, item_shop::kNoticeNone},
        {2, 50, 0, 99999, 99999, item_shop::kNoticeNone},
    };
    for (const Case& c : cases) {
        shopfix::World w;
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;
        gm.totalCoin = c.coins;
        // The kind matters little here, since currency, price and sold-out state are overwritten
        // for each case.
        auto offer = item_shop::MakeOffer(item_shop::KindOfCell(9), 1, 100);
        offer->idPrice = c.idPrice;
        offer->valuePrice = c.price;
        offer->soldOut = c.soldOut;
        EXPECT_EQ(item_shop::Buy(gm, *offer), c.notice);
        EXPECT_EQ(gm.totalGem, c.gems);
        EXPECT_EQ(gm.totalCoin, c.coins);
        EXPECT_EQ(offer->soldOut, c.soldOut);
        EXPECT_TRUE(w.ears->heard.empty());
    }
}

// Event 51 carries the number of coins credited and 53 the number of soul stones. Events 67 and
// 1003 follow with 1 for every kind, and the order is compared too. The spend progress grows by
// the gems paid and stays 0 for coin purchases, while the ingot progress moves only for slot 4,
// which credits MaterialUpgrade[3].
TEST(ItemShopPurchase, EachKindCreditsItsGoodsAndTheOfferSellsOut) {
    struct Case {
        int slot, currency;
        int gems, coins;  // before
        std::function<int(const GameManager&)> goods;
        int credited;
        std::vector<std::pair<int, int>> heard;
        int ingots, spent;
    } cases[] = {
        {9,
         1,
         50,
         0,
         [](const GameManager& g) { return g.totalCoin; },
         6000,
         {{51, 6000}, {67, 1}, {1003, 1}},
         0,
         50},
        {11,
         0,
         0,
         600,
         [](const GameManager& g) { return g.totalStone; },
         20,
         {{53, 20}, {67, 1}, {1003, 1}},
         0,
         0},
        {8, 1, 35, 0, [](const GameManager& g) { return g.totalEnergy; }, 10, {{67, 1}, {1003, 1}}, 0, 35},
        {2,
         1,
         40,
         0,
         [](const GameManager& g) { return g.MaterialUpgrade[2]; },
         2,
         {{67, 1}, {1003, 1}},
         0,
         40},
        {4,
         0,
         0,
         7200,
         [](const GameManager& g) { return g.MaterialUpgrade[3]; },
         1,
         {{67, 1}, {1003, 1}},
         1,
         0},
        {12,
         1,
         400,
         0,
         [](const GameManager& g) { return g.MaterialCondition[1]; },
         1,
         {{67, 1}, {1003, 1}},
         0,
         400},
        {13,
         1,
         300,
         0,
         [](const GameManager& g) { return g.totalBlackPearl; },
         10,
         {{67, 1}, {1003, 1}},
         0,
         300},
        {10,
         1,
         100,
         0,
         [](const GameManager& g) { return g.totalTicketRaid; },
         5,
         {{67, 1}, {1003, 1}},
         0,
         100},
        {3, 1, 30, 0, [](const GameManager& g) { return g.totalTicket; }, 2, {{67, 1}, {1003, 1}}, 0, 30},
        {7,
         1,
         200,
         0,
         [](const GameManager& g) { return g.totalTicketSuper; },
         1,
         {{67, 1}, {1003, 1}},
         0,
         200},
    };
    for (const Case& c : cases) {
        shopfix::World w;
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;  // exactly the price: it is accepted and leaves 0
        gm.totalCoin = c.coins;
        // A factor of 100 keeps the base price and count, so the balances in the table match the
        // price exactly.
        auto offer = item_shop::MakeOffer(item_shop::KindOfCell(c.slot), c.currency, 100);
        const int before = c.goods(gm);
        EXPECT_EQ(item_shop::Buy(gm, *offer), 0) << "slot " << c.slot;
        EXPECT_EQ(c.goods(gm) - before, c.credited) << "slot " << c.slot;
        // Slot 9 sells coins, so its coin balance holds the 6000 just credited, while in the other
        // cases it was spent or was 0 from the start.
        if (c.slot != 9) {
            EXPECT_EQ(gm.totalCoin, 0) << "slot " << c.slot;
        }
        EXPECT_EQ(gm.totalGem, 0) << "slot " << c.slot;
        EXPECT_EQ(gm.progressCollectIngotEvent, c.ingots) << "slot " << c.slot;
        EXPECT_EQ(gm.progressSpendGemEvent, c.spent) << "slot " << c.slot;
        EXPECT_EQ(w.ears->heard, c.heard) << "slot " << c.slot;
        EXPECT_EQ(offer->soldOut, 1);
        // The first purchase left no gems, and no coins except for slot 9, so a price check made
        // first would report too little currency. Getting no notice shows that the sold-out state
        // is tested before the price.
        EXPECT_EQ(item_shop::Buy(gm, *offer), item_shop::kNoticeNone)
            << "a sold-out offer sells nothing again";
    }
}

}  // namespace
