// The arena's numbers: the result's star change, the season reward and its mail, the medal change and the
// overlay's walk, the season-end medal, the season's time left, the shop's grants and the gem costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailSystem.h"
#include "online/arena/ArenaRules.h"
#include "support/TestWorld.h"

namespace {

TEST(ArenaRules, AResultMovesTheStarsByTheGap) {
    struct Case {
        int s, t;
        bool win;
        int bonus, after;
    } cases[] = {
        {10, 15, true, 1, 12}, {10, 14, true, 0, 11}, {20, 15, false, 1, 18}, {20, 16, false, 0, 19},
        {1, 20, false, 0, 0},  {0, 0, false, 0, 0},   {0, 30, false, 0, 0},   {110, 3, true, 0, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " against " << c.t << (c.win ? " won" : " lost"));
        const arena::StarChange change = arena::StarsAfter(c.s, c.t, c.win);
        EXPECT_EQ(change.bonus, c.bonus);
        EXPECT_EQ(change.after, c.after);
    }
    // Drawn on the result screen without the counter: 110 stars show as 104, the top medal's five stars.
    EXPECT_EQ(arena::ResultStars(110), 104);
    EXPECT_EQ(arena::ResultStars(-3), 0);
}

TEST(ArenaRules, TheSeasonRewardComesFromTheOldSeasonsStars) {
    struct Case {
        int stars, tier, within, coins, gems;
    } cases[] = {
        {0, 1, 0, 70, 40},      {14, 1, 14, 140, 82},   {37, 3, 7, 245, 141},
        {104, 7, 14, 560, 322}, {105, 7, 15, 565, 325}, {300, 7, 15, 565, 325},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const arena::SeasonReward r = arena::SeasonRewardOf(c.stars);
        EXPECT_EQ(r.tier, c.tier);
        EXPECT_EQ(r.within, c.within);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.gems, c.gems);
    }
    const MailSystem mail = arena::SeasonMail(4, arena::SeasonRewardOf(37), "Title", "Body", "12-29-2026");
    EXPECT_EQ(mail.id, 4);
    EXPECT_EQ(mail.type, 0);
    EXPECT_EQ(mail.idReward, (std::vector<int>{1, 8}));
    EXPECT_EQ(mail.countReward, (std::vector<int>{141, 245}));
    EXPECT_EQ(mail.isRewarded, 0);
}

TEST(ArenaRules, AMedalChangeIsAnimatedOnlyAcrossItsBoundaries) {
    struct Case {
        int shown, now;
        bool newSeason;
        bool animated;
        int type, from, to;
        std::vector<std::string> walk;
    } cases[] = {
        {14, 15, false, true, 0, 0, 1, {"idle1", "up12", "idle2"}},
        {16, 14, false, true, 1, 1, 0, {"idle2", "down21", "idle1"}},
        {59, 91, false, true, 0, 3, 6, {"idle4", "up45", "idle5", "up56", "idle6", "up67", "idle7"}},
        {44, 30, false, false, 0, 0, 0, {}},  // within tier 2
        {70, 80, false, false, 0, 0, 0, {}},  // no boundary at 75
        {104, 106, false, true, 0, 6, 6, {"idle7"}},
        {106, 100, false, true, 1, 6, 6, {"idle7"}},
        {0, 50, true, false, 0, 0, 0, {}},  // the first visit of a season
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " to " << c.now);
        const auto change = arena::CheckMedalChange(c.shown, c.now, c.newSeason);
        ASSERT_EQ(change.has_value(), c.animated);
        if (!change) continue;
        EXPECT_EQ(change->type, c.type);
        EXPECT_EQ(change->from, c.from);
        EXPECT_EQ(change->to, c.to);
        EXPECT_EQ(arena::MedalWalk(*change), c.walk);
    }
}

