// The heroes' skill-level upgraders on the game's own hero templates: every row finds its target at the
// lowest and the highest level, the rows write the values of their tables, the battle set-up locks what
// the hero has not learnt, and a second set-up of the pooled hero leaves the values of the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/effects/AttributeStatus.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/buffs/Buff.h"
#include "battle/skills/catalogue/EnhanceSummon.h"
#include "battle/skills/passives/SeekBlood.h"
#include "battle/skills/strikes/ShadowSlash.h"
#include "battle/skills/triggers/AutoSwap.h"
#include "battle/skills/upgraders/HeroUpgraders.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "battle/tasks/AreaDamageTask.h"
#include "battle/tasks/RangeShotTask.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/MinionAttributePercentage.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "support/TestWorld.h"

namespace {

using namespace Framework::Skills;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

// World for one hero. The constructor sets up a trigger box of 11 by 4.2, a target finder on the
// same object and a pool manager, so all three stand before Spawn takes a hero out of a pool. The
// pooling tests keep one instance for both battles, as the pool has to outlive the first.
struct HeroWorld {
    HeroWorld() {
        engine::GameObject* field = world.Create("Battlefield");
        field->AddComponent<engine::BoxCollider2D>()->SetSize({11, 4.2f});
        field->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        field->AddComponent<Framework::Character::GlobalTargetFinder>()->SetActorMask((1 << 8) | (1 << 9));
        world.Create("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
    }
    // Returns null when the template is missing, which the tests catch with an assertion. The pool
    // is warmed with one instance, so the next call after a despawn hands out the same hero; the
    // pooling tests assert this before they reuse components looked up earlier.
    Actor* Spawn(const std::string& name) {
        engine::GameObject* t = world.Template("units/heroes/" + name);
        if (!t) return nullptr;
        PoolFactory::WarmPool(t, 1);
        return PoolFactory::Spawn<Actor>(t, engine::Vector3{-2, 0, 0}, engine::Quaternion::Identity());
    }
    template <class U>
    U* Upgrader(Actor* hero) {
        return hero ? hero->gameObject()->GetComponent<U>() : nullptr;
    }
    TestWorld world;  // the game's own content
};

// The level's share of a dealer's damage: modifier 0 of its damage attribute.
float DamageModifier(Framework::Damage::DamageDealer* dealer) {
    // The value is an offset from 1, not the factor itself: a table factor of 0.6048 reads here as
    // 0.6048 - 1 = -0.3952, and a factor of 1 reads as 0. The expected values are written with the
    // same - 1.
    return dealer->Source().DamageAttribute().GetModifier(0)->Value();
}

// The log is the witness: a line logged while the levels are applied counts as a failure, so a row
// that reports a missing target fails the test with its own message. Levels count from 0, with 0
// and 9 as the two ends.
TEST(HeroUpgraders, EveryRowOfEveryKitFindsItsTargetsAtTheLowestAndTheHighestLevel) {
    for (const char* name :
         {"Hero_Voruziri", "Hero_Millia", "Hero_Galah", "Hero_Katerine", "Hero_Kazel", "Hero_Piwi"}) {
        HeroWorld w;
        Actor* hero = w.Spawn(name);
        ASSERT_NE(hero, nullptr) << name;
        auto* upgrader = hero->gameObject()->GetInterface<BaseLevelUpgrader>();
        ASSERT_NE(upgrader, nullptr) << name;
        for (int id = 0; id <= 6; ++id)
            EXPECT_NE(hero->SkillEngine()->GetSkillById(id), nullptr) << name << " has no skill " << id;
        // Lines logged while the hero was spawned are dropped here, so the failures below come
        // from the two level changes.
        engine::Log::ClearRecent();
        for (int level : {0, 9}) ApplyFixedSkillLevel(*hero, level);
        for (const auto& line : engine::Log::Recent()) ADD_FAILURE() << name << ": " << line;
        for (int id = 0; id < 6; ++id) EXPECT_EQ(upgrader->LevelOf(id), 9) << name;
    }
}

TEST(HeroUpgraders, TheKnightsRowsWriteItsTables) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Voruziri");
    auto* up = w.Upgrader<HeroSwordUpgrade>(hero);
    ASSERT_NE(up, nullptr);
    ApplyFixedSkillLevel(*hero, 7);
    EXPECT_FLOAT_EQ(up->_mightySlash.Get()->Period(), 20.5f);  // not 19.5
    for (const auto& d : up->_swordWindDamage) EXPECT_NEAR(DamageModifier(d.Get()), 0.6048f - 1, 1e-5);
    auto* shield =
        up->_dreamShield[0].Get()->Statuses()[0].Get()->GetInterface<Framework::Status::DreamShield>();
    EXPECT_FLOAT_EQ(shield->ArmorBuff().Value(), 0.19f);
    EXPECT_FLOAT_EQ(
        up->_soulVorrin.Get()->StatusPrefab()->GetInterface<Framework::Status::BaseStatus>()->Duration(),
        0.95f);

