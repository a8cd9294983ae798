// Hero awakening (the step prices by quality and step, the star, the refusals and their order), its stat
// preview, skill awakening's gates and prices, and which skin a hero shows.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/HeroQualityAttribute.h"
#include "game/data/HeroSkins.h"
#include "game/data/SkinRavude.h"
#include "meta/HeroFixture.h"
#include "meta/awaken/AwakenPreview.h"
#include "meta/awaken/AwakenRules.h"
#include "meta/awaken/SkillAwaken.h"

namespace {

// Runs the awakening, preview, skill and skin rules directly on the game's shared GameManager and
// DataController, without a screen. SetUp brings the purses and heroes 0 to 3 to a known empty
// start, and the table tests that spend call Fresh again for each row, so one row's payments don't
// reach the next. Rich does the opposite and fills the purses, so that a test can then make one
// thing short. A derived fixture adds attribute rows for the preview tests, which sum those rows
// up to a given quality and step.
class HeroProgressTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Fresh();
    }
    // The start of every case: nothing held, heroes 0 to 3 owned at quality 0 step 0.
    void Fresh() {
        // Fresh resets what these tests spend or change on heroes 0 to 3. A case that touches
        // another hero, such as the level of hero 9, leaves that value in place for the cases
        // after it.
        gm.totalCoin = gm.totalStone = gm.totalAncientToken = gm.totalBlackPearl = 0;
        gm.MaterialFragment.assign(3, 0);
        for (int id = 0; id < 4; ++id) {
            gm.levelHero[static_cast<size_t>(id)] = 1;
            HeroInfo& hero = Info(id);
            hero.quality = hero.levelQuality = hero.soul = hero.skin = 0;
            hero.lvlSk.assign(6, 0);
            hero.heSk.assign(6, 0);
        }
    }
    // Enough of everything for any step.
    void Rich() {
        // The amounts sit far above the dearest step tested, 257274 coins and 2910 fragments, so
        // after Rich a refusal can come only from what the case itself lowers.
        gm.totalCoin = gm.totalStone = gm.totalAncientToken = gm.totalBlackPearl = 1000000;
        gm.MaterialFragment.assign(3, 100000);
        for (int id = 0; id < 4; ++id) Info(id).soul = 100000;
    }
    // Both are references bound when the fixture is built, after its HeroFixture base, so a test's
    // writes go straight to the objects the rules read.
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
};

TEST_F(HeroProgressTest, StepPricesByQualityAndStep) {
    struct Case {
        int quality, step;
        awaken::Cost cost;
        bool star;
    };
    // The five numbers of a cost are coins, stones, fragments, tokens and souls. In these rows
    // tokens start at quality 2, and souls are asked only at the last step of a quality, which is
    // step 5 for qualities 0 and 1 and step 10 for 2 and 3. Those are also the steps that give the
    // star.
    const std::vector<Case> cases = {
        {0, 0, {300, 10, 0, 0, 0}, false},
        {0, 2, {922, 30, 1, 0, 0}, false},
        {0, 5, {4448, 200, 8, 0, 10}, true},
        {1, 0, {2762, 143, 7, 0, 0}, false},
        {1, 5, {13998, 1020, 50, 0, 50}, true},
        {2, 0, {7899, 509, 31, 133, 0}, false},
        {2, 10, {128055, 2400, 480, 1372, 150}, true},
        {3, 4, {93017, 1968, 390, 1042, 0}, false},
        {3, 10, {257274, 6338, 2910, 3358, 320}, true},
    };
    for (const Case& c : cases) {
        const auto cost = awaken::CostOf(c.quality, c.step);
        ASSERT_TRUE(cost) << c.quality << "/" << c.step;
        EXPECT_EQ(cost->coins, c.cost.coins) << c.quality << "/" << c.step;
        EXPECT_EQ(cost->stones, c.cost.stones) << c.quality << "/" << c.step;
        EXPECT_EQ(cost->fragments, c.cost.fragments) << c.quality << "/" << c.step;
        EXPECT_EQ(cost->tokens, c.cost.tokens) << c.quality << "/" << c.step;
        EXPECT_EQ(cost->souls, c.cost.souls) << c.quality << "/" << c.step;
        EXPECT_EQ(awaken::GivesStar(c.quality, c.step), c.star) << c.quality << "/" << c.step;
    }
    // Quality 4 is the top and has no next step, quality 0 ends at step 5, and a negative quality
    // has no price. CostOf answers these with an empty result, so a caller must test it before
    // reading a price.
    EXPECT_FALSE(awaken::CostOf(4, 0));
    EXPECT_FALSE(awaken::CostOf(0, 6));
    EXPECT_FALSE(awaken::CostOf(-1, 0));
}

