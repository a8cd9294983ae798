// The talent tree's rules: which talents open, the upgrade's checks in their order, the support talent 11
// skill points given and taken back per hero, the reset's price and points, and the description strings.
#include <gtest/gtest.h>

#include "meta/HeroFixture.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/talent/TalentRules.h"

namespace {

using talent_tree::Refusal;

// The fixture works on the objects that GameManager::Get() and DataController::Get() hand out, not
// on copies. That matters because hero_level::ResetPoints takes only a hero id and has to find the
// same state the case wrote through gm. What one table row writes is still there for the next, so
// the loops that change more than one array call Fresh() before each row.
class TalentRulesTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Fresh();
    }
    // The start of every case: nothing learnt, heroes 0 to 3 owned at level 1 with nothing spent.
    void Fresh() {
        // Only heroes 0 to 3 are set here; the levels of the others stay as HeroFixture::SetUp
        // left them. Six zeros are the hero's six skill levels.
        for (int id = 0; id < 4; ++id) {
            gm.levelHero[static_cast<size_t>(id)] = 1;
            Info(id).pointLevel = 0;
            Info(id).lvlSk.assign(6, 0);
        }
        // The three sizes are the groups' sizes, 14 + 12 + 13 = 39, the node count the tree test
        // expects.
        gm.levelTalentAtk.assign(14, 0);
        gm.levelTalentDef.assign(12, 0);
        gm.levelTalentSupport.assign(13, 0);
        gm.talentSkillPoints.assign(18, 0);
        // Team level and points are ample, so neither stops an upgrade unless a case lowers them.
        // Gems start at 0, so a case that wants a paid reset must set them itself.
        gm.levelTeam = 40;
        gm.totalPointTeam = 30;
        gm.totalGem = 0;
    }
    GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
};

TEST_F(TalentRulesTest, TreeHoldsEveryTalentOnceWithPrerequisitesOfItsGroup) {
    ASSERT_EQ(talent_tree::Nodes().size(), 39u);
    for (int kind = 0; kind < talent_tree::kKinds; ++kind)
        for (int id = 0; id < talent_tree::kCount[static_cast<size_t>(kind)]; ++id) {
            const talent_tree::Node* n = talent_tree::Find(kind, id);
            ASSERT_NE(n, nullptr) << kind << "/" << id;
            // A prerequisite has a smaller id than its talent, so following prerequisites always
            // ends and the tree can hold no cycle. For id 0 this also forces both conditions to be
            // negative, which is how a missing prerequisite shows.
            EXPECT_LT(n->condition1, id);
            EXPECT_LT(n->condition2, id);
        }
    // Each of these is one past an end: attack ids stop at 13 and groups at 2. Find answers null
    // there, so callers have to check before they dereference.
    EXPECT_EQ(talent_tree::Find(0, 14), nullptr);
    EXPECT_EQ(talent_tree::Find(3, 0), nullptr);
}

// The button's rule: roots open at once, a talent opens once either prerequisite is learnt, never at 3.
TEST_F(TalentRulesTest, OpensByEitherPrerequisiteAndNeverAtTheCap) {
    struct Case {
        const char* what;
        std::vector<int> attack;
        int id;
        bool opens;
    };
    // The attack list is a prefix of the levels by id, and the ids it leaves out stay at 0. So {1,
    // 0} means talent 0 learnt and talent 1 not: enough for id 2, which accepts either, but not
    // for id 3, which hangs on talent 1 alone.
    const std::vector<Case> cases = {
        {"root 0 with nothing learnt", {}, 0, true},
        {"root 1 with nothing learnt", {}, 1, true},
        {"id 2 with nothing learnt", {}, 2, false},
        {"id 2 after its first prerequisite", {1, 0}, 2, true},
        {"id 2 after its second prerequisite", {0, 1}, 2, true},
        {"id 3 with only the other side learnt", {1, 0}, 3, false},
        {"id 3 after its prerequisite", {0, 1}, 3, true},
        {"a root at level 3", {3}, 0, false},
    };
    for (const Case& c : cases) {
        // Clears the previous row's levels, since a row overwrites only as many entries as it
        // lists.
        gm.levelTalentAtk.assign(14, 0);
        for (size_t i = 0; i < c.attack.size(); ++i) gm.levelTalentAtk[i] = c.attack[i];
        EXPECT_EQ(talent_tree::Opens(gm, *talent_tree::Find(0, c.id)), c.opens) << c.what;
    }
}

