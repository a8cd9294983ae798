// The status and modifier nodes of a task graph: a buff for the team around the caster and its
// lengthening for one battle, modifiers and damage effects that a graph run many times adds once, and a
// periodic status area.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/BattleWorld.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/SkillDealers.h"
#include "battle/skills/TemplateScaling.h"
#include "battle/tasks/TaskRunner.h"
#include "battle/tasks/nodes/BuffTask.h"
#include "engine/GameObject.h"
#include "framework/attributes/AttributeGroup.h"

namespace {

using battletest::Actor;

// Setup shared by the buff tests. A gtest constructor cannot use ASSERT, so a failed spawn just
// leaves rally null, and each test checks rally before using anything else.
struct BuffWorld {
    BuffWorld() {
        caster = bw.Spawn("talents/units/Buffer", {-1, 0, 0});
        ally = bw.Spawn("talents/units/Hero", {0, 0, 0});
        bw.Frames(3);
        if (caster) rally = caster->SkillEngine()->GetSkillById(70);
    }
    // Casts on the skill itself and steps frames until it stops executing. The cap of 30 frames
    // keeps a graph that never ends from hanging the test.
    void CastAndFinish() {
        rally->Cast();
        for (int i = 0; i < 30 && rally->IsExecuting(); ++i) bw.Frame();
    }
    battletest::BattleWorld bw;
    Actor* caster = nullptr;
    Actor* ally = nullptr;
    Framework::Skills::BaseSkill* rally = nullptr;
};

TEST(StatusNodes, ARepeatedGraphAddsItsModifierAndDamageEffectOnce) {
    BuffWorld w;
    ASSERT_TRUE(w.rally);
    // Both baselines are read before the first cast, so the checks measure only what the casts
    // add. Three casts that stacked would give armor + 12 and three more effects, not + 4 and one.
    float armor = w.caster->Attribute()->GetAttributeValue("armor");
    auto* dealer = Framework::Skills::SkillDealers::BasicAttackDealer(w.caster);
    size_t effects = dealer->DamageEffects().size();
    for (int i = 0; i < 3; ++i) w.CastAndFinish();
    EXPECT_FLOAT_EQ(w.caster->Attribute()->GetAttributeValue("armor"), armor + 4);
    EXPECT_EQ(dealer->DamageEffects().size(), effects + 1);
}

TEST(StatusNodes, BuffReachesAlliesAroundAndIsTakenBackWhenTheCasterFalls) {
    BuffWorld w;
    ASSERT_TRUE(w.rally);
    w.CastAndFinish();
    auto* buff = w.caster->gameObject()->GetComponentInChildren<Framework::Tasks::BuffTask>(true);
    // The status is looked up by the instance id of the buff node's object, so one id finds it on
    // both caster and ally.
    int source = buff->gameObject()->GetInstanceID();
    EXPECT_TRUE(w.ally->StatusEngine()->HasStatus(source));
    EXPECT_TRUE(w.caster->StatusEngine()->HasStatus(source));
    // Raises the event by hand with the caster's id. No frame runs before the next check, so the
    // buff must be gone by the time this call returns.
    Framework::Character::BattleEvents::HealthZero(w.bw.IdOf(w.caster));
    EXPECT_FALSE(w.ally->StatusEngine()->HasStatus(source));
}

TEST(StatusNodes, BuffDurationGrowsFromThePristineValueBySource) {
    BuffWorld w;
    ASSERT_TRUE(w.rally);
    auto* buff = w.caster->gameObject()->GetComponentInChildren<Framework::Tasks::BuffTask>(true);
    auto* haste =
        w.bw.world.Template("effects/statuses/Haste")->GetInterface<Framework::Status::BaseStatus>();
    float pristine = haste->Duration();
    {
        // The ledger's scope is part of the test: leaving the block destroys it, and the
        // template's duration must then be back at its first value.
        Framework::Skills::TemplateScaling ledger;
        // Only the addresses matter, as keys that tell two sources apart; the zeros are not used.
        int talentA = 0, talentB = 0;
        buff->BuffDuration(0.5f, ledger, &talentA);
        EXPECT_FLOAT_EQ(haste->Duration(), pristine * 1.5f);
        buff->BuffDuration(0.5f, ledger, &talentA);  // the same source again: no compounding
        EXPECT_FLOAT_EQ(haste->Duration(), pristine * 1.5f);
        // Shares of different sources add up on the pristine value: 1 + 0.5 + 0.25 = 1.75.
        // Compounding would give 1.5 * 1.25 = 1.875.
        buff->BuffDuration(0.25f, ledger, &talentB);
        EXPECT_FLOAT_EQ(haste->Duration(), pristine * 1.75f);
    }
    EXPECT_FLOAT_EQ(haste->Duration(), pristine);  // the battle is over
}

TEST(StatusNodes, PeriodicAreaAppliesEveryHalfSecondAndNeverAtBegin) {
    battletest::BattleWorld bw;
    Actor* hero = bw.Spawn("talents/units/Hero", {0, 0, 0});
    engine::GameObject* pulse = bw.world.Spawn("talents/graphs/Pulse");
    bw.Frames(3);
    auto* runner = pulse->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    ASSERT_TRUE(hero && runner);
    runner->RunTask();
    // At 60 frames a second this is about 0.42 s, just short of the first pulse; the ten frames
    // below bring it to about 0.58 s, past one pulse but not two.
    bw.Frames(25);
    EXPECT_TRUE(hero->StatusEngine()->Statuses().empty());
    bw.Frames(10);
    EXPECT_EQ(hero->StatusEngine()->Statuses().size(), 1u);
}

}  // namespace