// Each step pays exactly its prices; the last step of a quality gives the star and starts the next.
TEST_F(HeroProgressTest, StepsPayAndTheLastStepGivesTheStar) {
    // Step 0 costs 300 coins and 10 stones, which leaves 550 and 20 for step 1. Both purses must
    // end at exactly zero: a dearer step would be refused and a cheaper one would leave a rest.
    gm.totalCoin = 300 + 550;
    gm.totalStone = 30;
    ASSERT_EQ(awaken::Pay(gm, data, 0).notice, 0);
    ASSERT_EQ(awaken::Pay(gm, data, 0).notice, 0);
    EXPECT_EQ(gm.totalCoin, 0);
    EXPECT_EQ(gm.totalStone, 0);
    EXPECT_EQ(Info(0).levelQuality, 2);

    // Hero 1 stands on the last step of quality 0, priced at 8 fragments and 10 souls. Paying it
    // must raise the quality and set the step back to 0 together.
    Rich();
    Info(1).quality = 0;
    Info(1).levelQuality = 5;
    const awaken::Step star = awaken::Pay(gm, data, 1);
    EXPECT_EQ(star.notice, 0);
    EXPECT_TRUE(star.star);
    EXPECT_EQ(Info(1).quality, 1);
    EXPECT_EQ(Info(1).levelQuality, 0);
    EXPECT_EQ(gm.MaterialFragment[0], 100000 - 8) << "hero 1 pays fragments of kind 0";
    EXPECT_EQ(Info(1).soul, 100000 - 10);

    // The purses are not refilled here, so the fragment pile still lacks the 8 paid by hero 1. The
    // 2910 of step 3/10 then come off the same pile.
    Info(3).quality = 3;
    Info(3).levelQuality = 10;
    ASSERT_TRUE(awaken::Pay(gm, data, 3).star);
    EXPECT_EQ(Info(3).quality, 4);
    EXPECT_EQ(gm.MaterialFragment[0], 100000 - 8 - 2910) << "heroes 1 and 3 share fragment kind 0";
    // The hero has just reached quality 4, so the next call is refused although the purses are
    // still well filled.
    EXPECT_EQ(awaken::Pay(gm, data, 3).notice, awaken::kNoticeMaxQuality);
}

TEST_F(HeroProgressTest, RefusalsComeInOrderAndPayNothing) {
    struct Case {
        const char* what;
        int hero;
        std::function<void()> setUp;
        int notice;
    };
    // The purses are empty unless a case fills them, which is what shows the order: quality 4 is
    // reported before the missing coins, and 299 coins are reported before the missing stones.
    // With 300 coins the price is met and the stones are the next thing found short.
    const std::vector<Case> cases = {
        {"not owned", 2, [this] { gm.levelHero[2] = 0; }, awaken::kNoticeNotOwned},
        {"no record", 9, [this] { gm.levelHero[9] = 5; }, awaken::kNoticeNotOwned},
        {"top quality", 0, [this] { Info(0).quality = 4; }, awaken::kNoticeMaxQuality},
        {"coins before materials", 0, [this] { gm.totalCoin = 299; }, awaken::kNoticeFewCoins},
        {"soul stones", 0, [this] { gm.totalCoin = 300; }, awaken::kNoticeFewMaterials},
        {"fragments", 0,
         [this] {
             // Step 2 of quality 0 is the first row in the price table above that asks for a
             // fragment. Hero 0 pays from kind 1, so emptying that one pile is enough to refuse
             // it.
             Rich();
             Info(0).levelQuality = 2;
             gm.MaterialFragment[1] = 0;
         },
         awaken::kNoticeFewMaterials},
        {"souls at the last step", 0,
         [this] {
             // The last step asks for 10 souls, so 9 is one short.
             Rich();
             Info(0).levelQuality = 5;
             Info(0).soul = 9;
         },
         awaken::kNoticeFewMaterials},
        {"ancient tokens", 0,
         [this] {
             // Step 2/0 costs 133 tokens, so 132 is one short.
             Rich();
             Info(0).quality = 2;
             gm.totalAncientToken = 132;
         },
         awaken::kNoticeFewMaterials},
    };
    for (const Case& c : cases) {
        Fresh();
        // The set-up has to run after Fresh, which would wipe it, and before the purses are noted
        // for the comparison below.
        c.setUp();
        const int coins = gm.totalCoin, stones = gm.totalStone;
        EXPECT_EQ(awaken::Pay(gm, data, c.hero).notice, c.notice) << c.what;
        EXPECT_EQ(gm.totalCoin, coins) << c.what;
        EXPECT_EQ(gm.totalStone, stones) << c.what;
    }
}

