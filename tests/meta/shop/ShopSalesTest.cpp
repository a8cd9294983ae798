// The shop screen's own sales and the event shop: energy for coins or gems, the facilities' red dot,
// and the eight event-shop slots bought once each for special leaves.
#include <gtest/gtest.h>

#include "game/data/DataController.h"
#include "game/data/SkinRavude.h"
#include "game/profile/GameManager.h"
#include "meta/shop/EventShopRules.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopRules.h"
#include "services/TimeStamp.h"
#include "ui/menu/MenuDots.h"

namespace {

// Runs the sale rules on tables of cases: a round writes balances or time stamps into the
// GameManager profile, makes a call and reads the profile back. The tables build a TestWorld
// inside the loop, so a round starts from fresh shared state, and totals such as the gems spent
// can be compared with plain numbers. The facility cases also fix the platform clock, and the
// event shop cases first need skin records in DataController.
TEST(ShopEnergy, EachOfferTakesItsCurrencyAndAddsEnergyWithoutACap) {
    // A refused sale keeps its balances and carries a notice: 6 for short coins, 13 for short
    // gems, -1 for an offer outside 0 to 3. Offer 1 costs 7200 coins, so 7199 buys nothing and
    // 7200 leaves 0 coins and 10 energy.
    struct Case {
        int offer, gems, coins, energy;
        int notice, gemsLeft, coinsLeft, energyAfter, spent;
    } cases[] = {
        {0, 0, 800, 999, 0, 0, 0, 1000, 0},
        {1, 0, 7199, 0, 6, 0, 7199, 0, 0},
        {1, 0, 7200, 0, 0, 0, 0, 10, 0},
        {2, 250, 0, 5, 0, 0, 0, 35, 250},  // exactly the price leaves 0
        {2, 249, 0, 5, 13, 249, 0, 5, 0},
        {3, 700, 900, 0, 0, 0, 900, 100, 700},
        {4, 9999, 9999, 0, -1, 9999, 9999, 0, 0},
        {-1, 9999, 9999, 0, -1, 9999, 9999, 0, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;
        gm.totalCoin = c.coins;
        gm.totalEnergy = c.energy;
        const shop::EnergyPurchase p = shop::BuyEnergy(gm, c.offer);
        EXPECT_EQ(p.notice, c.notice) << "offer " << c.offer;
        EXPECT_EQ(gm.totalGem, c.gemsLeft) << "offer " << c.offer;
        EXPECT_EQ(gm.totalCoin, c.coinsLeft) << "offer " << c.offer;
        EXPECT_EQ(gm.totalEnergy, c.energyAfter) << "offer " << c.offer;
        // The spend counter follows gems alone: offer 2 adds its 250, while the coin offers 0 and
        // 1 leave it at 0.
        EXPECT_EQ(gm.progressSpendGemEvent, c.spent) << "offer " << c.offer;
        // The result reports the gain, not the new total: offer 2 takes energy from 5 to 35 and
        // reports 30.
        EXPECT_EQ(p.energy, c.notice == 0 ? c.energyAfter - c.energy : 0);
    }
}

TEST(ShopFacilities, TheRedDotShowsWhenAFacilityHasSomethingToCollect) {
    // The pointers to members let one loop body serve each facility. Payouts stays null for the
    // gold and energy mines, which have no count of collections to set.
    struct Case {
        const char* what;
        std::string GameManager::*stamp;
        int GameManager::*payouts;
        int payoutsLeft;
        int hoursAgo;
        bool dot;
    } cases[] = {
        {"gold mine at 4 h", &GameManager::_saveTimeGoldMine, nullptr, 0, 4, true},
        {"gold mine at 3 h", &GameManager::_saveTimeGoldMine, nullptr, 0, 3, false},
        {"energy mine at 4 h", &GameManager::_saveTimeEnergyMine, nullptr, 0, 4, true},
        {"small gem mine a day on", &GameManager::_saveTimeSmallGemMine,
         &GameManager::_saveTimeReceiveSmallGemMine, 3, 24, true},
        {"small gem mine run out", &GameManager::_saveTimeSmallGemMine,
         &GameManager::_saveTimeReceiveSmallGemMine, 0, 48, false},
        {"big gem mine 23 h", &GameManager::_saveTimeBigGemMine, &GameManager::_saveTimeReceiveBigGemMine, 3,
         23, false},
        {"soul mine a day on", &GameManager::_saveTimeSoulMine, &GameManager::_saveTimeReceiveSoul, 1, 24,
         true},
    };
    for (const Case& c : cases) {
        TestWorld world;
        services::Clock& clock = services::Platform::Get().clock();
        // With the clock fixed, the stamp and the dot are worked out from the same moment, so a
        // case at exactly 4 or 24 hours cannot drift over its limit.
        clock.SetFixedLocalNow(*services::Clock::FromCivil(2026, 12, 20, 12));
        GameManager& gm = GameManager::Get();
        const auto then = clock.LocalNow() - std::chrono::hours(c.hoursAgo);
        gm.*c.stamp = services::TimeStamp::Encode({then, services::DateKind::Local}, clock);
        if (c.payouts) gm.*c.payouts = c.payoutsLeft;
        EXPECT_EQ(ravude::ui::ShopDot(gm, clock), c.dot) << c.what;
    }
    TestWorld fresh;
    EXPECT_FALSE(ravude::ui::ShopDot(GameManager::Get(), services::Platform::Get().clock()))
        << "no stamps yet";
}

// Gives heroes 0 to 9 a skin record each, with unlock left at its default. Without a record the
// purchase of a skin slot ends in NoSkinRecord.
void AddSkins() {
    for (int hero = 0; hero < 10; ++hero) {
        auto skin = std::make_shared<SkinRavude>();
        skin->heroID = hero;
        DataController::Get().ListSkinRavude.push_back(skin);
    }
}

TEST(EventShop, ASlotSellsOnceForThirtyLeaves) {
    // The slots run from 0 to 7. Slot 8 lies past the end and answers Owned with its 99 leaves
    // untouched.
    struct Case {
        int slot, leaves;
        event_shop::Result result;
        int leavesLeft;
    } cases[] = {
        {0, 30, event_shop::Result::Bought, 0}, {4, 45, event_shop::Result::Bought, 15},
        {7, 30, event_shop::Result::Bought, 0}, {6, 29, event_shop::Result::FewLeaves, 29},
        {8, 99, event_shop::Result::Owned, 99},
    };
    for (const Case& c : cases) {
        TestWorld world;
        AddSkins();
        GameManager& gm = GameManager::Get();
        gm.totalLeafSpecial = c.leaves;
        EXPECT_EQ(event_shop::Buy(gm, c.slot), c.result) << "slot " << c.slot;
        EXPECT_EQ(gm.totalLeafSpecial, c.leavesLeft) << "slot " << c.slot;
        const bool bought = c.result == event_shop::Result::Bought;
        EXPECT_EQ(event_shop::Owned(gm, c.slot), bought || c.slot >= 8) << "slot " << c.slot;
        if (bought) {
            // Ownership is tested before the price: slot 4 has just 15 leaves left here, yet the
            // answer is Owned and not FewLeaves.
            EXPECT_EQ(event_shop::Buy(gm, c.slot), event_shop::Result::Owned) << "a slot sells once";
            EXPECT_EQ(gm.totalLeafSpecial, c.leavesLeft);
        }
    }
}

TEST(EventShop, EachSlotUnlocksItsOwnSkinOrThePetAndAMissingSkinCostsNothing) {
    TestWorld world;
    AddSkins();
    GameManager& gm = GameManager::Get();
    gm.totalLeafSpecial = 300;
    ASSERT_EQ(event_shop::Buy(gm, 2), event_shop::Result::Bought);
    for (int hero = 0; hero < 10; ++hero)
        EXPECT_EQ(DataController::Get().GetSkinHero(hero)->unlock, hero == 3 ? 1 : 0) << "hero " << hero;
    // Slot 7 raises the level of pet 5 from 0 to 1 instead of unlocking a skin; its neighbour, pet
    // 4, must stay at 0.
    ASSERT_EQ(event_shop::Buy(gm, 7), event_shop::Result::Bought);
    EXPECT_EQ(gm.levelPet[5], 1);
    EXPECT_EQ(gm.levelPet[4], 0);

    DataController::Get().ListSkinRavude.clear();
    // Exactly the price, on a slot not bought yet, so neither FewLeaves nor Owned can hide the
    // lookup that fails.
    gm.totalLeafSpecial = 30;
    EXPECT_EQ(event_shop::Buy(gm, 0), event_shop::Result::NoSkinRecord);
    EXPECT_EQ(gm.totalLeafSpecial, 30);
}

}  // namespace
