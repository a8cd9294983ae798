// The burst and area kinds: the team heal with its damage around the healed, the timed rain of
// projectiles, the combo that fires at each event, and the rage that chases one tagged enemy.
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/TestParts.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/skills/strikes/FocusAttack.h"
#include "battle/skills/strikes/HolyBurst.h"
#include "battle/skills/strikes/RangeAOE.h"
#include "battle/skills/strikes/RangeCombo.h"
#include "battle/skills/strikes/StrikerWorld.h"
#include "battle/tasks/TaskRunner.h"

namespace strikes {
namespace {

using BrackwynGames::Bullet2D::Bullet2D;
using Framework::Skills::BaseSkill;
using Framework::Skills::FocusAttack;
using Framework::Skills::HolyBurst;
using Framework::Skills::RangeCombo;
using Framework::Tasks::RangeAOE;

struct BurstWorld : StrikerWorld {
    BurstWorld() {
        ally = bw.Spawn("strikes/units/Striker", {-1.5f, 1.2f, 0});
        plain = bw.Spawn("units/Unit", {0, -2, 0});
        bw.Frames(3);
        for (Actor* a : {striker, ally, plain}) a->Health()->SetCurrentHealth(50);
        nearCaster = Enemy({0.6f, 0, 0});
        nearAlly = Enemy({-0.9f, 1.2f, 0});  // 1.5 from the caster, 0.6 from the ally
    }
    Actor* ally = nullptr;
    Actor* plain = nullptr;
    Actor* nearCaster = nullptr;
    Actor* nearAlly = nullptr;
};

TEST(HolyBurst, WithoutAnAnimationHealsAndStrikesInTheCastItself) {
    BurstWorld w;
    auto* burst = w.Skill<HolyBurst>(46);  // no casting animation; allies strike around them too
    ASSERT_TRUE(burst);
    burst->Cast();
    EXPECT_FALSE(burst->IsExecuting());
    EXPECT_EQ(w.Hp(w.striker), 50 + 10 + 20);  // its own share, then the share of a hero ally
    EXPECT_EQ(w.Hp(w.ally), 50 + 20);
    EXPECT_EQ(w.Hp(w.plain), 50);  // no "Hero" tag
    EXPECT_EQ(w.Hp(w.nearCaster), 90);
    EXPECT_EQ(w.Hp(w.nearAlly), 90);
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
}

TEST(HolyBurst, WithAnAnimationReleasesAtItsEventAndStrikesOnlyAroundTheCaster) {
    BurstWorld w;
    auto* burst = w.Skill<HolyBurst>(33);
    ASSERT_TRUE(burst);
    burst->Cast();
    EXPECT_TRUE(w.striker->MovementEngine()->BlockMovement());
    EXPECT_EQ(w.Hp(w.striker), 50);  // nothing before the event
    w.RunUntilDone(burst);
    EXPECT_EQ(w.Hp(w.striker), 80);
    EXPECT_EQ(w.Hp(w.ally), 70);
    EXPECT_EQ(w.Hp(w.nearCaster), 90);  // struck once, around the caster only
    EXPECT_EQ(w.Hp(w.nearAlly), 100);
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
}

std::vector<Bullet2D*> Shells(StrikerWorld& w) {
    return w.bw.world.engine().FindObjectsOfType<Bullet2D>();
}

TEST(RangeAOE, ATimedRainFiresItsBudgetInEqualStepsAndCompletesTheFrameAfter) {
    StrikerWorld w;
    auto* rain = w.Skill<BaseSkill>(42);
    auto* node = w.striker->transform()->Find("Rain/Drops")->gameObject()->GetComponent<RangeAOE>();
    ASSERT_TRUE(rain && node);
    EXPECT_NEAR(node->SpawnStep(), 0.1f, 1e-6f);
    rain->Cast();
    std::vector<int> firedAt;
    int completedAt = -1;
    for (int frame = 1; frame <= 60 && completedAt < 0; ++frame) {
        int before = node->SpawnCount();
        w.bw.Frame();
        if (node->SpawnCount() > before) firedAt.push_back(frame);
        if (node->IsCompleted() || !rain->IsExecuting()) completedAt = frame;
    }
    ASSERT_EQ(firedAt.size(), 4u);
    int step = firedAt[1] - firedAt[0];
    EXPECT_GE(step, 6);
    EXPECT_LE(step, 7);
    EXPECT_EQ(firedAt[2] - firedAt[1], step);
    EXPECT_EQ(firedAt[3] - firedAt[2], step);
    EXPECT_EQ(completedAt, firedAt[3] + 1);

    std::vector<Bullet2D*> shells = Shells(w);
    ASSERT_EQ(shells.size(), 4u);
    for (Bullet2D* s : shells) {
        EXPECT_FLOAT_EQ(s->DamageDealer()->Source().Value(), 10);  // 40 shared by four
        // The node stands on the caster at the origin; the radius is 0, the offset 0.5 added once.
        EXPECT_NEAR(s->transform()->position().x, 0.5f, 1e-5f);
        EXPECT_EQ(s->Owner(), w.striker);
    }
}

TEST(RangeAOE, ABudgetOfNoProjectilesCompletesAtOnceAndFiresNothing) {
    StrikerWorld w;
    auto* drizzle = w.Skill<BaseSkill>(43);
    auto* node = w.striker->transform()->Find("Drizzle/Drops")->gameObject()->GetComponent<RangeAOE>();
    ASSERT_TRUE(drizzle && node);
    EXPECT_EQ(node->SpawnStep(), 0);
    drizzle->Cast();
    w.RunUntilDone(drizzle, 10);
    EXPECT_FALSE(drizzle->IsExecuting());
    EXPECT_EQ(node->SpawnCount(), 0);
    EXPECT_TRUE(Shells(w).empty());
}

TEST(RangeCombo, FiresAtEachEventOfTheComboAtTheTargetOrOnceWithoutAnAnimation) {
    struct Case {
        int id;
        size_t shots;
        bool executesAfterCast;
    } cases[] = {{34, 3, true}, {35, 1, false}};
    for (const Case& c : cases) {
        StrikerWorld w;
        Actor* enemy = w.Enemy({2, 0, 0});
        w.striker->TargetFinder()->SetCurrentTargetEnemy(enemy);
        auto* combo = w.Skill<RangeCombo>(c.id);
        ASSERT_TRUE(combo);
        combo->Cast();
        EXPECT_EQ(combo->IsExecuting(), c.executesAfterCast) << c.id;
        w.RunUntilDone(combo);
        std::vector<Bullet2D*> shells = Shells(w);
        ASSERT_EQ(shells.size(), c.shots) << c.id;
        for (Bullet2D* s : shells) {
            EXPECT_EQ(s->Target.Get(), enemy->CachedTransform());
            EXPECT_EQ(s->SourceSkillId(), c.id);
            EXPECT_FLOAT_EQ(s->DamageDealer()->Source().Value(), 5);
        }
    }
}

TEST(FocusAttack, ChasesTheTaggedEnemyAndAttacksWheneverTheAttackIsFree) {
    StrikerWorld w;
    w.Enemy({1.5f, -1, 0});  // untagged: not the one chased
    Actor* foe = w.Enemy({3, 0, 0}, "strikes/units/Foe");
    auto* focus = w.Skill<FocusAttack>(36);
    auto* jab = w.Skill<battletest::TestSkill>(37);  // range 1, 0.1 s long, free again after 1 s
    ASSERT_TRUE(focus && jab);
    focus->Cast();
    EXPECT_EQ(focus->CurrentTarget(), foe);
    w.bw.Frame();
    EXPECT_EQ(jab->casts, 1);  // the attack is cast as soon as it is free
    w.bw.Frames(40);
    EXPECT_GT(w.At(w.striker).x, 0.8f);  // running after the foe between attacks
    w.bw.Frames(50);
    float gap = (w.At(foe) - w.At(w.striker)).Magnitude();
    EXPECT_LE(gap, 1.05f);
    EXPECT_GT(gap, 0.8f);  // it stops once in range
    EXPECT_EQ(jab->casts, 2);

    foe->MovementEngine()->Teleport({5, 0, 0});  // out of range again
    float x = w.At(w.striker).x;
    w.bw.Frames(30);
    EXPECT_GT(w.At(w.striker).x, x + 0.5f);
    w.bw.Frames(40);
    EXPECT_EQ(jab->casts, 3);

    w.RunUntilDone(focus);
    EXPECT_FALSE(focus->IsExecuting());
    EXPECT_FALSE(jab->IsExecuting());
}

}  // namespace
}  // namespace strikes
