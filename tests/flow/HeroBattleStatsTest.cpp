// The battle hero stat calculator on small hand-made records: base row, growth, level bands and caps,
// talents, potions, the first-battle boost, hero 1's passive and the Hard/Hell penalties; then the item,
// set, artifact and awakening bonuses.
#include <gtest/gtest.h>

#include "flow/setup/CampaignChallenges.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace {

// One hero (id 0 or 1) with a plain stat row, growth by quality and one awakening row per step.
class HeroStatsTest : public testing::Test {
protected:
    void SetUp() override {
        // Any test that wants plain numbers needs this: at Tutorial 0 the first-battle boost would
        // add 1500 hp, 200 attack and attack speed to the results.
        GameManager::Get().Tutorial = 10;
        for (int id = 0; id < 2; ++id) {
            // attack 45, hp 700, armor 12, speed 165, crit 60, dodge 40, anti-magic 50, cd 2 + 0.5 a level
            DataController::Get().ListHeroStat.push_back(
                HeroStat::Create(id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 700, 12, 0, 165, 0, 60, 40, 2, 50, 30,
                                 0, 4, 75, 1.5f, 0, 0, 0, 0, 0.5f, 0, 0.4f));
            // One growth column per quality, paid for each level above the first: attack 4 to 8
            // and hp 70 to 110. A hero of quality 1 at level 11 thus gains 5 x 10 attack and 80 x
            // 10 hp.
            DataController::Get().ListHeroAttribute.push_back(
                HeroAttribute::Create(id, 4, 5, 6, 7, 8, 70, 80, 90, 100, 110, 1, 2, 3, 4, 5));
            DataController::Get().ListHeroInfo.push_back(
                HeroInfo::Create(id, 0, 30, 0, 0, 0, {1, 1, 1, 2, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0},
                                 {0, 0, 0}, {0, 0, 0}, 0));
            // Eleven rows a quality: row 0 is empty and each later one gives 1 attack and 10 hp,
            // so the bonus in a result tells directly how many rows were counted.
            for (int q = 0; q < 5; ++q)
                for (int lq = 0; lq <= 10; ++lq)
                    DataController::Get().ListHeroQualityAttribute.push_back(HeroQualityAttribute::Create(
                        id, q, lq, lq == 0 ? 0 : 1, 0, lq == 0 ? 0 : 10, 0, 0, 0, 0));
        }
        GameManager::Get().levelHero.assign(18, 1);
        calc = world.Create("Calculator")->AddComponent<SetDataRavudeGamePlay>();
    }
    // The result of the latest SetDataInfo. It dereferences the calculator's row, so a calculation
    // must have succeeded first. Call it again after each new calculation instead of keeping the
    // reference.
    const HeroStat& Row() const { return *calc->_StatHr; }

    TestWorld world;
    SetDataRavudeGamePlay* calc = nullptr;
};

TEST_F(HeroStatsTest, LevelOneHeroIsItsBaseRow) {
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(Row().hp, 700);
    EXPECT_EQ(Row().attack, 45);
    EXPECT_FLOAT_EQ(Row().armor, 12);
    EXPECT_FLOAT_EQ(calc->critDamage, 150);         // the crit multiplier in percent
    EXPECT_FLOAT_EQ(Row().crit, 60.0f * 30 / 100);  // rating 60 at band 0
    EXPECT_FLOAT_EQ(Row().dodge, 40.0f * 30 / 100);
    EXPECT_FLOAT_EQ(Row().antiMagic, 20);  // 50 x 40 / 100
    EXPECT_FLOAT_EQ(Row().timecd, 2);
    // 165 / 110 = 1.5, well under the limit of 3.5, so this checks the plain conversion from
    // rating to speed.
    EXPECT_FLOAT_EQ(calc->speedTrust, 165.0f / 110);
    EXPECT_FLOAT_EQ(Row().atkSpeed, 1);
    EXPECT_EQ(calc->idChangeSkin, 1);
    // SetUp makes records for ids 0 and 1 only.
    EXPECT_FALSE(calc->SetDataInfo(7)) << "a hero without records computes nothing";
}

