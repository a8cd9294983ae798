// The promotion panels' rules and the limited gift offer's: which promotion tabs stand and sell (a
// bought one-time pack's tab goes, a running monthly card shows its days instead of its price), which hero
// packs are offered, the tabs' seen flags, the store prices the panels show, and the limited offer's
// tables and its seconds left.
#include <gtest/gtest.h>

#include <chrono>

#include "game/profile/GameManager.h"
#include "meta/shop/LimitGift.h"
#include "meta/shop/PromoPacks.h"
#include "meta/shop/StoreSale.h"
#include "services/Clock.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "support/TestWorld.h"
#include "ui/menu/LimitedGiftController.h"

namespace {

// The world is built before the two references are taken and destroyed after them. The rules are
// called as plain functions on gm and the clock, so no panel is opened here.
struct PromoRules : ::testing::Test {
    TestWorld world;
    GameManager& gm = GameManager::Get();
    services::Clock& clock = services::Platform::Get().clock();

    void SetUp() override {
        // With a two-hour offset, local and UTC time differ, so a rule that compared a local stamp
        // with UTC time would miss the exact seconds expected below.
        clock.SetUtcOffset(std::chrono::hours(2));
        clock.SetFixedUtcNow(*services::Clock::FromCivil(2026, 12, 29, 10, 0, 0));
    }
    // A negative argument gives a stamp ahead of the clock, which the time-left test uses.
    std::string StampAgo(int64_t seconds) {
        return services::TimeStamp::Encode(
            {clock.LocalNow() - std::chrono::seconds(seconds), services::DateKind::Local}, clock);
    }
};

TEST_F(PromoRules, PromotionTabsStandAndSellByWhatWasBought) {
    constexpr int64_t kDay = 86400;
    // The flags belong to tabs by promotion id: 3 to tab 0, 5 to tab 2, 8 to tab 3 and 9 to tab 4.
    // The columns shown and onSale are kept apart because the bundle and the running card leave
    // the sale while their tabs stay.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> flags;  // _promoPack entries set
        int64_t smallCardAgo;                    // -1: never bought
        std::array<bool, 5> shown, onSale;
        // A started day counts as a whole one: a card bought 29 days and 23 hours ago has one hour
        // left and shows 1, while at exactly 30 days it shows 0 and is sold again.
        int smallDaysLeft;
    } cases[] = {
        {"nothing bought", {}, -1, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 0},
        {"starter bought", {{3, 1}}, -1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, 0},
        {"double pack bought", {{8, 1}}, -1, {1, 1, 1, 0, 1}, {1, 1, 1, 0, 1}, 0},
        {"team bundle bought: its tab stays for the list", {{9, 1}}, -1, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}, 0},
        {"small card 10 days ago", {{5, 1}}, 10 * kDay, {1, 1, 1, 1, 1}, {1, 1, 0, 1, 1}, 20},
        {"small card 29 days 23 hours ago", {{5, 1}}, 30 * kDay - 3600, {1, 1, 1, 1, 1}, {1, 1, 0, 1, 1}, 1},
        {"small card 30 days ago: on sale again", {{5, 1}}, 30 * kDay, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 0},
        {"a card stamp without its flag does not run", {}, 10 * kDay, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        // All 18 flags are cleared for each case, so a purchase from the row before cannot leak
        // into the next.
        gm._promoPack.assign(18, 0);
        for (auto [i, v] : c.flags) gm._promoPack[static_cast<size_t>(i)] = v;
        // A negative age stands for no purchase and leaves the stamp empty instead of encoding a
        // time.
        gm._saveDayMiniCard = c.smallCardAgo < 0 ? "" : StampAgo(c.smallCardAgo);
        for (int tab = 0; tab < shop::kPromoTabs; ++tab) {
            EXPECT_EQ(shop::PromoTabShown(gm, tab), c.shown[static_cast<size_t>(tab)])
                << c.what << ", tab " << tab;
            EXPECT_EQ(shop::PromoOnSale(gm, clock, tab), c.onSale[static_cast<size_t>(tab)])
                << c.what << ", tab " << tab;
        }
        EXPECT_EQ(shop::PromoCardDaysLeft(gm, clock, shop::kSmallCardTab), c.smallDaysLeft) << c.what;
        // No row buys the big card, so its days stay 0 even while the small card runs; the two do
        // not share a stamp.
        EXPECT_EQ(shop::PromoCardDaysLeft(gm, clock, shop::kBigCardTab), 0) << c.what;
    }
    // Tab numbers just past the end and below zero are answered with false.
    EXPECT_FALSE(shop::PromoTabShown(gm, 5));
    EXPECT_FALSE(shop::PromoOnSale(gm, clock, -1));
}

