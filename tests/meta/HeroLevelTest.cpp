// Soul stones and the level-up chain, milestone mails and limited gifts, skill learning and the reset.
#include <gtest/gtest.h>

#include "game/profile/MailBox.h"
#include "meta/HeroFixture.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "services/Clock.h"
#include "services/Localization.h"

namespace {

// SetUp changes clock and texts after bonus was built from them, and the mail test expects the
// changed values, so bonus has to work on these very objects and not on copies.
class HeroLevelTest : public HeroFixture {
protected:
    void SetUp() override {
        // Runs first to put heroes 0 to 3 at level 1 with their records, which the tests here
        // start from.
        HeroFixture::SetUp();
        auto local = services::Clock::FromCivil(2026, 3, 9, 10, 30);
        // With no offset the civil time and UTC agree, so the mail date expected further down is
        // the day given here.
        clock.SetUtcOffset(std::chrono::seconds(0));
        clock.SetFixedUtcNow(*local);
        ASSERT_TRUE(texts
                        .LoadText("en", R"({"UIText/txt_Hero_UpgradeLevel":"Hero level up",
            "UIText/txt_Mail_DesHeroUp":"Your hero reached level {0}!"})")
                        .Ok());
        texts.SetLanguage("en");
    }
    services::Clock clock;
    services::Localization texts;
    // Members are built in declaration order, so this one must stay below the clock and texts it
    // takes.
    BonusLevelUp bonus{clock, texts};
};

// The gain depends on the hero's level before the use. The table ends at level 44 because level 45
// is the cap, where a use is refused.
TEST_F(HeroLevelTest, GainPerUse) {
    const int expected[] = {100,  100,  101,  102,  103,  104,   106,   107,   109,   111,   113,
                            117,  121,  128,  141,  155,  167,   176,   182,   189,   197,   206,
                            218,  227,  250,  302,  354,  402,   451,   507,   613,   823,   1110,
                            1490, 1850, 2713, 5110, 9000, 13100, 17100, 21100, 25100, 30100, 35100};
    for (int level = 1; level <= 44; ++level)
        EXPECT_EQ(hero_level::ExpGain(level), expected[level - 1]) << level;
}