// Growth by level and quality, the level band of the caps, and the awakening rows counted.
TEST_F(HeroStatsTest, GrowthLevelBandsAndAwakening) {
    struct Case {
        int level, quality, levelQuality;
        float hp, dodge, crit;
        int attack, skin;
    };
    // The third case traced: level 11 has 10 levels of growth, so hp is 700 + 800. Quality 1
    // counts five rows of the finished quality 0, not all ten, plus its own two steps: 50 + 20
    // more hp, 1570 in all. Attack is 45 + 50 + 5 + 2 = 102. The ratings shrink instead, because a
    // higher level band divides them by more: dodge 40 x 30 / 400 = 3.
    const Case cases[] = {
        // quality 0 step 0: growth column 1, the empty first row only
        {1, 0, 0, 700, 12, 18, 45, 1},
        {10, 0, 3, 700 + 70 * 9 + 30, 12, 18, 45 + 4 * 9 + 3, 1},
        {11, 1, 2, 700 + 80 * 10 + 5 * 10 + 20, 40.0f * 30 / 400, 60.0f * 30 / 400, 45 + 5 * 10 + 5 + 2, 2},
        {60, 2, 0, 700 + 90 * 59 + 10 * 10, 40.0f * 30 / 3500, 60.0f * 30 / 4000, 45 + 6 * 59 + 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameManager::Get().levelHero[0] = c.level;
        // The shared record is changed in place, so the calculator reads the new quality and step
        // on its next run. Each run starts again from the base row, which is why the cases do not
        // add up on one another.
        auto info = DataController::Get().GetHeroByID(0);
        info->quality = c.quality;
        info->levelQuality = c.levelQuality;
        ASSERT_TRUE(calc->SetDataInfo(0));
        EXPECT_FLOAT_EQ(Row().hp, c.hp);
        EXPECT_EQ(Row().attack, c.attack);
        EXPECT_FLOAT_EQ(Row().dodge, c.dodge);
        EXPECT_FLOAT_EQ(Row().crit, c.crit);
        EXPECT_EQ(calc->idChangeSkin, c.skin);
        // Ten levels share a band: level 10 is still in band 0, level 11 opens band 1 and level 60
        // gives 59 / 10 = 5.
        EXPECT_EQ(calc->indexCap, (c.level - 1) / 10);
    }
}

TEST_F(HeroStatsTest, RatingsStopAtTheirCapsAndSpeedAtThreeAndAHalf) {
    // At band 0 the raw results would be crit 500 x 30 / 100 = 150, dodge 30.3, anti-magic 399.6
    // and speed 900 / 110 = 8.18. Dodge is set one point over its limit of 100 to test the edge,
    // the others far beyond theirs.
    auto stat = DataController::Get().GetStatHeroByID(0);
    stat->curCrit = 500;
    stat->curDodge = 101;
    stat->curAntiMagic = 999;
    stat->curSpeed = 900;
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(Row().crit, 30);
    EXPECT_FLOAT_EQ(Row().dodge, 30);
    EXPECT_FLOAT_EQ(Row().antiMagic, 40);
    EXPECT_FLOAT_EQ(calc->speedTrust, 3.5f);
}

TEST_F(HeroStatsTest, TalentsFirstBattleBoostAndHeroOnesPassive) {
    GameManager::Get().levelTalentAtkFake[1] = 3;      // attack +21
    GameManager::Get().levelTalentAtkFake[12] = 2;     // crit damage +15
    GameManager::Get().levelTalentDefFake[0] = 1;      // hp +50
    GameManager::Get().levelTalentDefFake[7] = 3;      // received -7.1 ...
    GameManager::Get().levelTalentAtkFake[7] = 1;      // ... +5, and attack +5 %
    GameManager::Get().levelTalentSupportFake[9] = 2;  // cooldown +10
    ASSERT_TRUE(calc->SetDataInfo(0));
    // Flat attack comes before the percentage: 45 + 21 = 66, times 1.05 is 69.3, cut to 69.
    EXPECT_EQ(Row().attack, static_cast<int>((45 + 21) * 1.05f));
    EXPECT_FLOAT_EQ(Row().hp, 750);
    EXPECT_FLOAT_EQ(calc->critDamage, 165);
    EXPECT_FLOAT_EQ(calc->percentReceive, 100 - (7.1f - 5));
    EXPECT_FLOAT_EQ(Row().timecd, 12);

    GameManager::Get().Tutorial = 0;
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(Row().hp, 750 + 1500);
    // The boost's 200 attack is added after the percentage and the cut, giving 269; inside the
    // percentage it would give 279.
    EXPECT_EQ(Row().attack, static_cast<int>((45 + 21) * 1.05f) + 200);
    EXPECT_FLOAT_EQ(Row().atkSpeed, 120.0f / 1000 + 1);

    // Hero 1, skill level 2 in slot 3: +38.8 attack-speed rating and a move-speed bonus of 10.2.
    GameManager::Get().Tutorial = 10;
    // Tutorial had to go back to 10 first, or the boost's 120 would be added to the passive's 38.8
    // in the attack speed. The skill list from SetUp has its only 2 at index 3, the slot this
    // passive reads.
    ASSERT_TRUE(calc->SetDataInfo(1));
    EXPECT_FLOAT_EQ(Row().atkSpeed, (2 * 8.4f + 22) / 1000 + 1);
    EXPECT_FLOAT_EQ(Row().speed, 2 * 2.6f + 5);
    EXPECT_FLOAT_EQ(calc->speed, 0) << "the passive is not part of the move-speed bonus";
}

// The battle that applies the boosts pays for them, in the campaign and in every side mode alike: the
// first hero takes the marked potions held (one of each paid), every mark is cleared, the battle's other
// heroes keep the boosts, and a marked kind with none left gives no boost.
TEST_F(HeroStatsTest, PotionsArePaidByTheBattleThatAppliesThem) {
    CampaignChallenges none;
    for (const bool campaign : {true, false}) {
        SCOPED_TRACE(campaign ? "campaign" : "side mode");
        // A new calculator stands for a new battle. The boosts stay with the calculator that paid
        // for them, so reusing one would carry them into the next round of the loop.
        auto* battle = world.Create("Battle")->AddComponent<SetDataRavudeGamePlay>();
        if (campaign) battle->SetCampaign(&none);
        GameManager::Get().numberPotionSupport = {1, 2, 0, 0, 0};
        GameManager::Get().idPotionSupport = {1, 1, 1, -1, -1};  // armour marked with none held
        ASSERT_TRUE(battle->SetDataInfo(0));
        EXPECT_EQ(GameManager::Get().idPotionSupport, (std::vector<int>{-1, -1, -1, -1, -1}));
        EXPECT_EQ(GameManager::Get().numberPotionSupport, (std::vector<int>{0, 1, 0, 0, 0}));
        // 45 x 1.1 = 49.5, cut to 49; hp gains a fifth, 700 to 840.
        EXPECT_EQ(battle->_StatHr->attack, static_cast<int>(45 * 1.1f));
        EXPECT_FLOAT_EQ(battle->_StatHr->hp, 840);
        EXPECT_FLOAT_EQ(battle->_StatHr->armor, 12) << "no armour potion was held";
        // The marks are already cleared here, so hero 1's boost can only come from what this
        // calculator kept, and the stock must not drop a second time.
        ASSERT_TRUE(battle->SetDataInfo(1));
        EXPECT_FLOAT_EQ(battle->_StatHr->hp, 840) << "the second hero keeps the potions of the battle";
        EXPECT_EQ(GameManager::Get().numberPotionSupport, (std::vector<int>{0, 1, 0, 0, 0}))
            << "one potion of a kind a battle";
    }
    // A battle with no marks takes nothing.
    auto* next = world.Create("Next")->AddComponent<SetDataRavudeGamePlay>();
    // One hp potion is still in stock, yet hp stays at 700: holding a potion does nothing without
    // a mark.
    ASSERT_TRUE(next->SetDataInfo(0));
    EXPECT_FLOAT_EQ(next->_StatHr->hp, 700);
    EXPECT_EQ(GameManager::Get().numberPotionSupport, (std::vector<int>{0, 1, 0, 0, 0}));
}

TEST_F(HeroStatsTest, HardAndHellPenalties) {
    CampaignChallenges c;
    // The penalties work in two ways. Hp, attack and armour lose a share of their value: 700 less
    // 10 % is 630, and 45 loses 22 because the integer division cuts 22.5. Crit and dodge lose
    // points: 18 - 50 stops at 0 and 12 - 5 leaves 7.
    c.isChallengeHp = true, c.percentDesHp = 10;
    c.isChallengeAtk = true, c.percentDesAtk = 50;
    c.isChallengeArmor = true, c.percentDesArmor = 25;
    c.isChallengeCrit = true, c.percentDesCrit = 50;  // never below 0
    c.isChallengeDodge = true, c.percentDesDodge = 5;
    c.isChallengeCDSkill = true;  // no floor
    c.isChallengeSkillPassive = true;
    calc->SetCampaign(&c);
    // Hero 1 rather than 0, since the check that the passive is off needs the hero that has one.
    ASSERT_TRUE(calc->SetDataInfo(1));
    EXPECT_FLOAT_EQ(Row().hp, 630);
    EXPECT_EQ(Row().attack, 45 - 45 * 50 / 100);
    EXPECT_FLOAT_EQ(Row().armor, 9);
    EXPECT_FLOAT_EQ(Row().crit, 0);
    EXPECT_FLOAT_EQ(Row().dodge, 12 - 5);
    // 2 - 20: the result may go negative, unlike crit.
    EXPECT_FLOAT_EQ(Row().timecd, -18);
    EXPECT_FLOAT_EQ(Row().atkSpeed, 1) << "the passive challenge turns hero 1's passive off";
}

// ---- item, set, artifact and awakening bonuses

std::shared_ptr<ItemController> Worn(int itemId, int type, int levelID, int hero) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = itemId;
    item->type = type;
    item->levelID = levelID;
    // Holds the id of the hero wearing the item, so a calculation for hero 0 must pass over pieces
    // made with hero 1.
    item->isUse = hero;
    return item;
}

