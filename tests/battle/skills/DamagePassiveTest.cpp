// Passives that shape single hits for or against their unit: blocking a share, reflecting a share and
// debuffing every defender struck.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillDealers.h"
#include "framework/attributes/AttributeGroup.h"

namespace {

using battletest::Actor;
using Framework::Skills::SkillDealers;

// Both units stand two units apart in one world and have two frames to set themselves up. Each
// test builds its own world, so health, locks and debuffs left by one test can't reach the next. A
// failed spawn leaves a null pointer, so tests check both before striking.
struct PassiveWorld {
    PassiveWorld() {
        hero = bw.Spawn("talents/units/Hero", {-1, 0, 0});
        passives = bw.Spawn("talents/units/Passives", {1, 0, 0});
        bw.Frames(2);
    }
    // One basic-attack hit through the attacker's own dealer; the damage the defender took.
    float Strike(Actor* attacker, Actor* defender) {
        // The loss is read from health rather than from the dealer, so it includes whatever the
        // defender's passives did to the hit.
        float before = defender->Health()->CurrentHealth();
        bool lastHit = false;
        SkillDealers::BasicAttackDealer(attacker)->DealDamage(attacker, defender, -1, lastHit);
        return before - defender->Health()->CurrentHealth();
    }
    battletest::BattleWorld bw;
    Actor* hero = nullptr;
    Actor* passives = nullptr;
};

TEST(DamagePassives, BlockingLowersOneHitAndLeavesTheAttackersDamageAlone) {
    PassiveWorld w;
    ASSERT_TRUE(w.hero && w.passives);
    auto* dealer = SkillDealers::BasicAttackDealer(w.hero);
    auto* block = w.passives->SkillEngine()->GetSkillById(50);
    ASSERT_TRUE(block);
    float value = dealer->Source().Value();
    block->SetIsLocked(true);
    // The blocking skill is locked for this hit only, which gives the unblocked damage as a
    // yardstick.
    float full = w.Strike(w.hero, w.passives);
    block->SetIsLocked(false);
    EXPECT_NEAR(w.Strike(w.hero, w.passives), full * 0.7f, 1e-3);
    EXPECT_FLOAT_EQ(dealer->Source().Value(), value);
    // The second blocked hit shows that the reduction doesn't pile up: a full hit of 10 must give
    // 7 and 7 again, not 7 and then 4.9.
    EXPECT_NEAR(w.Strike(w.hero, w.passives), full * 0.7f, 1e-3);
}

TEST(DamagePassives, ReflectionSendsHalfTheDamageTakenBack) {
    PassiveWorld w;
    ASSERT_TRUE(w.hero && w.passives);
    // Strike reports only the defender's loss, so the attacker's health has to be noted before the
    // hit.
    float before = w.hero->Health()->CurrentHealth();
    float taken = w.Strike(w.hero, w.passives);
    EXPECT_NEAR(before - w.hero->Health()->CurrentHealth(), taken * 0.5f, 1e-3);
}

TEST(DamagePassives, EveryDefenderStruckKeepsOneSetOfTheDebuff) {
    PassiveWorld w;
    ASSERT_TRUE(w.hero && w.passives);
    float armor = w.hero->Attribute()->GetAttributeValue("armor");
    // Here the unit with the passives attacks. Three hits must lower armor by 5 in total, not by
    // 15.
    for (int i = 0; i < 3; ++i) w.Strike(w.passives, w.hero);
    EXPECT_FLOAT_EQ(w.hero->Attribute()->GetAttributeValue("armor"), armor - 5);
}

}  // namespace
