// The attribute, on-hit and skill statuses on real heroes: numbers that follow health, buffs counted
// in hits, reflection, bundles, cooldown and skill-damage modifiers that come off where they went on.
#include <gtest/gtest.h>

#include "LabField.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/effects/status/CompositeStatus.h"
#include "battle/effects/status/Silence.h"
#include "battle/effects/status/SkillStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace effectstest {
namespace {

using Framework::Character::BattleEvents;
using Framework::Damage::DamageSource;
using Framework::Damage::DamageType;
using Framework::Skills::BaseSkill;

float Attack(const Actor* a) {
    return a->Attribute()->GetAttributeValue(AttributeKey::DAMAGE);
}

TEST(AttributeStatuses, TankerRageGrowsByWholeStepsOfLostHealth) {
    struct Case {
        float health;  // of 1000
        float bonus;   // 0.05 a step of 10 %
    };
    const Case cases[] = {{1000, 0}, {950, 0}, {900, 0.05f}, {890, 0.05f}, {500, 0.25f}, {50, 0.45f}};
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    auto* rage = dynamic_cast<Framework::Status::TankerRage*>(f.Give(unit, "status/Status_TankerRage"));
    ASSERT_NE(rage, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        unit->Health()->SetCurrentHealth(c.health);
        f.world.Frame();
        EXPECT_NEAR(rage->CurrentBonus(), c.bonus, 1e-5f);
        EXPECT_NEAR(Attack(unit), 100 * (1 + c.bonus), 1e-3f);
    }
    unit->StatusEngine()->ClearStatus(rage, true);
    EXPECT_FLOAT_EQ(Attack(unit), 100);
}

TEST(AttributeStatuses, AnAttackCountBuffCountsOnlyBasicAttacksAndEndsOnTheLast) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* foe = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    f.world.Frame();
    auto* buff = dynamic_cast<Framework::Status::HitCountStatus*>(f.Give(unit, "status/Status_ThreeHitBuff"));
    ASSERT_NE(buff, nullptr);
    DamageSource s;
    BattleEvents::BeforeDamage(unit, foe, &s, 0);   // a skill hit
    BattleEvents::BeforeDamage(foe, unit, &s, -1);  // a hit taken
    EXPECT_EQ(buff->HitCounter(), 0);
    for (int i = 0; i < 3; ++i) BattleEvents::BeforeDamage(unit, foe, &s, -1);
    EXPECT_FALSE(unit->StatusEngine()->HasStatus<Framework::Status::TemporaryBuffAttackCount>());
    f.Seconds(20);  // it lasts by hits, not by time
    ASSERT_NE(f.Give(unit, "status/Status_ThreeHitBuff"), nullptr);
    f.Seconds(20);
    EXPECT_TRUE(unit->StatusEngine()->HasStatus<Framework::Status::TemporaryBuffAttackCount>());
}

TEST(AttributeStatuses, ReflectionReturnsAShareOfItsTypeOnceAndNeverChains) {
    LabField f;
    Actor* carrier = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* attacker = f.Spawn("units/heroes/Lancer", {1, -0.5f, 0});
    f.world.Frame();
    ASSERT_NE(f.Give(carrier, "status/Status_Reflect"), nullptr);
    ASSERT_NE(f.Give(attacker, "status/Status_Reflect"), nullptr);
    DamageSource magic;
    magic.SetType(DamageType::MAGIC);
    magic.SetValue(100);
    BattleEvents::BeforeDamage(attacker, carrier, &magic, -1);
    EXPECT_FLOAT_EQ(LabField::Hp(attacker), 1000);  // only physical hits are reflected
    DamageSource physical;
    physical.SetType(DamageType::PHYSICAL);
    physical.SetValue(100);
    BattleEvents::BeforeDamage(attacker, carrier, &physical, -1);
    const float taken = 1000 - LabField::Hp(attacker);
    EXPECT_GT(taken, 0);
    EXPECT_LE(taken, 30 * 1.5f);                   // 30 % of 100, at most a critical of it
    EXPECT_FLOAT_EQ(LabField::Hp(carrier), 1000);  // the reflected hit came back to nobody
}

