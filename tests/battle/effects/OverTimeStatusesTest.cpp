// The over-time and triggered statuses on real heroes: ticks on battle time at their period, heals
// through the health part, the link that breaks with distance, and the endings that still act when
// the status is cleared.
#include <gtest/gtest.h>

#include <string>

#include "LabField.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/status/DamageOvertime.h"
#include "battle/effects/status/HealingStatuses.h"
#include "engine/Transform.h"

namespace effectstest {
namespace {

using Framework::Status::DamageOvertime;

TEST(OverTimeStatuses, DamageTicksAtItsPeriodFromTheFirstFrameUntilItExpires) {
    struct Case {
        const char* status;
        float tick;      // damage of one tick on a unit of 1000 health
        float period;    // seconds between ticks
        float duration;  // seconds the status lasts
        engine::Color tint;
    };
    const Case cases[] = {
        {"Status_Poison", 8, 1, 4, {0, 1, 0, 1}},
        {"Status_Burning", 12, 0.5f, 3, {1, 0, 0, 0.6f}},
        {"Status_Bleed", 10, 1, 3, engine::Color::White()},  // 1 % of the maximum health
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
        f.world.Frame();
        auto* dot = dynamic_cast<DamageOvertime*>(f.Give(unit, std::string("status/") + c.status, giver));
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->Owner(), giver);
        f.world.Frame();
        EXPECT_FLOAT_EQ(LabField::Hp(unit), 1000 - c.tick);  // the first tick comes at once
        const int ticks = static_cast<int>(c.duration / c.period);
        for (int k = 1; k < ticks; ++k) {
            f.Seconds(c.period);
            EXPECT_FLOAT_EQ(LabField::Hp(unit), 1000 - c.tick * static_cast<float>(k + 1))
                << "after tick " << k;
        }
        f.Seconds(c.period + 0.1f);
        EXPECT_FALSE(unit->StatusEngine()->HasStatus<DamageOvertime>());
        EXPECT_NEAR(LabField::Hp(unit), 1000 - c.tick * static_cast<float>(ticks), c.tick + 0.01f);
    }
}

TEST(OverTimeStatuses, APooledDamageOverTimeStartsFromItsTemplateOnEveryUse) {
    LabField f;
    Actor* a = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* b = f.Spawn("units/heroes/Lancer", {1, -0.5f, 0});
    BrackwynGames::Pooling::PoolFactory::WarmPool(f.world.Template("status/Status_Poison"), 1);
    f.world.Frame();
    auto* first = dynamic_cast<DamageOvertime*>(f.Give(a, "status/Status_Poison"));
    ASSERT_NE(first, nullptr);
    // An adder raises the running status (as the damage-over-time effect does on every hit).
    first->DamageDealer()->Source().SetValue(first->DamageDealer()->Source().Value() + 100);
    a->StatusEngine()->ClearStatus(first, true);
    f.world.Frame();
    auto* second = dynamic_cast<DamageOvertime*>(f.Give(b, "status/Status_Poison"));
    ASSERT_EQ(second, first);  // the same pooled copy
    f.world.Frame();
    EXPECT_FLOAT_EQ(LabField::Hp(b), 1000 - 8);
}

TEST(OverTimeStatuses, HealsComeThroughTheHealthPartAtTheirPeriod) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    f.world.Frame();
    unit->Health()->SetCurrentHealth(500);
    ASSERT_NE(f.Give(unit, "status/Status_Healing"), nullptr);
    f.Seconds(0.5f);
    EXPECT_FLOAT_EQ(LabField::Hp(unit), 500);  // the first heal comes one period after the start
    f.Seconds(0.55f);
    EXPECT_FLOAT_EQ(LabField::Hp(unit), 530);  // 10 + 2 % of 1000
    ASSERT_NE(f.Give(unit, "status/Status_PeriodicalHealing"), nullptr);
    f.world.Frame();
    EXPECT_FLOAT_EQ(LabField::Hp(unit), 560);  // 3 % at once
}

TEST(OverTimeStatuses, ALifeLinkHealsItsGiverUntilTheyStandTooFarApart) {
    LabField f;
    Actor* target = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* owner = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
    f.world.Frame();
    owner->Health()->SetCurrentHealth(100);
    auto* link = f.Give(target, "status/Status_LifeSteal", owner);
    ASSERT_NE(link, nullptr);
    f.Seconds(1.05f);
    EXPECT_FLOAT_EQ(LabField::Hp(owner), 125);  // 2 % of the giver's 1000, plus 5
    EXPECT_FLOAT_EQ(LabField::Hp(target), 1000);
    target->CachedTransform()->SetPosition({-3.0f, -0.5f, 0});  // 4 apart: the reach
    f.world.Frame();
    EXPECT_FALSE(target->StatusEngine()->HasStatus<Framework::Status::LifeStealOvertime>());
}

TEST(OverTimeStatuses, EndOfLifeKillsAndTheContagionSpreadsOnKills) {
    LabField f;
    Actor* doomed = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
    Actor* carrier = f.Spawn("units/heroes/Lancer", {0, -0.5f, 0});
    Actor* victim = f.Spawn("units/heroes/Archer", {1, -0.5f, 0});
    f.world.Frame();
    BaseStatus* doom = f.Give(doomed, "status/Status_EndOfLife");
    ASSERT_NE(doom, nullptr);
    doomed->StatusEngine()->ClearStatus(doom, true);  // a purification still kills
    EXPECT_EQ(LabField::Hp(doomed), 0);

    ASSERT_NE(f.Give(carrier, "status/Status_Contagion"), nullptr);
    victim->Health()->SetCurrentHealth(30);
    Framework::Damage::DamageSource hit;
    hit.SetType(Framework::Damage::DamageType::RAW);
    bool lastHit = false, crit = false;
    hit.SetValue(20);  // not a killing hit
    victim->DamageCalculator()->CalculateDamage(victim, carrier, hit, lastHit, crit);
    EXPECT_FALSE(victim->StatusEngine()->HasStatus<DamageOvertime>());
    hit.SetValue(10);  // at least what is left
    victim->DamageCalculator()->CalculateDamage(victim, carrier, hit, lastHit, crit);
    EXPECT_TRUE(victim->StatusEngine()->HasStatus<DamageOvertime>());
}

}  // namespace
}  // namespace effectstest