// The chain: each completed level adds a skill point and refills energy; the rest carries over.
TEST_F(HeroLevelTest, UsesCompleteLevelsAndCarryTheRest) {
    // A use costs 10 stones, so 25 allow two and leave 5. The first gains 100 at level 1, pays 70
    // for level 2 and keeps 30.
    GameManager::Get().totalStone = 25;
    auto first = hero_level::UseSoulStones(0, bonus);
    EXPECT_EQ(first.notice, 0);
    EXPECT_EQ(first.levels, (std::vector<int>{2}));
    EXPECT_EQ(GameManager::Get().levelHero[0], 2);
    EXPECT_EQ(GameManager::Get().expHero[0], 30);
    EXPECT_EQ(Info(0).pointLevel, 1);
    // The base energy of 10 plus 0.5 for the one level gained.
    EXPECT_FLOAT_EQ(Info(0).energy, 10.5f);

    auto second = hero_level::UseSoulStones(0, bonus);
    EXPECT_EQ(second.levels, (std::vector<int>{3}));
    // The 130 is the 30 carried over plus a gain of 100 at level 2.
    EXPECT_EQ(GameManager::Get().expHero[0], 36) << "130 - 94 at level 3";
    EXPECT_EQ(GameManager::Get().totalStone, 5);
    EXPECT_EQ(MailBox::Get().listMail.size(), 1u) << "level 3 is a milestone";

    // Several levels in one use, one point each.
    GameManager::Get().levelHero[1] = 1;
    // 300 stored plus a gain of 100 pays 70 and then 94. The 136 left do not complete level 3, so
    // the chain stops there.
    GameManager::Get().expHero[1] = 300;
    GameManager::Get().totalStone = 10;
    auto multi = hero_level::UseSoulStones(1, bonus);
    EXPECT_EQ(multi.levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(GameManager::Get().expHero[1], 400 - 70 - 94);
    EXPECT_EQ(Info(1).pointLevel, 2);
    EXPECT_EQ(GameManager::Get().totalStone, 0);
}

TEST_F(HeroLevelTest, RefusalsChangeNothing) {
    struct Case {
        int hero, level, stones, notice;
    };
    // Notice 20 covers a hero at level 0, an id without a record (17) and a negative id; 35 is the
    // level cap, and 9 is one stone short of the price of 10.
    const Case cases[] = {
        {5, 0, 100, 20}, {0, 45, 100, 35}, {0, 3, 9, 9}, {17, 1, 100, 20}, {-1, 1, 100, 20}};
    for (const Case& c : cases) {
        // Hero -1 has no slot in levelHero, so its level is not written.
        if (c.hero >= 0) GameManager::Get().levelHero[static_cast<size_t>(c.hero)] = c.level;
        GameManager::Get().totalStone = c.stones;
        // Starting from 18 zeros, a count of 18 afterwards shows that no hero gained experience.
        GameManager::Get().expHero.assign(18, 0);
        auto r = hero_level::UseSoulStones(c.hero, bonus);
        EXPECT_EQ(r.notice, c.notice);
        EXPECT_EQ(GameManager::Get().totalStone, c.stones);
        EXPECT_EQ(std::count(GameManager::Get().expHero.begin(), GameManager::Get().expHero.end(), 0), 18);
    }
}

TEST_F(HeroLevelTest, LevelCapDropsTheRest) {
    GameManager::Get().levelHero[0] = 44;
    // 6999000 + 35100 = 7034100 completes level 44, and what is left over is not kept at the cap.
    GameManager::Get().expHero[0] = 6999000;
    GameManager::Get().totalStone = 10;
    auto r = hero_level::UseSoulStones(0, bonus);
    EXPECT_EQ(r.gain, 35100);
    EXPECT_EQ(r.levels, (std::vector<int>{45}));
    EXPECT_EQ(GameManager::Get().expHero[0], 0);
    // The first use spent the last 10 stones, so getting 35 and not 9 shows that the cap is tested
    // before the stones.
    EXPECT_EQ(hero_level::UseSoulStones(0, bonus).notice, 35);
}

TEST_F(HeroLevelTest, MilestoneMailsAndLimitGifts) {
    struct Case {
        int level;
        bool mail;
        int gift;
    };
    // Mails and gifts are independent: 15 brings a gift without a mail, 3 and 45 a mail without a
    // gift. A gift of -1 means idLimitGift keeps its reset value.
    const Case cases[] = {{3, true, -1}, {4, false, -1}, {15, false, 0},
                          {25, true, 2}, {40, true, 5},  {45, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MailBox::Get().listMail.clear();
        // Mailed levels and shown offers are remembered in the profile, so each case clears both
        // to stand alone.
        GameManager::Get().levelMailHero.assign(18, 0);
        GameManager::Get().FirstLimitGift.assign(7, 0);
        GameManager::Get().idLimitGift = -1;
        int dots = 0;
        // The callback runs once when a mail is posted and not at all otherwise.
        EXPECT_EQ(bonus.bonusLevelHeroMail(2, c.level, [&] { ++dots; }), c.mail);
        EXPECT_EQ(MailBox::Get().listMail.size(), c.mail ? 1u : 0u);
        EXPECT_EQ(dots, c.mail ? 1 : 0);
        EXPECT_EQ(GameManager::Get().idLimitGift, c.gift);
    }
    MailBox::Get().listMail.clear();
    GameManager::Get().levelMailHero.assign(18, 0);
    // The callback may be left out.
    ASSERT_TRUE(bonus.bonusLevelHeroMail(2, 25));
    const MailSystem& m = *MailBox::Get().listMail[0];
    EXPECT_EQ(m.type, 0);
    EXPECT_EQ(m._title, "Hero level up");
    EXPECT_EQ(m._content, "Your hero reached level 25!");
    // The month comes first: this is 9 March.
    EXPECT_EQ(m._time, "03-09-2026");
    // The two arrays pair by position: 450 of id 0, 10 of id 2, 2 of id 5 and 1 of id 104.
    EXPECT_EQ(m.idReward, (std::vector<int>{0, 2, 5, 104}));
    EXPECT_EQ(m.countReward, (std::vector<int>{450, 10, 2, 1}));
    EXPECT_EQ(m.isRewarded, 0);
}

// A level is mailed once per hero; ids never repeat after a deletion.
TEST_F(HeroLevelTest, MailsAreNotSentTwiceAndIdsOnlyGrow) {
    EXPECT_TRUE(bonus.bonusLevelHeroMail(0, 3));
    EXPECT_FALSE(bonus.bonusLevelHeroMail(0, 3));
    EXPECT_FALSE(bonus.bonusLevelHeroMail(0, 3)) << "a replayed level-up posts nothing";
    EXPECT_TRUE(bonus.bonusLevelHeroMail(1, 3)) << "another hero has its own record";
    EXPECT_TRUE(bonus.bonusLevelHeroMail(0, 5));
    ASSERT_EQ(MailBox::Get().listMail.size(), 3u);
    EXPECT_EQ(MailBox::Get().listMail[1]->id, 1);
    // The ids were 0, 1 and 2. Two mails remain, so an id taken from the count would be 2 again;
    // the next must be 3.
    MailBox::Get().listMail.erase(MailBox::Get().listMail.begin());
    EXPECT_TRUE(bonus.bonusLevelHeroMail(0, 7));
    EXPECT_EQ(MailBox::Get().listMail.back()->id, 3) << "not the count, which an existing mail holds";
}

TEST_F(HeroLevelTest, OfferShownBeforeStaysShown) {
    GameManager::Get().FirstLimitGift.assign(7, 0);
    // Marks offer 1 as already shown, so asking for it again sets neither the offer nor its start
    // time.
    GameManager::Get().FirstLimitGift[1] = 1;
    GameManager::Get().idLimitGift = -1;
    bonus.checkFirstSellItem(1);
    EXPECT_EQ(GameManager::Get().idLimitGift, -1);
    EXPECT_EQ(GameManager::Get()._saveTimeLimitGift, "");
    bonus.checkFirstSellItem(0);
    bonus.checkFirstSellItem(3);
    EXPECT_EQ(GameManager::Get().idLimitGift, 3) << "the later offer";
    EXPECT_FALSE(GameManager::Get()._saveTimeLimitGift.empty());
    // FirstLimitGift has seven slots, 0 to 6, so 9 is out of range and the current offer stays.
    bonus.checkFirstSellItem(9);
    EXPECT_EQ(GameManager::Get().idLimitGift, 3);
}

TEST_F(HeroLevelTest, LearningSkills) {
    struct Case {
        int owned, level, points, skill, skillLevel;
        int notice;
    };
    // Notice 4 is a hero level too low, 15 no points, 20 a hero not owned, and -1 a skill at its
    // top level or outside 0 to 5. Skill 3 with no points at level 1 gives 4, not 15, so the level
    // is tested before the points.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0},    {1, 1, 1, 2, 0, 0},  {1, 1, 1, 3, 0, 4},    {1, 1, 1, 4, 0, 4},
        {1, 2, 1, 5, 0, 0},    {0, 0, 5, 0, 0, 20}, {1, 1, 0, 3, 0, 4},    {1, 1, 0, 0, 0, 15},
        {1, 43, 1, 0, 8, 0},   {1, 45, 1, 0, 9, 4}, {1, 45, 1, 0, 10, -1}, {1, 45, 1, 6, 0, -1},
        {1, 45, 1, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "skill " << c.skill << " at " << c.skillLevel << " level " << c.level);
        // Ownership is not stored apart: level 0 means the hero is not owned.
        GameManager::Get().levelHero[3] = c.owned ? c.level : 0;
        HeroInfo& h = Info(3);
        h.pointLevel = c.points;
        h.lvlSk.assign(6, 0);
        if (c.skill >= 0 && c.skill < 6) h.lvlSk[static_cast<size_t>(c.skill)] = c.skillLevel;
        const auto before = h.lvlSk;
        EXPECT_EQ(hero_level::LearnSkill(3, c.skill), c.notice);
        if (c.notice == 0) {
            EXPECT_EQ(h.pointLevel, c.points - 1);
            EXPECT_EQ(h.lvlSk[static_cast<size_t>(c.skill)], c.skillLevel + 1);
        } else {
            EXPECT_EQ(h.pointLevel, c.points);
            EXPECT_EQ(h.lvlSk, before);
        }
    }
    // Going from 9 to 10 asks for level 49, above the cap of 45, hence notice 4 in the table. At
    // 10 there is no next step and the result is 0.
    EXPECT_EQ(hero_level::RequiredLevel(0, 9), 49);
    EXPECT_EQ(hero_level::RequiredLevel(0, 10), 0);
}

TEST_F(HeroLevelTest, ResetForGems) {
    GameManager::Get().levelHero[2] = 30;
    GameManager::Get().levelTalentSupport.assign(13, 0);
    GameManager::Get().levelTalentSupport[11] = 2;
    GameManager::Get().talentSkillPoints.assign(18, 0);
    GameManager::Get().talentSkillPoints[2] = 3;  // what the talent at level 2 gave this hero
    HeroInfo& h = Info(2);
    h.pointLevel = 4;
    h.lvlSk = {3, 2, 1, 0, 0, 5};
    h.heSk = {1, 0, 0, 0, 0, 0};
    // One gem below the price of 50, so the reset is refused with 13 and the points stay at 4.
    GameManager::Get().totalGem = 49;
    EXPECT_EQ(hero_level::CanResetSkills(2), 13);
    EXPECT_EQ(hero_level::ResetSkills(2), 13);
    EXPECT_EQ(h.pointLevel, 4);

    GameManager::Get().totalGem = 60;
    GameManager::Get().progressSpendGemEvent = 5;
    EXPECT_EQ(hero_level::ResetSkills(2), 0);
    EXPECT_EQ(h.pointLevel, 33) << "30 levels and 3 from the talent; the unspent points are replaced";
    GameManager::Get().levelHero[3] = 30;
    // ResetPoints only works out the number; the gem total checked below shows a single payment.
    EXPECT_EQ(hero_level::ResetPoints(3), 30) << "a hero the talent gave nothing gets its levels' points";
    EXPECT_EQ(h.lvlSk, (std::vector<int>(6, 0)));
    // A reset clears lvlSk but leaves heSk as it was.
    EXPECT_EQ(h.heSk[0], 1);
    // 60 - 50 = 10 gems remain, and the same 50 raise the event's progress from 5 to 55.
    EXPECT_EQ(GameManager::Get().totalGem, 10);
    EXPECT_EQ(GameManager::Get().progressSpendGemEvent, 55);

    // At level 0 the reset is refused with 20 although the gems would suffice, and none are taken.
    GameManager::Get().levelHero[2] = 0;
    GameManager::Get().totalGem = 60;
    EXPECT_EQ(hero_level::ResetSkills(2), 20);
    EXPECT_EQ(GameManager::Get().totalGem, 60);
}

}  // namespace