TEST_F(PromoRules, HeroPacksAreOfferedUntilTheHeroIsOwnedAndTheirTabsGoOnceBought) {
    // Each row ties a hero to his promotion flag and tab: hero 7 to flag 2 and tab 0, 13 to 6 and
    // 1, 14 to 7 and 2, 17 to 10 and 3. The tab goes by the flag, except for tab 3, which stays;
    // the offer goes by whether the hero is owned.
    struct Case {
        const char* what;
        int hero, level, promo, flag;
        int tab;
        bool shown, offered;
    } cases[] = {
        {"Zod not owned", 7, 0, 2, 0, 0, true, true},
        {"Shimon owned, his pack not bought: the tab stays without its offer", 13, 1, 6, 0, 1, true, false},
        {"Azula's pack bought", 14, 1, 7, 1, 2, false, false},
        {"Wuku's tab never goes", 17, 3, 10, 1, 3, true, false},
        {"Wuku not owned", 17, 0, 10, 0, 3, true, true},
    };
    for (const Case& c : cases) {
        // Flags and hero levels are both reset, so a row's result rests on its own hero and flag
        // alone.
        gm._promoPack.assign(18, 0);
        gm.levelHero.assign(18, 0);
        gm.levelHero[static_cast<size_t>(c.hero)] = c.level;
        if (c.promo < 18) gm._promoPack[static_cast<size_t>(c.promo)] = c.flag;
        EXPECT_EQ(shop::HeroPackTabShown(gm, c.tab), c.shown) << c.what;
        EXPECT_EQ(shop::HeroPackOffered(gm, c.tab), c.offered) << c.what;
    }
}

TEST_F(PromoRules, TabsAreSeenByPromoIdForTheRun) {
    // The list starts with two entries, so asking for promotion 5 reads past its end and must
    // answer false. Marking then grows the list to eleven: indexes 0 and 1 for the calendar, 2 to
    // 10 for the promotions.
    gm.CheckClickPromo.assign(2, 0);
    EXPECT_FALSE(shop::PromoSeen(gm, 5));
    shop::MarkPromoSeen(gm, 5);
    EXPECT_TRUE(shop::PromoSeen(gm, 5));
    EXPECT_EQ(gm.CheckClickPromo.size(), 11u) << "the calendar's two flags, then the promotions'";
    EXPECT_FALSE(shop::PromoSeen(gm, 4));
    EXPECT_FALSE(shop::PromoSeen(gm, 0)) << "the calendar's own flags stay";
    // Index 11 is the first past the end and -1 lies before the start; both marks are dropped
    // without growing the list.
    shop::MarkPromoSeen(gm, 11);
    shop::MarkPromoSeen(gm, -1);
    EXPECT_EQ(gm.CheckClickPromo.size(), 11u) << "no flag outside the eleven";
    EXPECT_EQ(shop::PromoAppEvent("Buy Starter", true, 3), "Buy Starter_True_3");
    EXPECT_EQ(shop::PromoAppEvent("Buy Zod", false, 0), "Buy Zod_False_0");
}

TEST_F(PromoRules, PanelsShowTheStorePriceBesideItsMultiple) {
    // The sale text is the price times the multiple with the cents cut off, not rounded: 5 x $1.99
    // is $9.95 and shows $9. Thousands are set off by a dot, so 300 x $19.99 gives $5.997, meaning
    // 5997 dollars. A product without a price gives two empty texts.
    struct Case {
        const char* word;
        int times;
        const char* price;
        const char* sale;
    } cases[] = {
        {"pack.equip15", 5, "$1.99", "$9"},  {"pack.equip40", 5, "$49.99", "$249"},
        {"starter.pack", 10, "$0.99", "$9"}, {"team.bundle", 5, "$9.99", "$49"},
        {"wuku", 300, "$19.99", "$5.997"},   {"100diamond", 5, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shop::PriceText(shop::ProductOf(c.word)), c.price) << c.word;
        EXPECT_EQ(shop::SaleText(shop::ProductOf(c.word), c.times), c.sale) << c.word;
    }
    EXPECT_EQ(shop::PriceCents("wuku"), 0) << "a product id without its prefix";
}

