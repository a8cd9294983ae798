// The power rating, the non-battle sums against the battle calculator, and the team picker's taps,
// compaction, third-slot unlock and energy texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "flow/setup/SetDataRavudeGamePlay.h"
#include "game/data/ItemController.h"
#include "meta/HeroFixture.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"

namespace {

TEST(SetPowerHeroTest, RatingOfGivenSums) {
    struct Case {
        HeroTotals sums;
        int power;
    };
    auto sums = [](int atk, float hp, float crit, float critDamage, float atkSpeed, float dodge) {
        HeroTotals t;
        t.sumAtk = atk;
        t.sumHp = hp;
        t.sumCrit = crit;
        t.critDamage = critDamage;
        t.sumAtkSpeed = atkSpeed;
        t.sumDodge = dodge;
        return t;
    };
    const Case cases[] = {
        {sums(0, 0, 0, 0, 0, 0), 0},
        {sums(101, 201.9f, 0, 0, 0, 0), 352},    // 201 / 2 + 505 / 2
        {sums(0, 0, 15.5f, 1.9f, 0, 0), 7 + 2},  // 15 / 2 and 1 x 2
        {sums(0, 0, 0, 0, 0.99f, 1), 0},         // attack speed below 1 and dodge 1 add nothing
        {sums(0, 0, 0, 0, 0, -3.7f), -1},        // -3 / 2 toward zero
        {sums(3, 5, 0, 0, 0, 0), 7 + 2},
    };
    for (const Case& c : cases) EXPECT_EQ(SetPowerHero::PowerOf(c.sums), c.power);
    EXPECT_EQ(SetPowerHero::CalculatePower(10, 100, 150, 30, 20, 40, 50, 2, 10),
              25 + 50 + 150 + 15 + 40 + 40 + 25 + 2 + 5);
}

class StatsAndTeamTest : public HeroFixture {};

// The screen's sums are the battle calculator's numbers before caps, and computing them leaves the
// shared stat row as it was.
TEST_F(StatsAndTeamTest, SumsMatchTheBattleAndLeaveRowsAlone) {
    GameManager::Get().levelHero[0] = 5;
    Info(0).quality = 0;
    auto row = DataController::Get().GetStatHeroByID(0);
    row->atkSpeed = 7.5f;  // as a battle would leave it
    const HeroStat before = *row;

    SetDataRavude screen;
    ASSERT_TRUE(screen.SetDataInfo(0));
    const HeroTotals s = screen.Sums();
    EXPECT_EQ(s.sumAtk, 45 + 4 * 4) << "level 5 with 4 attack a level at quality 0";
    EXPECT_FLOAT_EQ(s.sumHp, 700 + 4 * 70);
    EXPECT_FLOAT_EQ(s.sumArmor, 12 + 4 * 1);
    EXPECT_FLOAT_EQ(s.sumSpeed, 165);
    EXPECT_FLOAT_EQ(s.sumCrit, 60);
    EXPECT_FLOAT_EQ(s.sumDodge, 40);
    EXPECT_FLOAT_EQ(s.sumAntiMagic, 50);
    EXPECT_FLOAT_EQ(s.sumTimeCd, 2 + 4 * 0.5f);
    EXPECT_FLOAT_EQ(s.critDamage, 0) << "no crit bonus outside battle";
    EXPECT_FLOAT_EQ(s.sumAtkSpeed, 0) << "no attack speed percent: the row's value adds nothing";
    EXPECT_EQ(row->attack, before.attack);
    EXPECT_FLOAT_EQ(row->hp, before.hp);
    EXPECT_FLOAT_EQ(row->atkSpeed, 7.5f);

    TestWorld& w = world;
    auto* battle = w.Create("Battle")->AddComponent<SetDataRavudeGamePlay>();
    ASSERT_TRUE(battle->SetDataInfo(0));
    EXPECT_EQ(row->attack, s.sumAtk);
    EXPECT_FLOAT_EQ(row->hp, s.sumHp);
    EXPECT_FLOAT_EQ(row->armor, s.sumArmor);
    EXPECT_FLOAT_EQ(battle->critDamage, s.critDamage + 150);

    // Repeated refreshes give the same numbers.
    ASSERT_TRUE(screen.SetDataInfo(0));
    EXPECT_EQ(screen.Sums().sumAtk, s.sumAtk);
    EXPECT_FLOAT_EQ(screen.Sums().sumHp, s.sumHp);
    EXPECT_FALSE(screen.SetDataInfo(9));
    EXPECT_EQ(screen.Sums().sumAtk, 0);
}

// A worn item of hero 0; the rest of its record is empty.
std::shared_ptr<ItemController> Wear(int type, std::function<void(ItemController&)> set) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = static_cast<int>(DataController::Get().ItemBags.size()) + 100;
    item->type = type;
    item->isUse = 0;
    item->levelID = -1;
    set(*item);
    DataController::Get().ItemBags.push_back(item);
    return item;
}

