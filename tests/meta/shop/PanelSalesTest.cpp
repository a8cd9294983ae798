// The offer panels' gem sales and payouts: the potion shop's ten offers, the gem bundles, the boosts'
// seconds left, the first-purchase claim, the team-level and hero-17 milestone packages and the monthly
// cards' remaining days.
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "meta/shop/PanelSales.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"

namespace {

// Sets the shared platform clock to 10:00 UTC with an offset of two hours, so local time is 12:00
// on 29 December. Each call sets the same moment again, which lets StampAgo call it freely without
// shifting a test's idea of now.
services::Clock& TheClock() {
    services::Clock& c = services::Platform::Get().clock();
    c.SetUtcOffset(std::chrono::hours(2));
    c.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0));
    return c;
}

// Builds a stamp the given number of seconds before the fixed local time, in the same encoded form
// the profile stores. The age is exact because the clock does not run between making the stamp and
// reading it.
std::string StampAgo(int64_t seconds) {
    services::Clock& c = TheClock();
    return services::TimeStamp::Encode(
        {c.LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, c);
}

// In the cases that sell, the potion kind is the offer number modulo 5: 4 and 9 both give kind 4,
// and 7 gives kind 2. The lower offers sell two for 50 gems and the upper ones ten for 200. A kind
// starts at 1 potion, hence 3 or 11 after a sale.
TEST(PanelPotionShop, EachOfferAddsItsPotionsForItsGems) {
    struct Case {
        int offer, gems;
        int result, gemsLeft, kind, potionsAfter;
    } cases[] = {
        {0, 50, 0, 0, 0, 3},    // exactly 50 gems: two "Damage" potions, 0 gems left
        {4, 60, 0, 10, 4, 3},   // two "Speed"
        {5, 50, 13, 50, 0, 1},  // ten cost 200: refused, nothing changes
        {7, 200, 0, 0, 2, 11},  // ten "Armor" (kind 2)
        {9, 1000, 0, 800, 4, 11},   {10, 1000, -1, 1000, 0, 1},  // no such offer
        {-1, 1000, -1, 1000, 0, 1},
    };
    for (const Case& c : cases) {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        gm.totalGem = c.gems;
        // The notice is 0 for a sale, 13 for too few gems and -1 for an offer that does not exist.
        EXPECT_EQ(shop::BuyPotion(gm, c.offer).notice, c.result) << "offer " << c.offer;
        EXPECT_EQ(gm.totalGem, c.gemsLeft) << "offer " << c.offer;
        // The spending event advances by exactly the gems taken, so a refused sale leaves it at 0.
        EXPECT_EQ(gm.progressSpendGemEvent, c.gems - c.gemsLeft) << "offer " << c.offer;
        EXPECT_EQ(gm.numberPotionSupport[static_cast<size_t>(c.kind)], c.potionsAfter) << "offer " << c.offer;
        int others = 0;
        for (size_t k = 0; k < gm.numberPotionSupport.size(); ++k)
            if (static_cast<int>(k) != c.kind) others += gm.numberPotionSupport[k];
        // Five kinds start with one potion each, so the four that were not bought must still add
        // up to 4.
        EXPECT_EQ(others, 4) << "offer " << c.offer << " touches no other kind";
    }
}

TEST(PanelBundles, GemBundlesPayTheirContentsAndRefuseAShortPurse) {
    {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        // Exactly the price of bundle 0: a purse that just covers it is accepted and ends at 0.
        gm.totalGem = 150;
        gm.totalCoin = 0;
        const shop::Sale sale = shop::BuyMaterialBundle(gm, 0);
        ASSERT_EQ(sale.notice, 0);
        EXPECT_EQ(sale.codes, (std::vector<int>{100, 101, 102}));
        EXPECT_EQ(gm.totalGem, 0);
        EXPECT_EQ(gm.MaterialUpgrade, (std::vector<int>{5, 5, 5, 0, 0, 0}));
        // Bundle 0 fills upgrade materials 0 to 2 and does not advance the ingot event; bundle 1
        // below fills 3 to 5 and does, by 3 * 5 = 15.
        EXPECT_EQ(gm.progressCollectIngotEvent, 0);
        EXPECT_EQ(gm.totalCoin, 0);
        EXPECT_EQ(shop::BuyMaterialBundle(gm, 0).notice, 13) << "no gems left";
        EXPECT_EQ(gm.MaterialUpgrade[0], 5);
    }
    {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        gm.totalGem = 700;
        gm.totalCoin = 0;
        const shop::Sale sale = shop::BuyMaterialBundle(gm, 1);
        ASSERT_EQ(sale.notice, 0);
        // Codes and counts run in parallel: 103 to 105 stand for upgrade materials 3 to 5 with 5
        // each, and the last code, 0, goes with the 5000 coins.
        EXPECT_EQ(sale.codes, (std::vector<int>{103, 104, 105, 0}));
        EXPECT_EQ(sale.counts, (std::vector<int>{5, 5, 5, 5000}));
        EXPECT_EQ(gm.MaterialUpgrade, (std::vector<int>{0, 0, 0, 5, 5, 5}));
        EXPECT_EQ(gm.progressCollectIngotEvent, 15);
        EXPECT_EQ(gm.totalCoin, 5000);
        EXPECT_EQ(gm.progressSpendGemEvent, 700);
        // The purse is empty by now, yet the answer is -1 and not 13, so the bundle number is
        // checked before the gems.
        EXPECT_EQ(shop::BuyMaterialBundle(gm, 2).notice, -1) << "bundles 2 and 3 are sold by the store";
    }
    for (int bundle : {0, 1, 2}) {
        TestWorld world;
        GameManager& gm = GameManager::Get();
        // The price is 200, so 399 pays for one bundle and leaves 199, a single gem short of
        // another.
        gm.totalGem = 399;
        gm.totalCoin = gm.totalAncientToken = 0;
        const int energy = gm.totalEnergy;
        ASSERT_EQ(shop::BuyHeroBundle(gm, bundle).notice, 0);
        // The fragment index is not the bundle number: bundles 0 and 1 are swapped, and 2 matches.
        const int fragment = bundle == 0 ? 1 : bundle == 1 ? 0 : 2;
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(gm.MaterialFragment[static_cast<size_t>(f)], f == fragment ? 15 : 0)
                << "bundle " << bundle;
        EXPECT_EQ(gm.totalAncientToken, 30);
        EXPECT_EQ(gm.totalCoin, 8000);
        EXPECT_EQ(gm.totalEnergy - energy, 5);
        EXPECT_EQ(gm.totalGem, 199);
        EXPECT_EQ(shop::BuyHeroBundle(gm, bundle).notice, 13) << "199 gems do not pay a second";
        EXPECT_EQ(gm.totalAncientToken, 30);
    }
}

// The result is days * 86400 less the seconds since the stamp, and it is not cut off at 0: 3 days
// with 300000 seconds gone gives 259200 - 300000 = -40800. Callers must therefore treat everything
// below 1 as ended.
TEST(PanelBoosts, SecondsLeftAreTheDaysLessTheTimeSinceTheStamp) {
    TestWorld world;
    TheClock();
    const services::Clock& clock = services::Platform::Get().clock();
    struct Case {
        int days;
        int64_t ago;
        int64_t left;
    } cases[] = {
        {0, 0, 0},                                // no boost
        {3, 0, 259200},                           // just bought: 72:00:00
        {3, 3600, 255600},   {6, 86400, 432000},  // bought again during a boost: 3 more days, the same stamp
        {3, 259200, 0},                           // ran out exactly
        {3, 300000, -40800},                      // ran out while the game was closed: below 1 ends it
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop::BoostSecondsLeft(c.days, StampAgo(c.ago), clock), c.left)
            << c.days << " days, " << c.ago << " s ago";
    // With no readable start the elapsed time counts as 0, so the full 3 days are returned.
    EXPECT_EQ(shop::BoostSecondsLeft(3, "", clock), 259200) << "an unreadable stamp loses no days";
}

TEST(PanelFirstPurchase, TheBonusIsClaimedOnceAndOnlyAfterAPurchase) {
    struct Case {
        int state, talent, heroLevel;
        bool claimed;
        int points;
    } cases[] = {
        {0, 0, 0, false, 0},  // nothing bought (or only the small monthly card)
        {2, 0, 0, false, 0},  // claimed before
        {1, 0, 0, true, 0},  {1, 1, 0, true, 2}, {1, 2, 0, true, 3},
        {1, 3, 0, true, 5},  {1, 0, 7, true, 0},  // an owned hero keeps its level
    };
    for (const Case& c : cases) {
        TestWorld world;
        // The claim adds points to hero 16's record, so the records have to be filled and
        // completed before that hero is looked up.
        ASSERT_TRUE(PlayerRecords::FillFromTables());
        PlayerRecords::Complete();
        GameManager& gm = GameManager::Get();
        gm.countFirstPurchase = c.state;
        gm.totalCoin = gm.totalStone = 0;
        // The level of talent 11 decides the hero's extra points: levels 0, 1, 2 and 3 give 0, 2,
        // 3 and 5.
        gm.levelTalentSupport[11] = c.talent;
        gm.levelHero[16] = c.heroLevel;
        auto hero = DataController::Get().GetHeroByID(16);
        ASSERT_TRUE(hero);
        const int pointsBefore = hero->pointLevel;
        EXPECT_EQ(shop::ClaimFirstPurchase(gm), c.claimed) << "state " << c.state;
        EXPECT_EQ(gm.countFirstPurchase, c.claimed ? 2 : c.state);
        EXPECT_EQ(gm.totalCoin, c.claimed ? 5000 : 0);
        EXPECT_EQ(gm.totalStone, c.claimed ? 200 : 0);
        // The hero is raised to level 1 only if it was not owned: 0 becomes 1, while 7 stays 7.
        EXPECT_EQ(gm.levelHero[16], c.claimed ? std::max(1, c.heroLevel) : c.heroLevel);
        EXPECT_EQ(hero->pointLevel - pointsBefore, c.points) << "talent " << c.talent;
        // The first claim moved the state from 1 to 2, and only 1 can be claimed. The coins are
        // read again to show that the refusal paid nothing.
        EXPECT_FALSE(shop::ClaimFirstPurchase(gm)) << "a second claim pays nothing";
        EXPECT_EQ(gm.totalCoin, c.claimed ? 5000 : 0);
    }
}

// Entry 0 of BonusPackageLevelTeam has two roles: above 0 it says the bundle is bought, and 2 also
// says row 0 is taken. A row can be collected only when the team level reaches its target, the
// bundle is bought and the row's own entry is not yet 2.
TEST(PanelMilestones, TheTeamListOpensReachedRowsOnlyOnceTheBundleIsBought) {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    gm.levelTeam = 25;
    gm.totalGem = gm.totalCoin = 0;
    using shop::RowState;
    // Level 25 reaches the first three rows, but without the purchase they show as Reached and not
    // Open; the fourth needs 30.
    const RowState before[] = {RowState::Reached, RowState::Reached, RowState::Reached, RowState::Locked};
    for (int row = 0; row < 4; ++row) EXPECT_EQ(shop::TeamMilestone(gm, row).state, before[row]) << row;
    EXPECT_FALSE(shop::CollectTeamMilestone(gm, 0)) << "the first row before the purchase";
    EXPECT_FALSE(shop::CollectTeamMilestone(gm, 1)) << "reached but not bought";
    EXPECT_EQ(gm.totalGem, 0);

    gm.BonusPackageLevelTeam[0] = 1;  // the team bundle's grant
    for (int row = 0; row < 3; ++row) EXPECT_EQ(shop::TeamMilestone(gm, row).state, RowState::Open) << row;
    const shop::MilestoneRow row30 = shop::TeamMilestone(gm, 3);
    EXPECT_EQ(row30.state, RowState::Locked);
    EXPECT_EQ(row30.progress, 25);
    EXPECT_EQ(row30.target, 30);
    EXPECT_FALSE(shop::CollectTeamMilestone(gm, 3)) << "a row not reached is refused whatever its flag";

    ASSERT_TRUE(shop::CollectTeamMilestone(gm, 0));
    // Taking row 0 moves the entry from 1 to 2 and never back to 0, because 0 would close the
    // other rows again.
    EXPECT_EQ(gm.BonusPackageLevelTeam[0], 2);
    EXPECT_EQ(gm.totalGem, 1000);
    EXPECT_EQ(gm.totalCoin, 40000);
    EXPECT_EQ(shop::TeamMilestone(gm, 1).state, RowState::Open) << "the bought test asks entry 0 above 0";
    EXPECT_FALSE(shop::CollectTeamMilestone(gm, 0)) << "taken rows pay once";
    EXPECT_EQ(gm.totalGem, 1000);

    // Every row's reward, by the table.
    gm.levelTeam = 70;
    struct Pay {
        int row, gems, coins, stones, superTickets, material86, condition1;
    } pays[] = {{1, 200, 0, 500, 0, 0, 0},   {2, 400, 20000, 0, 0, 0, 0}, {3, 600, 0, 0, 5, 0, 0},
                {4, 800, 30000, 0, 0, 0, 0}, {5, 1000, 0, 0, 0, 20, 0},   {6, 1500, 40000, 0, 0, 0, 0},
                {7, 2000, 0, 0, 0, 0, 10}};
    for (const Pay& p : pays) {
        // Balances grow from row to row, so each row is measured against the values just before
        // it. Checking all six also shows that a row pays nothing beyond its own reward.
        const int gems = gm.totalGem, coins = gm.totalCoin, stones = gm.totalStone,
                  tickets = gm.totalTicketSuper, m86 = gm.NumberMaterial[86], cond1 = gm.MaterialCondition[1];
        ASSERT_TRUE(shop::CollectTeamMilestone(gm, p.row)) << p.row;
        EXPECT_EQ(gm.totalGem - gems, p.gems) << p.row;
        EXPECT_EQ(gm.totalCoin - coins, p.coins) << p.row;
        EXPECT_EQ(gm.totalStone - stones, p.stones) << p.row;
        EXPECT_EQ(gm.totalTicketSuper - tickets, p.superTickets) << p.row;
        EXPECT_EQ(gm.NumberMaterial[86] - m86, p.material86) << p.row;
        EXPECT_EQ(gm.MaterialCondition[1] - cond1, p.condition1) << p.row;
        EXPECT_EQ(gm.BonusPackageLevelTeam[static_cast<size_t>(p.row)], 2);
    }
}

// Unlike the team list this one asks for no purchase: the level of hero 17 alone opens a row, and
// level 0 leaves even the first one locked. The souls go to the hero's record, so the tables have
// to be loaded first.
TEST(PanelMilestones, TheHero17ListFollowsTheHerosLevelAndPaysItsSouls) {
    TestWorld world;
    ASSERT_TRUE(PlayerRecords::FillFromTables());
    PlayerRecords::Complete();
    GameManager& gm = GameManager::Get();
    auto wuku = DataController::Get().GetHeroByID(17);
    ASSERT_TRUE(wuku);
    EXPECT_EQ(shop::WukuMilestone(gm, 0).state, shop::RowState::Locked) << "not owned";
    gm.levelHero[17] = 42;
    for (int row = 0; row < 4; ++row) EXPECT_EQ(shop::WukuMilestone(gm, row).state, shop::RowState::Open);
    const shop::MilestoneRow last = shop::WukuMilestone(gm, 4);
    EXPECT_EQ(last.state, shop::RowState::Locked);
    EXPECT_EQ(last.progress, 42);
    EXPECT_EQ(last.target, 45);
    struct Pay {
        int row, souls, stones, fragment0, superTickets;
    } pays[] = {{0, 5, 0, 0, 0}, {1, 5, 300, 0, 0}, {2, 10, 0, 100, 0}, {3, 10, 0, 0, 3}};
    for (const Pay& p : pays) {
        const int souls = wuku->soul, stones = gm.totalStone, frag = gm.MaterialFragment[0],
                  tickets = gm.totalTicketSuper;
        ASSERT_TRUE(shop::CollectWukuMilestone(gm, p.row));
        EXPECT_EQ(wuku->soul - souls, p.souls) << p.row;
        EXPECT_EQ(gm.totalStone - stones, p.stones) << p.row;
        EXPECT_EQ(gm.MaterialFragment[0] - frag, p.fragment0) << p.row;
        EXPECT_EQ(gm.totalTicketSuper - tickets, p.superTickets) << p.row;
        // A collected row is refused although the hero's level still reaches it.
        EXPECT_FALSE(shop::CollectWukuMilestone(gm, p.row)) << "twice pays once";
    }
    // Level 42 is below the last row's 45; the refusal must not mark the row as taken, since it is
    // collected below.
    EXPECT_FALSE(shop::CollectWukuMilestone(gm, 4));
    // Reaching the target exactly is enough.
    gm.levelHero[17] = 45;
    const int souls = wuku->soul, pearls = gm.totalBlackPearl;
    ASSERT_TRUE(shop::CollectWukuMilestone(gm, 4));
    EXPECT_EQ(wuku->soul - souls, 20);
    EXPECT_EQ(gm.totalBlackPearl - pearls, 100);
}

// Elapsed time counts in whole days against 30: after 29 days and 23 hours 29 have passed, so 30 -
// 29 = 1 is left, and at exactly 30 days nothing is. Both the flag and a readable stamp are
// required.
TEST(PanelPromotions, AMonthlyCardRunsThirtyDaysFromItsPurchase) {
    TestWorld world;
    const services::Clock& clock = TheClock();
    struct Case {
        int64_t ago;
        int flag;
        int left;
    } cases[] = {
        {0, 1, 30},
        {10 * 86400, 1, 20},
        {29 * 86400 + 23 * 3600, 1, 1},  // 29 days and 23 hours: still a day
        {30 * 86400, 1, 0},              // the offer returns on day 30
        {86400, 0, 0},                   // a stamp without its flag does not run
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop::CardDaysLeft(StampAgo(c.ago), c.flag, clock), c.left) << c.ago;
    // The opposite of BoostSecondsLeft: here a stamp that cannot be read gives 0 days even with
    // the flag set, not the full period.
    EXPECT_EQ(shop::CardDaysLeft("", 1, clock), 0) << "never bought";
    EXPECT_EQ(shop::CardDaysLeft("garbage", 1, clock), 0);
}

}  // namespace