    // A damage entry of 250 deals two and a half times the base damage; 100 leaves it as it is.
    for (auto [entry, modifier] : {std::pair{250.0f, 1.5f}, std::pair{100.0f, 0.0f}}) {
        // The table is swapped for a single entry, which leaves index 0 as its one valid level;
        // hence SetLevel(2, 0). The conversion is entry / 100 - 1, so 250 gives 1.5 and 100 gives
        // 0. The second pass also shows that the modifier is overwritten, not added to: it goes
        // from 1.5 back to 0.
        up->ShockWaveDamages = {entry};
        up->SetLevel(2, 0);
        EXPECT_NEAR(DamageModifier(up->_shockwaveDamage[0].Get()), modifier, 1e-6) << entry;
    }
}

TEST(HeroUpgraders, TheTankersRageLastsElevenSecondsAtEveryLevel) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Galah");
    auto* up = w.Upgrader<HeroHeavyUpgrade>(hero);
    ASSERT_NE(up, nullptr);
    auto* rage =
        up->_tankerRage[0].Get()->Statuses()[0].Get()->GetInterface<Framework::Status::CompositeStatus>();
    ASSERT_NE(rage, nullptr);
    // Looked up once, before the levels change. The loop then reads the new values through the
    // same pointers, so SetLevel has to edit these status objects in place; putting new ones in
    // their stead would leave the test reading old data.
    auto* attack = rage->SubStatuses()[2].Get()->GetInterface<Framework::Status::TankerRage>();
    struct Case {
        int level;
        float attackAdd;
    };
    // The attack share grows by 0.005 a level from 0.01: level 4 gives 0.01 + 4 * 0.005 = 0.03 and
    // level 9 gives 0.01 + 9 * 0.005 = 0.055. The duration has no such step.
    for (const Case& c : {Case{0, 0.01f}, Case{4, 0.03f}, Case{9, 0.055f}}) {
        up->SetLevel(2, c.level);
        EXPECT_FLOAT_EQ(rage->Duration(), 11) << c.level;
        EXPECT_FLOAT_EQ(attack->PercentAttackAdd(), c.attackAdd) << c.level;
    }
    up->SetLevel(1, 9);
    for (const auto& task : up->_tauntArmor) {
        auto* armor = task.Get()->Statuses()[0].Get()->GetInterface<Framework::Status::AttributeStatus>();
        EXPECT_FLOAT_EQ(armor->Duration(), 6);
        EXPECT_FLOAT_EQ(armor->Value(), 0.165f);
    }
}

TEST(HeroUpgraders, TheWitchsGolemsAndMidnightGrowByAStepPerLevel) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Kazel");
    auto* up = w.Upgrader<HeroWitchUpgrader>(hero);
    ASSERT_NE(up, nullptr);
    ApplyFixedSkillLevel(*hero, 2);
    const auto& melee = up->_meleeGolem.Get()->Modifiers();
    const auto& range = up->_rangeGolem.Get()->Modifiers();
    // Both arrays are compared by position, so their order has to follow the order of the
    // modifiers on the golem skills.
    const float meleeWant[] = {0.166f, 1.026f, 0.224f}, rangeWant[] = {0.294f, 0.82f, 0.12f};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(melee[k].Percentage, meleeWant[k], 1e-5) << k;
        EXPECT_NEAR(range[k].Percentage, rangeWant[k], 1e-5) << k;
    }
    EXPECT_NEAR(up->_enhanceSummon.Get()->BuffData()[0].Value(), 0.4f, 1e-6);
    EXPECT_NEAR(up->_enhanceSummon.Get()->BuffData()[1].Value(), 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(up->_flameStrikeDuration.Get()->Period(), 10);  // entry 2 is 10, not 11
}

TEST(HeroUpgraders, TheArchersBurnsFollowTheAttackAtTheMomentOfTheCall) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Millia");
    auto* up = w.Upgrader<HeroBowUpgrade>(hero);
    ASSERT_NE(up, nullptr);
    // The attack must be set before SetLevel, because the row multiplies the share by the attack
    // it finds at that moment and stores the product.
    hero->Attribute()->SetBaseValue("attack", 200);
    up->SetLevel(0, 7);
    auto* composite =
        up->_statusDamage.Get()->StatusPrefab()->GetInterface<Framework::Status::CompositeStatus>();
    auto* burn = composite->SubStatuses()[1].Get()->GetInterface<Framework::Status::DamageOvertime>();
    EXPECT_FLOAT_EQ(composite->Duration(), 5.05f);
    EXPECT_NEAR(burn->Damage(), 200 * HeroBowUpgrade::kShackleBurnShare, 1e-3);
    auto* area =
        up->_shackle.Get()->BulletTemplate()->GetComponentInChildren<Framework::Tasks::AreaDamageTask>(true);
    EXPECT_EQ(area->TargetNumber(), 6);
    hero->Attribute()->SetBaseValue("attack", 400);
    // Doubling the attack changes nothing by itself: the burn holds a plain number, not a link to
    // the attribute.
    EXPECT_NEAR(burn->Damage(), 200 * HeroBowUpgrade::kShackleBurnShare, 1e-3);
    // Same skill and same level as before, yet the burn has to move from 200 to 400 times the
    // share. SetLevel may therefore not return early when the level is unchanged.
    up->SetLevel(0, 7);
    EXPECT_NEAR(burn->Damage(), 400 * HeroBowUpgrade::kShackleBurnShare, 1e-3);
}