// Outside battle the support talent 12 raises item crit by 15 percent at every level (the battle: 5), on
// the item sum before the row's own 60 is added.
TEST_F(StatsAndTeamTest, SupportTalentTwelveRaisesItemCritMoreOutsideBattle) {
    struct Case {
        float itemCrit;
        int talent12;
        float screenCrit, battleCrit;
    };
    const Case cases[] = {
        {20, 1, 60 + 23, 60 + 21},  // 20 becomes 23 here and 21 in battle
        {20, 3, 60 + 23, 60 + 21},  // the crit rise does not grow with the level
        {40, 2, 60 + 46, 60 + 42},
        {20, 0, 60 + 20, 60 + 20},  // no talent, no boost
        {0, 1, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "crit " << c.itemCrit << ", talent " << c.talent12);
        DataController::Get().ItemBags.clear();
        Wear(0, [&](ItemController& it) { it.Crit = c.itemCrit; });
        GameManager::Get().levelTalentSupportFake[12] = c.talent12;
        SetDataRavude screen;
        ASSERT_TRUE(screen.SetDataInfo(0));
        EXPECT_FLOAT_EQ(screen.Sums().sumCrit, c.screenCrit);
        auto* battle = world.Create("Battle")->AddComponent<SetDataRavudeGamePlay>();
        ASSERT_TRUE(battle->SetDataInfo(0));
        EXPECT_FLOAT_EQ(battle->crit, c.battleCrit);
    }
}

// The other rules in which the sums outside battle differ from the battle's.
TEST_F(StatsAndTeamTest, OffBattleRulesOfTheirOwn) {
    SetDataRavude screen;
    auto* battle = world.Create("Battle")->AddComponent<SetDataRavudeGamePlay>();
    ASSERT_TRUE(screen.SetDataInfo(0));
    const HeroTotals bare = screen.Sums();

    // Nothing worn: crit damage 0 here, 150 percent in battle.
    ASSERT_TRUE(battle->SetDataInfo(0));
    EXPECT_FLOAT_EQ(bare.critDamage, 0);
    EXPECT_FLOAT_EQ(battle->critDamage, 150);

    // Levels 0 and 1 both grow by nothing.
    GameManager::Get().levelHero[0] = 0;
    ASSERT_TRUE(screen.SetDataInfo(0));
    EXPECT_EQ(screen.Sums().sumAtk, bare.sumAtk);
    EXPECT_FLOAT_EQ(screen.Sums().sumHp, bare.sumHp);
    GameManager::Get().levelHero[0] = 1;

    // Experience, gold and cooldown affixes of an artifact change no sum; its crit damage counts.
    Wear(2, [](ItemController& it) {
        it.levelItem = 10;
        it.idArtifact = {16, 17, 18, 5, 12, 0};
        it.attributeArtifact = {40, 40, 40, 30, 9, 0};
    });
    ASSERT_TRUE(screen.SetDataInfo(0));
    EXPECT_EQ(screen.Sums().sumAtk, bare.sumAtk);
    EXPECT_FLOAT_EQ(screen.Sums().sumTimeCd, bare.sumTimeCd);
    EXPECT_FLOAT_EQ(screen.Sums().critDamage, 30);
    EXPECT_EQ(screen.percentExp, 0);
    EXPECT_EQ(screen.percentCDSkill, 40);

    // The cooldown talent adds to timeCd here without the cooldown percent of an item's special; the
    // battle adds both.
    DataController::Get().ItemBags.clear();
    Wear(0, [](ItemController& it) {
        it.colour = 2;
        it.idSpecial = 11;
        it.percentSpecial = 10;
    });
    GameManager::Get().levelTalentSupportFake[9] = 1;
    ASSERT_TRUE(screen.SetDataInfo(0));
    EXPECT_FLOAT_EQ(screen.Sums().sumTimeCd, 2 + 4);
    ASSERT_TRUE(battle->SetDataInfo(0));
    EXPECT_FLOAT_EQ(DataController::Get().GetStatHeroByID(0)->timecd, 2 + 4 + 10);
}