TEST_F(PromoRules, LimitedOffersAreArmedAtTheirLevelsWithTheirPieces) {
    // An offer belongs to one exact level, and the rows fit (level - 15) / 5: level 30 gives offer
    // 3. Level 41 lies between steps, and 45 would give 6, past the last offer, so both give -1.
    // The product lookup must accept that -1 and return an empty id.
    struct Case {
        int level, offer;
        const char* product;
    } cases[] = {{14, -1, ""},
                 {15, 0, "com.telvar.vaskorel.pack.equip15"},
                 {20, 1, "com.telvar.vaskorel.pack.equip20"},
                 {30, 3, "com.telvar.vaskorel.pack.equip30"},
                 {40, 5, "com.telvar.vaskorel.pack.equip40"},
                 {41, -1, ""},
                 {45, -1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(shop::LimitGiftOfferAt(c.level), c.offer) << c.level;
        EXPECT_EQ(shop::LimitGiftProduct(c.offer), c.product) << c.level;
    }
    // In these samples the weapons, type 0, name the hero who carries them, while the other pieces
    // have heroID -1.
    struct Piece {
        int offer, piece, type, levelID, heroID;
        const char* picture;
    } pieces[] = {
        {0, 0, 0, 1, 0, "ImageItem/WpDragonClaw"},  {0, 2, 4, 2, -1, "ImageItem/HunterRing"},
        {3, 0, 0, 4, 0, "ImageItem/WpWorldSlayer"}, {4, 6, 8, 10, -1, "ImageItem/PhoenixRebirthShoe"},
        {5, 0, 0, 6, 1, "ImageItem/WpGodslayer"},   {5, 5, 7, 11, -1, "ImageItem/ImmortalKingArmor"},
    };
    for (const Piece& p : pieces) {
        const chest::Card card = shop::LimitGiftPiece(p.offer, p.piece);
        EXPECT_EQ(card.typesItem, p.type) << p.offer << "/" << p.piece;
        EXPECT_EQ(card.levelID, p.levelID) << p.offer << "/" << p.piece;
        EXPECT_EQ(card.heroID, p.heroID) << p.offer << "/" << p.piece;
        EXPECT_EQ(card.idColor, 2);
        EXPECT_EQ(shop::LimitGiftPicture(p.offer, p.piece), p.picture);
    }
    // Offer 6 is one past the last, and its picture is an empty text.
    EXPECT_EQ(shop::LimitGiftPicture(6, 0), "");
    EXPECT_EQ(shop::kLimitGiftCoins[0] + shop::kLimitGiftGems[0], 0)
        << "the first offer has no coins or gems";
    EXPECT_EQ(shop::kLimitGiftCoins[5], 200000);
    EXPECT_EQ(shop::kLimitGiftGems[5], 2000);
}

TEST_F(PromoRules, TheOffersTimeLeftCountsFromItsStampAndNeverPastADay) {
    // The time left is 86400 s less the stamp's age, held between 0 and 86400. Two days of age
    // would give -86400 and become 0; a stamp one hour ahead would give 90000 and become 86400.
    struct Case {
        const char* what;
        int offer;
        int64_t ago;  // a large negative value: an unreadable stamp
        int64_t left;
    } cases[] = {
        {"armed 10 s ago", 2, 10, 86390},
        {"armed a day ago", 2, 86400, 0},
        {"armed two days ago", 2, 2 * 86400, 0},
        {"a stamp an hour ahead of the clock", 2, -3600, 86400},
        {"no offer", -1, 10, 0},
        {"an unreadable stamp", 2, INT64_MIN, 0},
    };
    for (const Case& c : cases) {
        gm.idLimitGift = c.offer;
        // The marker value must be caught before StampAgo, because subtracting that many seconds
        // from the clock would overflow.
        gm._saveTimeLimitGift = c.ago == INT64_MIN ? "garbage" : StampAgo(c.ago);
        EXPECT_EQ(LimitedGiftController::SecondsLeft(gm, clock), c.left) << c.what;
    }
}

}  // namespace