TEST_F(HeroStatsTest, SetBonusesByWornPieces) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pieces;  // (type, level id)
        float critRate, atkSpeed, atk, armor;
    };
    // Pieces form a set by equal level id, and bonuses unlock at two, four and six pieces: five of
    // level 4 give the first two bonuses and the fifth piece adds nothing. Different sets count
    // side by side, and bonuses of one kind add up, as in 1 + 3 armour.
    const Case cases[] = {
        {"five of level 4: two and four pieces", {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}, 5, 5, 0, 0},
        {"weapon does not count", {{0, 4}, {3, 4}}, 0, 0, 0, 0},
        {"two each of three sets", {{3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}}, 3, 0, 0, 1 + 3},
        {"six of level 6", {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}}, 7, 7, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the pieces of the previous case would still be worn and counted.
        DataController::Get().ItemBags.clear();
        int id = 1;
        for (auto [type, level] : c.pieces)
            DataController::Get().ItemBags.push_back(Worn(id++, type, level, 0));
        ASSERT_TRUE(calc->SetDataInfo(0));
        EXPECT_FLOAT_EQ(calc->percentCritRate, c.critRate);
        EXPECT_FLOAT_EQ(calc->percentAtkSpeed, c.atkSpeed);
        EXPECT_FLOAT_EQ(calc->percentAtk, c.atk);
        EXPECT_FLOAT_EQ(calc->percentArmor, c.armor);
    }
}