// The handler repeats every check the button stood for, in order, and a refusal changes nothing.
TEST_F(TalentRulesTest, UpgradeRefusesInOrderAndChangesNothing) {
    struct Case {
        const char* what;
        int kind, id, level, teamLevel, points;
        Refusal refusal;
    };
    // The row at level 3 also fixes an order: a root at the cap does not open either, as the test
    // above shows, yet the answer must be AtMax and not Closed.
    const std::vector<Case> cases = {
        {"no such talent", 0, 14, 0, 40, 5, Refusal::NoTalent},
        {"no such group", 5, 0, 0, 40, 5, Refusal::NoTalent},
        {"at level 3", 0, 0, 3, 40, 5, Refusal::AtMax},
        {"a closed talent", 0, 4, 0, 40, 5, Refusal::Closed},
        {"team level below the row's", 1, 0, 0, 0, 5, Refusal::TeamLevel},
        {"no talent point", 2, 1, 0, 40, 0, Refusal::NoPoint},
    };
    for (const Case& c : cases) {
        Fresh();
        // The id check keeps the row with id 14 from writing past the 14 attack levels. Rows of
        // other groups need no write, as their level is the 0 that Fresh() set.
        if (c.kind == 0 && c.id < 14) gm.levelTalentAtk[static_cast<size_t>(c.id)] = c.level;
        gm.levelTeam = c.teamLevel;
        gm.totalPointTeam = c.points;
        const std::vector<int> before = gm.levelTalentAtk;
        EXPECT_EQ(talent_tree::Upgrade(gm, data, c.kind, c.id), c.refusal) << c.what;
        EXPECT_EQ(gm.totalPointTeam, c.points) << c.what;
        EXPECT_EQ(gm.levelTalentAtk, before) << c.what;
    }
    EXPECT_EQ(talent_tree::NoticeKey(Refusal::TeamLevel), "UIText/txt_dialog_noti_levelplayerEnough");
    EXPECT_EQ(talent_tree::NoticeKey(Refusal::NoPoint), "UIText/txt_dialog_noti_notEnoughPoint");
}

TEST_F(TalentRulesTest, UpgradePaysOnePointAndTheBattleCopiesFollow) {
    // Team level 5 sits exactly on the limit of row 1, so the second upgrade proves that meeting
    // the limit is enough, while row 2 with its 10 is still refused. The two successes take the
    // points from 30 to 28.
    gm.levelTeam = 5;
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 1, 0), Refusal::None);
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 1, 2), Refusal::None) << "row 1 needs team level 5";
    EXPECT_EQ(gm.totalPointTeam, 28);
    EXPECT_EQ(gm.levelTalentDef[0], 1);
    EXPECT_EQ(gm.levelTalentDef[2], 1);
    EXPECT_EQ(gm.levelTalentDefFake, gm.levelTalentDef);
    EXPECT_EQ(talent_tree::Upgrade(gm, data, 1, 4), Refusal::TeamLevel) << "row 2 needs team level 10";
}

// Support talent 11 gives 2, 1 and 2 points to the heroes owned at each step; a later hero gets none.
TEST_F(TalentRulesTest, SkillPointTalentGivesEachOwnedHeroItsShareAndRecordsIt) {
    gm.levelTalentSupport[9] = 1;  // opens 11
    // Level 0 means not owned. Hero 2 misses the first step and gets 1 + 2 = 3, heroes 0 and 1 get
    // 2 + 1 + 2 = 5, and hero 3 gets nothing. The steps are the differences of the running totals
    // 2/3/5 that the value strings show for this talent.
    gm.levelHero[2] = 0;
    gm.levelHero[3] = 0;
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 2, 11), Refusal::None);
    gm.levelHero[2] = 1;  // joins after the first step
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 2, 11), Refusal::None);
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 2, 11), Refusal::None);
    EXPECT_EQ(Info(0).pointLevel, 5);
    EXPECT_EQ(Info(1).pointLevel, 5);
    EXPECT_EQ(Info(2).pointLevel, 3);
    EXPECT_EQ(Info(3).pointLevel, 0);
    EXPECT_EQ(gm.talentSkillPoints[0], 5);
    EXPECT_EQ(gm.talentSkillPoints[2], 3);
    EXPECT_EQ(gm.talentSkillPoints[3], 0);
    EXPECT_EQ(talent_tree::Upgrade(gm, data, 2, 11), Refusal::AtMax);
    // The hero's own skill reset gives back its level's points and the talent's share it received.
    EXPECT_EQ(hero_level::ResetPoints(2), 1 + 3);
    // Hero 3 is not owned and has no recorded share, so both parts of the sum are 0.
    EXPECT_EQ(hero_level::ResetPoints(3), 0);
}

