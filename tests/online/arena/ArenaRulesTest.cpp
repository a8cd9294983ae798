// The arena's numbers: the result's star change, the season reward and its mail, the medal change and the
// overlay's walk on the medals' skeletons, the season-end medal, the season's time left, the shop's grants,
// texts and gem costs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailSystem.h"
#include "online/arena/ArenaController.h"
#include "online/arena/ArenaRules.h"
#include "online/arena/UpdownMedalArena.h"
#include "support/TestWorld.h"

namespace {

// A fight moves one star, plus a bonus star when the gap is five or more in the surprising
// direction. 10 beating 15 is a gap of 5, so 10 + 1 + 1 = 12, while 10 beating 14 gains just one.
// Losing mirrors it: 20 beaten by 15 drops to 18, by 16 to 19. The stars stop at 0, and a win at
// 110 still counts up to 111, so the stored number has no cap at the top medal.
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
    // The drawn number is held at both ends, so a negative count shows as 0.
    EXPECT_EQ(arena::ResultStars(-3), 0);
}

// A tier spans 15 stars and counts from 1; within is the remainder. The expected coins equal 70
// per tier plus 5 per star within, the gems 40 per tier plus 3 per star. For 37 stars: tier 3,
// within 7, so 210 + 35 = 245 coins and 120 + 21 = 141 gems. Tier 7 is the last and its remainder
// stops at 15, which is why 300 stars pay the same as 105.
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
    // idReward and countReward are parallel lists, so their order matters: id 1 carries the 141
    // gems and id 8 the 245 coins. The mail starts as not yet taken.
    const MailSystem mail = arena::SeasonMail(4, arena::SeasonRewardOf(37), "Title", "Body", "12-29-2026");
    EXPECT_EQ(mail.id, 4);
    EXPECT_EQ(mail.type, 0);
    EXPECT_EQ(mail.idReward, (std::vector<int>{1, 8}));
    EXPECT_EQ(mail.countReward, (std::vector<int>{141, 245}));
    EXPECT_EQ(mail.isRewarded, 0);
}

// Here from and to count tiers from 0, while the names in walk count from 1: 59 to 91 goes from
// index 3 to 6 and starts at idle4. Passing 105 is animated although both sides wear the last
// medal, so from and to are both 6 and the walk is a single idle7.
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
        // The change is an optional. Rows without an animation leave the loop body early, before
        // it is dereferenced, so the zeros in their type, from and to are placeholders that
        // nothing compares.
        ASSERT_EQ(change.has_value(), c.animated);
        if (!change) continue;
        EXPECT_EQ(change->type, c.type);
        EXPECT_EQ(change->from, c.from);
        EXPECT_EQ(change->to, c.to);
        // A walk opens with the idle of the medal left behind, then adds a step and the next idle
        // for each tier crossed. Three tiers therefore give 1 + 3 * 2 = 7 names.
        EXPECT_EQ(arena::MedalWalk(*change), c.walk);
    }
}

// Stars within a tier split into groups of five: the group is the colour, the place in it the
// number lit. 22 stars are 7 into the second tier, so colour 7 / 5 = 1 and lit 7 % 5 + 1 = 3.
// Counts above 104 draw the same as 104, the last full medal.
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

// The time is given in minutes: 2000 is one day (1440), nine hours (540) and 20 minutes. The
// expected fill of 0.25 equals 2000 / (2000 + 6000), not 2000 / 6000, so the second number is not
// the whole season. A negative time left gives an empty bar.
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
    // GoogleTest builds a new fixture object for each test, so each one gets its own world,
    // present before the body runs and gone after it. The plain ArenaRules tests above need none.
    TestWorld world;
};

class ArenaMedalTest : public testing::Test {
protected:
    TestWorld world;
};

// Every name a walk or the season-end dialog plays is an animation of the medal skeleton it picks, so no
// step stands still waiting for an end that never comes.
TEST_F(ArenaMedalTest, EveryMedalAnimationIsHeldByTheSkeletonOfItsTier) {
    std::vector<std::string> names;
    // This takes all 49 pairs of tiers, with type 0 for upward and 1 for downward. An equal pair
    // counts as upward and adds its idle.
    for (int from = 0; from <= 6; ++from)
        for (int to = 0; to <= 6; ++to)
            for (const std::string& n : arena::MedalWalk({to >= from ? 0 : 1, from, to})) names.push_back(n);
    // The counts sit on the edges: 14 and 15 around the first boundary, 104 and 105 around the
    // last, and 300 far past it.
    for (int stars : {0, 14, 15, 59, 104, 105, 300}) names.push_back(arena::SeasonEndMedal(stars).idle);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const int tier = arena::MedalSkeletonTier(name);
        // The tier must be in range before it is used, since both the resource path and the figure
        // name are built from it.
        ASSERT_GE(tier, 1);
        ASSERT_LE(tier, 7);
        auto* data =
            world.resources().Load<engine::SkeletonData>(arena::kMedalSkeleton + std::to_string(tier));
        ASSERT_NE(data, nullptr);
        const engine::AnimationData* animation = data->FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        // rfind with position 0 is a starts-with test. A step that looped would have no end for
        // the walk to wait on.
        EXPECT_EQ(animation->loop, name.rfind("idle", 0) == 0) << "idles loop, steps play once";
        // Figures count from 0 and skeletons from 1, so the skeleton of tier 3 must draw
        // ImageMedal/2.
        EXPECT_EQ(data->figure(), "ImageMedal/" + std::to_string(tier - 1));
    }
    // A step is played on the skeleton of the tier it leaves, which is the first digit: up34 on 3,
    // down76 on 7.
    EXPECT_EQ(arena::MedalSkeletonTier("up34"), 3);
    EXPECT_EQ(arena::MedalSkeletonTier("down76"), 7);
    // Zero means that no skeleton holds the name: a missing digit, a tier outside 1 to 7 or an
    // unknown word in front.
    for (const char* none : {"", "idle", "idle0", "idle8", "spin3", "upx"})
        EXPECT_EQ(arena::MedalSkeletonTier(none), 0) << none;
}