// The values of one hero after a set-up with stored levels, in a form two set-ups can be compared by.
std::vector<float> AssassinValues(HeroAssassinUpgrader* up) {
    // The two results are compared with ==, without a tolerance, so even a small drift from
    // applying a modifier twice would show. The target count is cast to float to fit the same
    // vector.
    return {DamageModifier(up->_finishMoveDamage.Get()),
            up->_ghosts[0].Get()->GetStatus(0)->Duration(),
            up->_ghosts[1].Get()->GetStatus(0)->Duration(),
            DamageModifier(up->_shadowSlashDamage.Get()),
            static_cast<float>(up->_shadowSlash.Get()->TargetNumber()),
            up->_seekBlood.Get()->DamageBuff().Value()};
}

TEST(HeroUpgraders, BattleSetUpLocksUnlearntSkillsAndASecondBattleStartsFromTheValuesOfTheFirst) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Katerine");
    auto* up = w.Upgrader<HeroAssassinUpgrader>(hero);
    ASSERT_NE(up, nullptr);
    const std::vector<int> stored{8, 0, 10, 1, 5};  // skill 1 unlearnt, skill 5 not stored at all
    // Stored levels count from 1, with 0 for unlearnt, while the upgrader counts from 0: 8 becomes
    // 7, 10 becomes 9, and 0 becomes kNoLevel. An id past the end of the list is treated like a 0,
    // so a short list needs no padding.
    ApplyStoredSkillLevels(*hero, stored);
    EXPECT_EQ(up->LevelOf(0), 7);
    EXPECT_EQ(up->LevelOf(2), 9);
    EXPECT_EQ(up->LevelOf(1), BaseLevelUpgrader::kNoLevel);
    EXPECT_EQ(up->LevelOf(5), BaseLevelUpgrader::kNoLevel);
    EXPECT_TRUE(hero->SkillEngine()->GetSkillById(1)->IsLocked());
    EXPECT_TRUE(hero->SkillEngine()->GetSkillById(5)->IsLocked());
    EXPECT_FALSE(hero->SkillEngine()->GetSkillById(0)->IsLocked());
    EXPECT_NEAR(DamageModifier(up->_finishMoveDamage.Get()), 2.5574f - 1, 1e-5);
    EXPECT_EQ(up->_shadowSlash.Get()->TargetNumber(), 6);
    const std::vector<float> first = AssassinValues(up);
    w.world.Frames(3);

    // The battle ends, the hero goes back to its pool and comes out again for the next one.
    PoolFactory::Despawn(hero->gameObject());
    w.world.Frame();
    Actor* again = w.Spawn("Hero_Katerine");
    // The upgrader pointer was taken from the first spawn and stays usable because this is the
    // same object. With another instance, the comparison below would read a hero that was not set
    // up again.
    ASSERT_EQ(again, hero);
    ApplyStoredSkillLevels(*again, stored);
    ApplyStoredSkillLevels(*again, stored);  // a level gained mid-battle runs the set-up once more
    EXPECT_EQ(AssassinValues(up), first);
}

TEST(HeroUpgraders, APooledHerosPassivesTakeHoldAgainInItsNextBattle) {
    HeroWorld w;
    Actor* hero = w.Spawn("Hero_Voruziri");
    auto* up = w.Upgrader<HeroSwordUpgrade>(hero);
    ASSERT_NE(up, nullptr);
    auto* basic = hero->gameObject()
                      ->transform()
                      ->Find("Basic/Strike")
                      ->gameObject()
                      ->GetComponent<Framework::Damage::DamageDealer>();
    ASSERT_NE(basic, nullptr);
    // Compares pointers: the strike must carry the very effect object the upgrader refers to, not
    // an equal copy.
    auto holdsStun = [&] {
        for (const auto& e : basic->DamageEffects())
            if (e.Get() == up->_soulVorrin.Get()) return true;
        return false;
    };
    w.world.Frames(2);
    EXPECT_TRUE(holdsStun());
    PoolFactory::Despawn(hero->gameObject());
    w.world.Frame();
    ASSERT_EQ(w.Spawn("Hero_Voruziri"), hero);
    w.world.Frames(2);
    EXPECT_TRUE(holdsStun());
}

}  // namespace