// The take-back: unspent points first, then skill levels bought with the talent's points, never those
// the hero's own levels paid for; a hero that never received any loses nothing.
TEST_F(TalentRulesTest, ResetTakesBackOnlyWhatEachHeroReceived) {
    struct Case {
        const char* what;
        int level, given, unspent;
        std::vector<int> skills;
        int unspentAfter;
        std::vector<int> skillsAfter;
    };
    // In "partly spent", 2 of the 5 given points are unspent and go first; the other 3 come off
    // the skills, one from each, so {3, 2, 1} becomes {2, 1, 0}. The 3 levels left equal the
    // hero's level, which is the floor. With {4, 3} at level 2, five levels go and {1, 1} stays.
    // At level 4 with {4} the floor is already reached, so the remaining debt is dropped.
    const std::vector<Case> cases = {
        {"all unspent", 1, 5, 6, {0, 0, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0}},
        {"partly spent", 3, 5, 2, {3, 2, 1, 0, 0, 0}, 0, {2, 1, 0, 0, 0, 0}},
        {"own levels' skills kept", 4, 5, 0, {4, 0, 0, 0, 0, 0}, 0, {4, 0, 0, 0, 0, 0}},
        {"skills beyond own levels", 2, 5, 0, {4, 3, 0, 0, 0, 0}, 0, {1, 1, 0, 0, 0, 0}},
        {"never received any", 2, 0, 4, {1, 1, 0, 0, 0, 0}, 4, {1, 1, 0, 0, 0, 0}},
        {"short of everything (always ends)", 1, 5, 0, {0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Fresh();
        gm.levelHero[0] = c.level;
        gm.talentSkillPoints[0] = c.given;
        Info(0).pointLevel = c.unspent;
        Info(0).lvlSk = c.skills;
        // The talent stands at 3 in every row, even where nothing was given. The hero that never
        // received any keeps its 4 points, so the take-back must go by talentSkillPoints and not
        // by the talent's level.
        gm.levelTalentSupport[11] = 3;
        gm.totalGem = 600;
        ASSERT_EQ(talent_tree::Reset(gm, data), 0) << c.what;
        EXPECT_EQ(Info(0).pointLevel, c.unspentAfter) << c.what;
        EXPECT_EQ(Info(0).lvlSk, c.skillsAfter) << c.what;
        // The record has to be cleared with the take-back, or a later reset would charge the hero
        // for the same points again.
        EXPECT_EQ(gm.talentSkillPoints[0], 0) << c.what;
    }
}

TEST_F(TalentRulesTest, ResetCostsSixHundredGemsAndGivesBackATeamLevelOfPoints) {
    struct Case {
        int gems, teamLevel;
        int notice, gemsAfter, points, spendEvent;
    };
    // Points after a reset are the team level less one, and they replace the old amount: level 25
    // turns 30 into 24, and level 1 leaves 0. With 599 gems the call returns notice 13 and the 30
    // points stay.
    const std::vector<Case> cases = {
        {599, 10, 13, 599, 30, 0},
        {600, 1, 0, 0, 0, 600},
        {1000, 25, 0, 400, 24, 600},
    };
    for (const Case& c : cases) {
        Fresh();
        // Fresh() does not touch this counter; without the zero the third row would start from the
        // 600 that the second one left.
        gm.progressSpendGemEvent = 0;
        gm.totalGem = c.gems;
        gm.levelTeam = c.teamLevel;
        gm.levelTalentAtk[0] = 2;
        gm.levelTalentDef[3] = 1;
        // Fills the battle copies with the levels just set, so that the refused row can find 2 and
        // 1 in them and the paid rows can show them going back to 0.
        talent_tree::CopyToBattle(gm);
        EXPECT_EQ(talent_tree::Reset(gm, data), c.notice) << c.gems;
        EXPECT_EQ(gm.totalGem, c.gemsAfter) << c.gems;
        EXPECT_EQ(gm.totalPointTeam, c.points) << c.gems;
        EXPECT_EQ(gm.progressSpendGemEvent, c.spendEvent) << c.gems;
        const bool reset = c.notice == 0;
        EXPECT_EQ(gm.levelTalentAtk[0], reset ? 0 : 2) << c.gems;
        EXPECT_EQ(gm.levelTalentAtkFake[0], reset ? 0 : 2) << c.gems;
        EXPECT_EQ(gm.levelTalentDefFake[3], reset ? 0 : 1) << c.gems;
    }
}

TEST_F(TalentRulesTest, StoredLevelsOutsideTheirRangeAreReadSafely) {
    // Reading clamps to 0..3, so 7 counts as 3 and -2 as 0, and an id past the end of the array
    // counts as not learnt.
    gm.levelTalentAtk = {7, -2};  // a short, damaged array
    EXPECT_EQ(talent_tree::Level(gm, 0, 0), 3);
    EXPECT_EQ(talent_tree::Level(gm, 0, 1), 0);
    EXPECT_EQ(talent_tree::Level(gm, 0, 9), 0);
    // One entry is too short for talent 1, so Upgrade must grow the array to the group's full 14
    // before it writes the new level.
    gm.levelTalentAtk = {0};
    ASSERT_EQ(talent_tree::Upgrade(gm, data, 0, 1), Refusal::None);
    EXPECT_EQ(gm.levelTalentAtk.size(), 14u);
    EXPECT_EQ(gm.levelTalentAtk[1], 1);
}

TEST_F(TalentRulesTest, ValueStringsGreyAllButTheCurrentLevel) {
    struct Case {
        int table, kind, id, level;
        std::string text;
    };
    // Level n leaves the nth value plain, and level 0 greys all three. Table 0 holds a talent's
    // first number and table 1 its second; the last row asks for level 4 and gets an empty text.
    const std::vector<Case> cases = {
        {0, 0, 2, 0, "<color=#939393>1.3</color>/<color=#939393>2.1</color>/<color=#939393>3.8</color>"},
        {0, 0, 2, 1, "1.3/<color=#939393>2.1</color>/<color=#939393>3.8</color>"},
        {0, 1, 8, 2, "<color=#939393>2.7</color>/5.9/<color=#939393>10.3</color>"},
        {1, 1, 10, 3, "<color=#939393>90</color>/<color=#939393>60</color>/30"},
        {0, 2, 11, 3, "<color=#939393>2</color>/<color=#939393>3</color>/5"},
        {0, 0, 0, 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(talent_tree::ValueString(c.table, c.kind, c.id, c.level), c.text)
            << c.table << " " << c.kind << "/" << c.id << " at " << c.level;
    EXPECT_FLOAT_EQ(talent_tree::Value(1, 0, 5, 2), 50);
    EXPECT_FLOAT_EQ(talent_tree::Value(1, 2, 10, 1), 20);
    // Levels count from 1 here, so level 3 reads the last of the three values. Id 14 is past the
    // attack group and gives 0.
    EXPECT_FLOAT_EQ(talent_tree::Value(0, 0, 13, 3), 25);
    EXPECT_FLOAT_EQ(talent_tree::Value(0, 0, 14, 1), 0);
    // A talent with a second number fills both arguments, even at level 0.
    EXPECT_EQ(talent_tree::Description("{0} and {1}", 2, 10, 0),
              "<color=#939393>20</color>/<color=#939393>30</color>/<color=#939393>50</color> and "
              "<color=#939393>20</color>/<color=#939393>20</color>/<color=#939393>20</color>");
    // The text keys count from 1 while ids count from 0, so id 13 asks for name 14 and id 0 for
    // description 1.
    EXPECT_EQ(talent_tree::NameKey(0, 13), "Talent/atk_name_14");
    EXPECT_EQ(talent_tree::DescriptionKey(2, 0), "Talent/sup_des_1");
}

}  // namespace