TEST_F(HeroStatsTest, FullSetRecordsItsLevelInMissionSixtyTwo) {
    DataController::Get().ListMissionSystem.push_back(MissionMain::Create(62, 0, 0, 3, 0));
    // Types 3 to 8 are the six pieces of a full set, all of one level.
    auto wear = [](int level) {
        DataController::Get().ItemBags.clear();
        for (int type = 3; type <= 8; ++type)
            DataController::Get().ItemBags.push_back(Worn(type, type, level, 0));
    };
    wear(10);
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(DataController::Get().GetMissionMainByID(62)->progress, 3);
    wear(0);
    ASSERT_TRUE(calc->SetDataInfo(0));
    // The progress follows the set worn at the latest calculation, so it falls from 3 to 1 here
    // instead of keeping the best.
    EXPECT_FLOAT_EQ(DataController::Get().GetMissionMainByID(62)->progress, 1);
    // Without mission 62 a full set is simply not recorded.
    DataController::Get().ListMissionSystem.clear();
    EXPECT_TRUE(calc->SetDataInfo(0));
}

TEST_F(HeroStatsTest, ArtifactAddsOnlyItsUnlockedAffixes) {
    auto art = Worn(1, 2, 0, 0);
    art->levelItem = 4;
    art->ATK = 500;  // an artifact's main stats do not count
    // At item level 4 only the first two affixes count: kind 1 gives 30 attack and kind 6 gives
    // 100 hp. The last one is kind 1 again with 1000, so an affix let through too early would show
    // at once in the attack.
    art->idArtifact = {1, 6, 4, 15, 1};
    art->attributeArtifact = {30, 100, 50, 10, 1000};
    DataController::Get().ItemBags.push_back(art);
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_EQ(calc->idArtifact, 0);
    EXPECT_EQ(calc->levelArtifiact, 3);
    EXPECT_EQ(Row().attack, 45 + 30);
    EXPECT_FLOAT_EQ(Row().hp, 800);
    EXPECT_FLOAT_EQ(Row().crit, 18) << "the third affix unlocks at level 5";

    // Kind 15 (elite damage) changes nothing.
    SetDataRavudeGamePlay& c = *calc;
    const float before = c.percentReduceBossDmg + c.percentReduceMeleeDmg + c.atk + c.hp;
    // Called directly on the totals the last SetDataInfo left, so the sum before and after can be
    // compared without recalculating the hero.
    c.CalculateArtifact(15, 40);
    EXPECT_FLOAT_EQ(c.percentReduceBossDmg + c.percentReduceMeleeDmg + c.atk + c.hp, before);
}