// The overlay walks on its skeleton: each step waits for its animation's end, the medal shown is the
// tier's, and it goes a second after the last idle began.
TEST_F(ArenaMedalTest, TheOverlayWalksStepByStepOnTheMedalsSkeletonAndGoes) {
    engine::GameObject* made =
        world.Spawn(BrackwynGames::Util::ResourcePath::ToContent(ArenaController::kMedalOverlay));
    ASSERT_NE(made, nullptr);
    auto* overlay = made->GetComponent<UpdownMedalArena>();
    ASSERT_NE(overlay, nullptr);
    // The reference turns false once the overlay is destroyed. The plain pointer cannot tell, so
    // the last check has to go through this one.
    engine::Ref<UpdownMedalArena> alive = overlay;
    world.Frame();
    // Upward from index 2 to 4, which in animation names is idle3 to idle5.
    overlay->SetAnimUp({0, 2, 4});
    engine::SkeletonGraphic* medal = overlay->skeleton.Get();
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->CurrentAnimationName(), "idle3");
    // By now the first idle has given way to up34, yet the skeleton is still that of tier 3,
    // because a step belongs to the medal it leaves.
    world.Seconds(1.2f);
    EXPECT_EQ(overlay->Played(), (std::vector<std::string>{"idle3", "up34"}));
    EXPECT_EQ(medal->animation()->skeletonData(),
              world.resources().Load<engine::SkeletonData>(std::string(arena::kMedalSkeleton) + "3"));
    world.Seconds(1.8f);
    EXPECT_EQ(overlay->Played(), (std::vector<std::string>{"idle3", "up34", "idle4", "up45", "idle5"}));
    EXPECT_EQ(medal->CurrentAnimationName(), "idle5");
    EXPECT_EQ(medal->animation()->skeletonData(),
              world.resources().Load<engine::SkeletonData>(std::string(arena::kMedalSkeleton) + "5"));
    // Still there after 3.0 s in all. This pins the removal to the last second below, so an
    // overlay that left too early fails here.
    ASSERT_TRUE(alive);
    world.Seconds(1.0f);
    EXPECT_FALSE(alive);
}

TEST_F(ArenaShopTest, EveryOfferHasItsOwnDescriptionAndUse) {
    // With exceptions turned off, text that does not parse yields a discarded value, which is not
    // an object. A missing or broken file thus fails the assertion below instead of throwing.
    const nlohmann::json english = nlohmann::json::parse(
        world.resources().ReadText("localization/English.json").value_or(""), nullptr, false);
    ASSERT_TRUE(english.is_object());
    for (int id = 0; id < arena::kOffers; ++id) {
        SCOPED_TRACE(id);
        for (const char* prefix : {"InfoItem/Des_", "InfoItem/UseTo_"}) {
            const std::string key = arena::OfferTextKey(prefix, id);
            EXPECT_EQ(key, prefix + std::string(arena::OfferOf(id)->name));
            EXPECT_TRUE(english.contains(key)) << key;
        }
    }
    // Ids run from 0 to kOffers - 1; one past the end gives an empty key.
    EXPECT_EQ(arena::OfferTextKey("InfoItem/Des_", arena::kOffers), "");
}

TEST_F(ArenaShopTest, EachOfferGrantsItsOwnThing) {
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
    // Heroes 7 and 14 receive souls from offers 0 and 11. Hero 13 is there to show that a
    // neighbour gets nothing.
    for (int id : {7, 13, 14})
        data.ListHeroInfo.push_back(HeroInfo::Create(id, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}, 0));
    // The counters are sized and zeroed first, since the checks below compare the whole lists. The
    // stones are compared with their starting value instead.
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
    // The grants add up over the loop and are checked together after it, so adding a row also
    // changes the totals expected below.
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
    // Offer 1 lands in slot 0 and offer 4 in slot 3, matching the last digit of their pictures,
    // Material100 and Material103.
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
    // The price is 120 gems: 119 is one short, and exactly 120 is enough.
    gm.totalGem = 119;
    EXPECT_FALSE(arena::CanPay(gm, arena::kKeyResetGems));
    gm.totalGem = 120;
    ASSERT_TRUE(arena::CanPay(gm, arena::kKeyResetGems));
    // Spending lowers the balance and adds the same amount to the event's spending progress. The
    // test asks CanPay first, and the balance ends at exactly 0.
    arena::SpendGems(gm, arena::kKeyResetGems, "BuyKeyPVP");
    EXPECT_EQ(gm.totalGem, 0);
    EXPECT_EQ(gm.progressSpendGemEvent, 120);
    EXPECT_EQ(arena::OnKeyButton(0), arena::KeyTap::ShowReset);
    EXPECT_EQ(arena::OnKeyButton(2), arena::KeyTap::KeysLeft);
}

// The seven values all differ, so two fields swapped in the copy would show. Note the pairing: the
// Current counts go to countWinArena and countLoseArena, the Total ones to the countTotal fields.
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