TEST_F(HeroProgressTest, StoredQualityAndStepAreTakenIntoRange) {
    Rich();
    Info(0).quality = 9;
    EXPECT_EQ(awaken::Pay(gm, data, 0).notice, awaken::kNoticeMaxQuality) << "a damaged quality is the top";
    Info(0).quality = 1;
    // Step 40 is read as step 5, the last of quality 1, so the payment gives the star and moves
    // the hero to quality 2.
    Info(0).levelQuality = 40;  // past the quality's last step: it is that step
    const awaken::Step step = awaken::Pay(gm, data, 0);
    EXPECT_TRUE(step.star);
    EXPECT_EQ(Info(0).quality, 2);
    Info(0).quality = -3;
    Info(0).levelQuality = -1;
    EXPECT_EQ(awaken::StageOf(Info(0)).quality, 0);
    EXPECT_EQ(awaken::StageOf(Info(0)).step, 0);
}

TEST_F(HeroProgressTest, InfoCodesAndHeldMaterials) {
    // Token code 9 and the soul code, 300 plus the hero's number, are the same ones HeldMaterials
    // returns below. A fragment code is 150 plus the fragment kind, so hero 5 gets 152 from kind
    // 2. A material number outside the range gives 0.
    EXPECT_EQ(awaken::InfoCode(0, 5), 2);
    EXPECT_EQ(awaken::InfoCode(1, 5), 9);
    EXPECT_EQ(awaken::InfoCode(2, 5), 152);
    EXPECT_EQ(awaken::InfoCode(3, 5), 305);
    EXPECT_EQ(awaken::InfoCode(7, 5), 0);
    EXPECT_TRUE(awaken::HeldMaterials(gm, data).empty());
    gm.totalAncientToken = 4;
    gm.MaterialFragment = {0, 3, 7};
    Info(0).soul = 1;
    Info(2).soul = 2;
    Info(3).soul = 5;
    std::vector<int> codes, counts;
    // Empty piles are left out and the order is tokens, fragments, then souls. The piles {0, 3, 7}
    // give codes 151 and 152 but no 150, and hero 1, who has no souls, gives no 301.
    for (const awaken::Held& h : awaken::HeldMaterials(gm, data)) {
        codes.push_back(h.code);
        counts.push_back(h.count);
    }
    EXPECT_EQ(codes, (std::vector<int>{9, 151, 152, 300, 302, 303}));
    EXPECT_EQ(counts, (std::vector<int>{4, 3, 7, 1, 2, 5}));
}

// Adds attribute rows whose sums can be worked out by hand, so a preview that skips a row or
// counts one twice shows a wrong total.
class AwakenPreviewTest : public HeroProgressTest {
protected:
    // The base set-up runs first to put the heroes at quality 0 step 0; the rows are then appended
    // to the list the preview reads.
    void SetUp() override {
        HeroProgressTest::SetUp();
        // Hero 0's step rows: attack q*10 + s + 1, hp 100 per row, crit 1 from quality 1 on.
        for (int q = 0; q <= 4; ++q)
            for (int s = 0; s <= GameManager::LastAwakeningStep(q); ++s)
                data.ListHeroQualityAttribute.push_back(HeroQualityAttribute::Create(
                    0, q, s, static_cast<float>(q * 10 + s + 1), 0, 100, 0, 0, q >= 1 ? 1.0f : 0.0f, 0));
    }
    // Adds up the attack of the rows from (0, 0) to the given quality and step, both included.
    // Qualities below the last count in full: Sum(1, 5) is 21 + 81 = 102, and Sum(2, 0) adds the
    // 21 of row (2, 0) to make 123.
    float Sum(int upToQuality, int upToStep) {
        float sum = 0;
        for (int q = 0; q <= upToQuality; ++q)
            for (int s = 0; s <= (q < upToQuality ? GameManager::LastAwakeningStep(q) : upToStep); ++s)
                sum += static_cast<float>(q * 10 + s + 1);
        return sum;
    }
};