TEST(AttributeStatuses, ABundleKeepsWhatWasRefusedEmptyAndClearsItsWholeSourceAtItsEnd) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    f.world.Frame();
    unit->StatusEngine()->SetImmune<Framework::Status::Disarm>(true);
    BaseStatus* poison = f.Give(unit, "status/Status_Poison", giver);
    auto* bundle =
        dynamic_cast<Framework::Status::CompositeStatus*>(f.Give(unit, "status/Status_Break", giver));
    ASSERT_TRUE(poison && bundle);
    ASSERT_EQ(bundle->RuntimeStatuses().size(), 2u);
    EXPECT_NE(bundle->RuntimeStatuses()[0].Get(), nullptr);
    EXPECT_EQ(bundle->RuntimeStatuses()[1].Get(), nullptr);
    EXPECT_FLOAT_EQ(bundle->RuntimeStatuses()[0]->Duration(), bundle->Duration());
    // The shared sub-template keeps its own duration.
    EXPECT_FLOAT_EQ(f.world.Template("status/Status_Silence")->GetInterface<BaseStatus>()->Duration(), 3);
    unit->StatusEngine()->ClearStatus(bundle, true);
    EXPECT_TRUE(UnitLocks::Read(*unit).statuses.empty());  // the poison of the same source went too
}

// A battle closed while a bundle runs: the bundle ends its parts as the scene goes, after the pool
// service may already be gone; the parts go with the scene and nothing is reported as an error.
TEST(AttributeStatuses, ABundleRunningWhenTheSceneGoesEndsItsPartsQuietly) {
    engine::Log::ClearRecent();
    {
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
        f.world.Frame();
        ASSERT_NE(f.Give(unit, "status/Status_Break", giver), nullptr);
        f.world.Frame();
        // The pool service goes first, as it may when the whole scene is destroyed.
        f.world.engine().Destroy(f.world.engine().Find("Pools"));
        f.world.Frame();
    }
    for (const std::string& line : engine::Log::Recent())
        EXPECT_EQ(line.find("no pool service"), std::string::npos) << line;
}

TEST(AttributeStatuses, TheSpiritBarrageCutsDamageAndHealsAShareOfItCapped) {
    struct Case {
        float taken;   // damage taken while it ran
        float healed;  // 20 % of it, at most 20 % of the maximum health
    };
    for (Case c : {Case{0, 0}, Case{300, 60}, Case{2000, 200}}) {
        SCOPED_TRACE(c.taken);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        f.world.Frame();
        BaseStatus* barrage = f.Give(unit, "status/Status_SpiritBarrage");
        ASSERT_NE(barrage, nullptr);
        EXPECT_FLOAT_EQ(unit->Attribute()->GetAttributeValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER), 0.6f);
        unit->Health()->SetCurrentHealth(900);
        if (c.taken > 0) BattleEvents::DamageToHealth(nullptr, unit, c.taken, nullptr);
        const float before = LabField::Hp(unit);
        unit->StatusEngine()->ClearStatus(barrage, true);
        EXPECT_FLOAT_EQ(LabField::Hp(unit) - before, std::min(c.healed, 1000 - before));
        EXPECT_FLOAT_EQ(unit->Attribute()->GetAttributeValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER), 1);
    }
}

TEST(SkillStatuses, CooldownAndSkillDamageModifiersComeOffWhereTheyWentOn) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    BaseSkill* bash = unit->SkillEngine()->GetSkillById(0);
    ASSERT_NE(bash, nullptr);
    auto* dealer = bash->gameObject()->GetComponentInChildren<Framework::Damage::DamageDealer>(true);
    ASSERT_NE(dealer, nullptr);
    const float damage = dealer->Source().Value();

    BaseStatus* cd = f.Give(unit, "status/Status_CooldownBuff");
    ASSERT_NE(cd, nullptr);
    EXPECT_FLOAT_EQ(bash->Cooldown(), 6 * 0.7f);
    unit->StatusEngine()->ClearStatus(cd, true);
    EXPECT_FLOAT_EQ(bash->Cooldown(), 6);

    Actor* other = f.Spawn("units/heroes/Knight", {1, -0.5f, 0});
    f.world.Frame();
    BaseStatus* a = f.Give(unit, "status/Status_SkillDamageBuff", unit);
    BaseStatus* b = f.Give(unit, "status/Status_SkillDamageBuff", other);  // another source: a second copy
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), damage * 1.5f);  // two copies count twice
    unit->StatusEngine()->ClearStatus(a, true);
    unit->StatusEngine()->ClearStatus(b, true);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), damage);  // and both come off at their ends
}

TEST(SkillStatuses, TheResetChanceFreesButtonSkillsOnly) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    auto* reset = dynamic_cast<Framework::Status::ResetCooldownChance*>(
        f.Give(unit, "status/Status_ResetCooldownChance"));
    ASSERT_NE(reset, nullptr);
    reset->SetChance(1);
    BaseSkill* basic = unit->SkillEngine()->GetSkillById(-1);
    BaseSkill* bash = unit->SkillEngine()->GetSkillById(0);
    BattleEvents::CastSkill(unit, basic);
    BattleEvents::CastSkill(unit, bash);
    EXPECT_FALSE(basic->CastNoCooldown());
    EXPECT_TRUE(bash->CastNoCooldown());
}

}  // namespace
}  // namespace effectstest