TEST_F(HeroStatsTest, ItemBoostOfTalentTwelveAndTheItemChallenge) {
    auto weapon = Worn(1, 0, 0, 0);
    weapon->ATK = 101;
    weapon->Crit = 20;
    DataController::Get().ItemBags.push_back(weapon);
    GameManager::Get().levelTalentSupportFake[12] = 3;
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(calc->atk, 121) << "101 + 20.2, cut";
    // calc->atk holds the items' part alone and the hero's 45 joins only in the row, while
    // calc->crit below already includes the hero's rating of 60.
    EXPECT_EQ(Row().attack, 121 + 45);
    EXPECT_FLOAT_EQ(calc->crit, 21 + 60) << "crit items gain 5 % at every talent level";

    CampaignChallenges c;
    c.isChallengeItem = true;
    c.percentDesItem = 50;
    calc->SetCampaign(&c);
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(calc->atk, 60) << "121 halved and cut";
}

TEST_F(HeroStatsTest, AwakenedItemsSpecialAffixesAndTheRedItem) {
    auto body = Worn(1, 7, 0, 0);
    body->levelAwaken = 9;  // +5.2 % hp
    auto ring = Worn(2, 4, 0, 0);
    ring->colour = 2;
    ring->idSpecial = 0;  // "Damage": +12 % attack
    ring->percentSpecial = 12;
    auto red = Worn(3, 1, 5, 0);
    red->levelAwaken = 30;  // a red item gains nothing from awakening
    // The last item belongs to hero 1. The exact 5.2 and 12 below also show that the red item's 30
    // awakening levels added nothing to hp or attack.
    DataController::Get().ItemBags = {body, ring, red, Worn(4, 3, 0, 1)};
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(calc->percentHp, 5.2f);
    EXPECT_FLOAT_EQ(calc->percentAtk, 12);
    // The red item is reported by its level id, 5, not by its item id, 3.
    EXPECT_EQ(calc->idRedItem, 5);
    EXPECT_EQ(SetDataRavudeGamePlay::GetListItemByID(1, {}), nullptr);
    // Compares shared pointers, so the lookup has to return the very item in the bag and not an
    // equal copy.
    EXPECT_EQ(SetDataRavudeGamePlay::GetListItemByID(2, DataController::Get().ItemBags), ring);
}

}  // namespace