TEST_F(AwakenPreviewTest, ColumnsBeforeAndAfterTheNextStep) {
    const awaken::Preview fresh = awaken::Make(data, 0);
    EXPECT_FALSE(fresh.full);
    EXPECT_FLOAT_EQ(fresh.now.values[3], 1) << "row (0, 0) counts from the start";
    EXPECT_FLOAT_EQ(fresh.after.values[3], 1 + 2);
    EXPECT_EQ(fresh.after.step, 1);
    const auto texts = awaken::Texts(fresh);
    EXPECT_EQ(texts[0], "4") << "the growth does not change within a quality";
    // A summed column shows its gain in the coloured part, here 3 - 1 = 2. A column that stays the
    // same has no coloured part.
    EXPECT_EQ(texts[3], "1 (<color=#47FF3D>+2</color>)");
    EXPECT_EQ(texts[4], "100 (<color=#47FF3D>+100</color>)");
    EXPECT_EQ(texts[6], "0");

    // Step 5 is the last of quality 1, so the column after it must read from quality 2 step 0 and
    // not from a step 6.
    Info(0).quality = 1;
    Info(0).levelQuality = 5;
    const awaken::Preview star = awaken::Make(data, 0);
    EXPECT_EQ(star.after.quality, 2);
    EXPECT_EQ(star.after.step, 0);
    EXPECT_FLOAT_EQ(star.now.values[3], Sum(1, 5));
    EXPECT_FLOAT_EQ(star.after.values[3], Sum(2, 0));
    const auto starTexts = awaken::Texts(star);
    // The growth columns show the coming value itself, 6, and not the gain of 1 as the summed
    // columns do.
    EXPECT_EQ(starTexts[0], "5 (<color=#47FF3D>6</color>)") << "the growth of quality 2";
    EXPECT_EQ(starTexts[1], "80 (<color=#47FF3D>90</color>)");
    // At step 0 the tag stays but is empty, so no "+0" follows the name.
    EXPECT_EQ(awaken::NameText("Voruziri", star.after.step), "Voruziri <color=#47FF3D></color>");
    EXPECT_EQ(awaken::NameText("Voruziri", 3), "Voruziri <color=#47FF3D>+3</color>");

    // At the top quality there is no next step: the preview is marked full and none of its texts
    // may carry the coloured part.
    Info(0).quality = 4;
    Info(0).levelQuality = 0;
    const awaken::Preview top = awaken::Make(data, 0);
    EXPECT_TRUE(top.full);
    EXPECT_FLOAT_EQ(top.now.values[3], Sum(4, 0));
    for (const std::string& t : awaken::Texts(top)) EXPECT_EQ(t.find("color"), std::string::npos) << t;
}

TEST_F(AwakenPreviewTest, MissingRowsCountAsNothing) {
    // With the rows gone the summed columns fall to 0, while the growth value comes from other
    // data and stays. A hero without a record gets 0 there too.
    data.ListHeroQualityAttribute.clear();
    const awaken::Preview p = awaken::Make(data, 1);
    EXPECT_FLOAT_EQ(p.now.values[3], 0);
    EXPECT_FLOAT_EQ(p.now.values[0], 4) << "the growth row is there";
    const awaken::Preview none = awaken::Make(data, 12);  // no record, no rows
    EXPECT_FLOAT_EQ(none.now.values[0], 0);
    EXPECT_EQ(awaken::Texts(none)[0], "0");
}