TEST(ArenaRules, TheSeasonEndDialogDrawsTheOldMedal) {
    struct Case {
        int stars;
        const char* idle;
        int colour, lit;
    } cases[] = {{0, "idle1", 0, 1},   {4, "idle1", 0, 5},   {22, "idle2", 1, 3},
                 {104, "idle7", 2, 5}, {105, "idle7", 2, 5}, {500, "idle7", 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const arena::SeasonEndLook look = arena::SeasonEndMedal(c.stars);
        EXPECT_EQ(look.idle, c.idle);
        EXPECT_EQ(look.colour, c.colour);
        EXPECT_EQ(look.lit, c.lit);
    }
}

TEST(ArenaRules, TheSeasonsTimeLeftIsDaysHoursAndMinutes) {
    const arena::SeasonTime t = arena::SeasonTimeLeft(2000, 6000);
    EXPECT_EQ(t.days, 1);
    EXPECT_EQ(t.hours, 9);
    EXPECT_EQ(t.minutes, 20);
    EXPECT_FLOAT_EQ(t.fill, 0.25f);
    const arena::SeasonTime over = arena::SeasonTimeLeft(-5, 0);
    EXPECT_EQ(over.days + over.hours + over.minutes, 0);
    EXPECT_EQ(over.fill, 0);
}

class ArenaShopTest : public testing::Test {
protected:
    TestWorld world;
};

TEST_F(ArenaShopTest, EachOfferGrantsItsOwnThing) {
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
    for (int id : {7, 13, 14})
        data.ListHeroInfo.push_back(HeroInfo::Create(id, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}, 0));
    gm.MaterialUpgrade.assign(6, 0);
    gm.MaterialCondition.assign(4, 0);
    const int stones = gm.totalStone;
    struct Case {
        int offer, group;
        const char* picture;
        int reward;  // the reward whose texts name it
    } cases[] = {{0, 0, "ImageSoulRavude/7", 307},
                 {1, 1, "ImageMaterial/Material100", 100},
                 {4, 1, "ImageMaterial/Material103", 103},
                 {8, 1, "ImageMaterial/Material1001", 4},
                 {9, 2, "Currency/Soul", 2},
                 {11, 0, "ImageSoulRavude/14", 314}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        EXPECT_EQ(arena::PictureGroup(c.offer), c.group);
        EXPECT_EQ(arena::OfferPicture(c.offer), c.picture);
        EXPECT_EQ(arena::OfferReward(c.offer), c.reward);
        EXPECT_TRUE(arena::GrantOffer(gm, c.offer));
    }
    EXPECT_EQ(data.GetHeroByID(7)->soul, 1);
    EXPECT_EQ(data.GetHeroByID(14)->soul, 1);
    EXPECT_EQ(data.GetHeroByID(13)->soul, 0);
    EXPECT_EQ(gm.MaterialUpgrade, (std::vector<int>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(gm.progressCollectIngotEvent, 1);  // the dearer upgrade material only
    EXPECT_EQ(gm.MaterialCondition, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(gm.totalStone, stones + 50);
    EXPECT_FALSE(arena::GrantOffer(gm, 12));
    EXPECT_FALSE(arena::GrantOffer(gm, -1));
    EXPECT_EQ(arena::OfferOf(9)->price, 50);
}

TEST_F(ArenaShopTest, PaidRefreshesAndKeyResetsTakeTheirGemsOnlyWhenAffordable) {
    GameManager& gm = GameManager::Get();
    gm.totalGem = 119;
    EXPECT_FALSE(arena::CanPay(gm, arena::kKeyResetGems));
    gm.totalGem = 120;
    ASSERT_TRUE(arena::CanPay(gm, arena::kKeyResetGems));
    arena::SpendGems(gm, arena::kKeyResetGems, "BuyKeyPVP");
    EXPECT_EQ(gm.totalGem, 0);
    EXPECT_EQ(gm.progressSpendGemEvent, 120);
    EXPECT_EQ(arena::OnKeyButton(0), arena::KeyTap::ShowReset);
    EXPECT_EQ(arena::OnKeyButton(2), arena::KeyTap::KeysLeft);
}

TEST_F(ArenaShopTest, TheOwnRecordIsMirroredIntoTheProfile) {
    GameManager& gm = GameManager::Get();
    DataUserArena record;
    record.star = 33;
    record.winStreak = 2;
    record.winCurrent = 4;
    record.loseCurrent = 1;
    record.winTotal = 9;
    record.loseTotal = 6;
    record.rank = 12;
    arena::CopyOwnRecord(gm, record);
    EXPECT_EQ(gm.starMedalArena, 33);
    EXPECT_EQ(gm.winStreakArena, 2);
    EXPECT_EQ(gm.countWinArena, 4);
    EXPECT_EQ(gm.countLoseArena, 1);
    EXPECT_EQ(gm.countTotalWinArena, 9);
    EXPECT_EQ(gm.countTotalLoseArena, 6);
    EXPECT_EQ(gm.rankArena, 12);
    EXPECT_TRUE(arena::NeedsName(""));
    EXPECT_TRUE(arena::NeedsName("user_4411"));
    EXPECT_FALSE(arena::NeedsName("Ravuda"));
}

}  // namespace