// The attack speed sum reads the shared row's atkSpeed, which the first battle computation rewrites: with
// an attack speed percent the figure changes after that battle.
TEST_F(StatsAndTeamTest, AttackSpeedFollowsTheRowTheLastBattleLeft) {
    auto row = DataController::Get().GetStatHeroByID(0);
    row->atkSpeed = row->tableAtkSpeed = 2;
    Wear(0, [](ItemController& it) {
        it.colour = 2;
        it.idSpecial = 15;
        it.percentSpecial = 10;
    });
    SetDataRavude screen;
    ASSERT_TRUE(screen.SetDataInfo(0));
    const float before = screen.Sums().sumAtkSpeed;
    EXPECT_FLOAT_EQ(before, 2 * 10 / 100.0f);

    auto* battle = world.Create("Battle")->AddComponent<SetDataRavudeGamePlay>();
    ASSERT_TRUE(battle->SetDataInfo(0));
    ASSERT_NE(row->atkSpeed, 2.0f);
    ASSERT_TRUE(screen.SetDataInfo(0));
    EXPECT_FLOAT_EQ(screen.Sums().sumAtkSpeed, row->atkSpeed * 10 / 100);
    EXPECT_NE(screen.Sums().sumAtkSpeed, before);
}

// A bot hero given whole: every listed item counts (an artifact as a plain item, no awakening bonus), no
// support talent 12 boost, and the crit, anti-magic and dodge percents of the talents go on the item sums
// only, not on the row's base values.
TEST_F(StatsAndTeamTest, BotHeroSums) {
    auto item = [](int type, float crit, float hp) {
        auto it = std::make_shared<ItemController>();
        it->ItemID = 700 + type;
        it->type = type;
        it->levelID = -1;
        it->Crit = crit;
        it->HP = hp;
        return it;
    };
    struct Case {
        const char* label;
        std::vector<std::shared_ptr<ItemController>> items;
        std::function<void(TalentArena&, HeroInfo&)> set;
        int level;
        int sumAtk;
        float sumHp, sumCrit, sumDodge;
    };
    const Case cases[] = {
        {"bare, level 1", {}, [](TalentArena&, HeroInfo&) {}, 1, 45, 700, 60, 40},
        {"level 5 grows by 4 levels",
         {},
         [](TalentArena&, HeroInfo&) {},
         5,
         45 + 4 * 4,
         700 + 4 * 70,
         60,
         40},
        // Attack talent 6 at level 1 (+7 percent crit): 20 -> 21 on the item, the row's 60 stays 60.
        {"crit percent on the item sum only",
         {item(0, 20, 0)},
         [](TalentArena& t, HeroInfo&) { t.talentAttack[6] = 1; },
         1,
         45,
         700,
         60 + 21,
         40},
        // Defence talent 6 at level 3 (+11 percent dodge) with no item dodge changes nothing.
        {"dodge percent leaves the row's dodge",
         {},
         [](TalentArena& t, HeroInfo&) { t.talentDefense[6] = 3; },
         1,
         45,
         700,
         60,
         40},
        {"no support talent 12 boost",
         {item(0, 20, 0)},
         [](TalentArena& t, HeroInfo&) { t.talentSupport[12] = 3; },
         1,
         45,
         700,
         60 + 20,
         40},
        {"an artifact counts as a plain item",
         {item(2, 0, 50)},
         [](TalentArena&, HeroInfo&) {},
         1,
         45,
         750,
         60,
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TalentArena talents;
        HeroInfo info = Info(0);
        c.set(talents, info);
        SetDataRavude bot;
        ASSERT_TRUE(bot.SetDataInfoBot(0, c.level, talents, info, c.items));
        EXPECT_EQ(bot.Sums().sumAtk, c.sumAtk);
        EXPECT_FLOAT_EQ(bot.Sums().sumHp, c.sumHp);
        EXPECT_FLOAT_EQ(bot.Sums().sumCrit, c.sumCrit);
        EXPECT_FLOAT_EQ(bot.Sums().sumDodge, c.sumDodge);
    }
    // An awakened item gives no awakening bonus here; a listed artifact's affixes add nothing.
    auto awakened = item(0, 0, 0);
    awakened->levelAwaken = 5;
    auto artifact = item(2, 0, 0);
    artifact->levelItem = 10;
    artifact->idArtifact = {1, 1, 1, 1, 1, 0};
    artifact->attributeArtifact = {9, 9, 9, 9, 9, 0};
    SetDataRavude bot;
    ASSERT_TRUE(bot.SetDataInfoBot(0, 1, TalentArena{}, Info(0), {awakened, artifact}));
    EXPECT_EQ(bot.Sums().sumAtk, 45);
    EXPECT_FLOAT_EQ(bot.percentAtk, 0);
    EXPECT_FALSE(bot.SetDataInfoBot(11, 1, TalentArena{}, Info(0), {})) << "no stat row for id 11";
}

TEST_F(StatsAndTeamTest, TeamPowerSkipsEmptySlotsAndIsStored) {
    SetDataRavude calc;
    const int p0 = calc.HeroPower(0), p2 = calc.HeroPower(2);
    EXPECT_GT(p0, 0);
    GameManager::Get().ravudeBattle = {0, 2, -1, -1};
    EXPECT_EQ(pick_hero::SetPowerTeam(calc), p0 + p2);
    EXPECT_EQ(GameManager::Get().powerTeam, p0 + p2);
    EXPECT_EQ(calc.HeroPower(11), 0) << "a hero without records";
}

TEST(PickHeroTest, TapsAndCompaction) {
    using pick_hero::Tap;
    struct Case {
        std::vector<int> team;
        int maxSlots, tap;
        std::vector<int> after;
        Tap result;
    };
    const Case cases[] = {
        {{0, -1, -1, -1}, 2, 1, {0, 1, -1, -1}, Tap::Added},
        {{0, 1, -1, -1}, 2, 2, {0, 2, -1, -1}, Tap::Replaced},  // two slots: slot 1 overwritten
        {{4, 7, 9, -1}, 3, 5, {4, 7, 5, -1}, Tap::Replaced},    // three slots: slot 2 overwritten
        {{4, 7, 9, -1}, 3, 4, {7, 9, -1, -1}, Tap::Removed},    // the next hero leads
        {{0, 1, -1, -1}, 3, 1, {0, -1, -1, -1}, Tap::Removed},
        {{-1, -1, -1, -1}, 2, 5, {5, -1, -1, -1}, Tap::Added},
        {{0, -1, -1, -1}, 3, 3, {0, 3, -1, -1}, Tap::Added},
        {{0, 1, -1, -1}, 2, -1, {0, 1, -1, -1}, Tap::Refused},
        {{0, -1, -1, -1}, 3, 17, {0, 17, -1, -1}, Tap::Added},    // the last hero of the roster
        {{0, -1, -1, -1}, 3, 18, {0, -1, -1, -1}, Tap::Refused},  // ids are 0 to 17
        {{0, 1, 2, -1}, 3, 1000, {0, 1, 2, -1}, Tap::Refused},
    };
    for (const Case& c : cases) {
        std::vector<int> team = c.team;
        EXPECT_EQ(pick_hero::OnclickHero(team, c.tap, c.maxSlots), c.result);
        EXPECT_EQ(team, c.after);
    }
    std::vector<int> gaps = {-1, 6, -1, 8};
    pick_hero::CheckLeader(gaps);
    EXPECT_EQ(gaps, (std::vector<int>{6, -1, -1, 8})) << "entry 3 is never touched";
}

TEST(PickHeroTest, ThirdSlotUnlocksOnceAtStage24) {
    TestWorld world;  // a fresh game context
    struct Case {
        int stage, before, after;
        bool open;
    };
    for (const Case& c :
         {Case{23, 2, 2, false}, Case{24, 2, 3, true}, Case{0, 3, 3, true}, Case{40, 3, 3, true}}) {
        GameManager::Get().key_stageEasy = c.stage;
        GameManager::Get().maxHeroBattle = c.before;
        EXPECT_EQ(pick_hero::UnlockThirdSlot(), c.open);
        EXPECT_EQ(GameManager::Get().maxHeroBattle, c.after);
    }
}

TEST_F(StatsAndTeamTest, EnergyTextsClampToTheMaximum) {
    struct Case {
        int level;
        float stored;
        const char* text;
        float energyAfter, fill;
    };
    const Case cases[] = {
        {1, 12, "10/10", 10, 1},
        {5, 6, "6/12", 6, 0.5f},     // 10 + 0.5 x 4
        {0, 11.5f, "10/10", 10, 1},  // not owned: the level-1 value, a full bar
        {0, 4.7f, "4/10", 4.7f, 1},
    };
    for (const Case& c : cases) {
        GameManager::Get().levelHero[1] = c.level;
        Info(1).energy = c.stored;
        auto view = pick_hero::TextEnergyHero(1);
        EXPECT_EQ(view.text, c.text);
        EXPECT_FLOAT_EQ(Info(1).energy, c.energyAfter);
        EXPECT_FLOAT_EQ(view.fill, c.fill);
    }
    EXPECT_STREQ(pick_hero::SkinName(0, 3), "set 4");
    EXPECT_STREQ(pick_hero::SkinName(4, 0), "set 3");
    EXPECT_STREQ(pick_hero::SkinName(1, 0), "set 2");
}

}  // namespace