TEST_F(HeroProgressTest, SkillAwakeningGatesAndPrices) {
    struct Case {
        const char* what;
        int skill, quality, skillLevel, coins, pearls;
        skill_awaken::Refusal refusal;
    };
    using R = skill_awaken::Refusal;
    // The star count is the quality plus one, so skill 0 needs quality 2 and skill 1 quality 3.
    // The short cases miss the price by one coin or one pearl, and the last case holds exactly the
    // price, which must be accepted.
    const std::vector<Case> cases = {
        {"two stars for skill 0", 0, 1, 1, 10800, 240, R::Stars},
        {"five stars, skill 2 not learnt", 2, 4, 0, 217555, 1055, R::NotLearnt},
        {"a coin short", 0, 2, 1, 10799, 240, R::Materials},
        {"a pearl short", 1, 3, 1, 98200, 621, R::Materials},
        {"skill 1 needs four stars", 1, 2, 5, 98200, 622, R::Stars},
        {"no skill 3", 3, 4, 1, 999999, 9999, R::NoSkill},
        {"exactly enough", 0, 2, 1, 10800, 240, R::None},
    };
    for (const Case& c : cases) {
        Fresh();
        HeroInfo& hero = Info(0);
        hero.quality = c.quality;
        // The levels list has six entries, so the check keeps the index inside it. Skill 3 does
        // fit and gets a level, yet it is still refused as no skill.
        if (c.skill >= 0 && c.skill < 6) hero.lvlSk[static_cast<size_t>(c.skill)] = c.skillLevel;
        gm.totalCoin = c.coins;
        gm.totalBlackPearl = c.pearls;
        EXPECT_EQ(skill_awaken::Awaken(gm, hero, c.skill), c.refusal) << c.what;
        // A refusal must leave both purses untouched and the skill not awakened, so the three
        // checks below follow from this one flag.
        const bool paid = c.refusal == R::None;
        EXPECT_EQ(gm.totalCoin, paid ? 0 : c.coins) << c.what;
        EXPECT_EQ(gm.totalBlackPearl, paid ? 0 : c.pearls) << c.what;
        EXPECT_EQ(skill_awaken::Awakened(hero, c.skill), paid) << c.what;
    }
    // A skill awakened once is never paid for again.
    gm.totalCoin = 100000;
    gm.totalBlackPearl = 1000;
    // This relies on "exactly enough" being the last case: it leaves skill 0 of hero 0 awakened,
    // and Fresh is not called after the loop. A case added behind it would break this check.
    EXPECT_EQ(skill_awaken::Awaken(gm, Info(0), 0), R::Done);
    EXPECT_EQ(gm.totalCoin, 100000);
    EXPECT_EQ(skill_awaken::NoticeKey(R::Stars), "UIText/txt_dialog_noti_levelStar");
    EXPECT_EQ(skill_awaken::NoticeKey(R::NotLearnt), "UIText/txt_dialog_noti_notHaveSkill");
    EXPECT_EQ(skill_awaken::NoticeKey(R::Materials), "UIText/txt_dialog_noti_notEnoughMaterial");
}

// The special skin shows only while worn and owned; otherwise the quality decides the look.
TEST_F(HeroProgressTest, ShownSkinFollowsTheWornOwnedSkinElseTheQuality) {
    data.ListSkinRavude.push_back(SkinRavude::Create(0, 1, 0, 0));  // hero 0: owned
    data.ListSkinRavude.push_back(SkinRavude::Create(1, 0, 3, 0));  // hero 3: locked
    struct Case {
        const char* what;
        int hero, quality, skin, shown;
    };
    // Qualities 0, 1 and 2 show looks 1, 2 and 3, and higher ones stay at 3. Look 4 is the special
    // skin; when it is locked or missing the quality decides, so hero 3 at quality 1 shows look 2.
    const std::vector<Case> cases = {
        {"quality 0", 0, 0, 0, 1},          {"quality 1", 0, 1, 0, 2},        {"quality 2", 0, 2, 0, 3},
        {"quality 4", 0, 4, 0, 3},          {"worn and owned", 0, 0, 1, 4},   {"worn but locked", 3, 1, 1, 2},
        {"worn, no such skin", 2, 2, 1, 3}, {"damaged quality", 0, -5, 0, 1},
    };
    for (const Case& c : cases) {
        Info(c.hero).quality = c.quality;
        Info(c.hero).skin = c.skin;
        EXPECT_EQ(hero_skin::Shown(data, Info(c.hero)), c.shown) << c.what;
    }
    EXPECT_EQ(hero_skin::Name(4), "set 4");
    EXPECT_EQ(hero_skin::Shown(data, 12), 1) << "no record";
}

TEST_F(HeroProgressTest, WearingRefusesAHeroWithoutAnOwnedSkin) {
    data.ListSkinRavude.push_back(SkinRavude::Create(0, 1, 0, 0));
    data.ListSkinRavude.push_back(SkinRavude::Create(1, 0, 3, 0));
    // Hero 2 has no skin row and hero 3 has one that is locked, so the two refusals differ. The
    // locked one must also leave the worn mark at 0.
    EXPECT_EQ(hero_skin::SetWorn(data, Info(2), true), hero_skin::Wear::NoSkin);
    EXPECT_EQ(hero_skin::SetWorn(data, Info(3), true), hero_skin::Wear::Locked);
    EXPECT_EQ(Info(3).skin, 0);
    EXPECT_EQ(hero_skin::SetWorn(data, Info(0), true), hero_skin::Wear::Done);
    EXPECT_EQ(Info(0).skin, 1);
    EXPECT_EQ(hero_skin::SetWorn(data, Info(0), false), hero_skin::Wear::Done);
    EXPECT_EQ(Info(0).skin, 0);
    // HasSkin takes only the hero's number. It says yes for hero 9, for whom this test adds no
    // row, so a yes alone doesn't mean the skin is owned.
    EXPECT_TRUE(hero_skin::HasSkin(9));
    EXPECT_FALSE(hero_skin::HasSkin(2));
}

}  // namespace
