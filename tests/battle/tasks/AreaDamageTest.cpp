// Area strikes around the caster: who is struck, how often, and who hears of it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/behaviours/RunOnHitTarget.h"
#include "battle/skills/FighterWorld.h"
#include "battle/tasks/AreaDamageTask.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

using skilltest::FighterWorld;

struct Counter {
    int n = 0;
    void On(Actor*) { ++n; }
};

float Lost(Actor* a) {
    return a->Health()->MaxHealth() - a->Health()->CurrentHealth();
}

// "Quake" (id 21): one strike of 10 raw within 1.5 of the caster, at once.
TEST(AreaDamageTask, StrikesActorsWhosePositionIsInsideTheCircle) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* near = w.Enemy({0.5f, 0, 0});
    Actor* edge = w.Enemy({-1.2f, 0, 0});
    Actor* overlapping =
        w.Enemy({1.7f, 0, 0});  // its collider reaches into the circle, its position does not
    w.bw.Frames(3);
    auto* area = w.Node<Framework::Tasks::AreaDamageTask>("Quake");
    auto* relay = w.Node<Framework::Util::RunOnHitTarget>("Quake");
    ASSERT_TRUE(area && relay);
    auto dealt = std::make_shared<Counter>();
    int relayed = 0;
    area->OnDealDamage.Add(BrackwynGames::EventSystem::Callback<Actor*>(dealt, &Counter::On));
    relay->OnHit().AddListener([&] { ++relayed; });
    ASSERT_TRUE(w.skills->CastSkillById(21));
    w.bw.Frames(3);
    EXPECT_FLOAT_EQ(Lost(near), 10.0f);
    EXPECT_FLOAT_EQ(Lost(edge), 10.0f);
    EXPECT_FLOAT_EQ(Lost(overlapping), 0.0f);
    EXPECT_EQ(dealt->n, 2);
    EXPECT_EQ(relayed, 2);
    EXPECT_FALSE(w.Skill(21)->IsExecuting());
}

// "Pulse" (id 22): a strike every 0.5 s for 2 s; the strike due in the last frame still happens.
TEST(AreaDamageTask, PeriodicStrikesUntilItsDuration) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* enemy = w.Enemy({0.5f, 0, 0});
    w.bw.Frames(3);
    ASSERT_TRUE(w.skills->CastSkillById(22));
    w.bw.Frame();
    int frames = w.RunUntilDone(w.Skill(22));
    EXPECT_GE(frames, 118);
    EXPECT_LE(frames, 124);
    EXPECT_FLOAT_EQ(Lost(enemy), 40.0f);
}

}  // namespace

namespace {

using battletest::Actor;
using skilltest::FighterWorld;

// "Sweep" (id 23) holds a 60-frame step whose child "Zone" hits enemies inside its 1-unit circle.
TEST(TriggerDamage, HitsEachEnemyInsideItsColliderOncePerStepAlsoLateComers) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* inside = w.Enemy({0.5f, 0, 0});
    Actor* later = w.Enemy({3, 0, 0});
    w.bw.Frames(3);
    ASSERT_TRUE(w.skills->CastSkillById(23));
    w.bw.Frames(20);
    EXPECT_FLOAT_EQ(inside->Health()->MaxHealth() - inside->Health()->CurrentHealth(), 10.0f);
    EXPECT_FLOAT_EQ(later->Health()->MaxHealth() - later->Health()->CurrentHealth(), 0.0f);
    later->transform()->SetPosition({-0.6f, 0, 0});
    w.bw.Frames(20);
    EXPECT_FLOAT_EQ(later->Health()->MaxHealth() - later->Health()->CurrentHealth(), 10.0f);
    w.RunUntilDone(w.Skill(23));
    EXPECT_FLOAT_EQ(inside->Health()->MaxHealth() - inside->Health()->CurrentHealth(), 10.0f);
    EXPECT_FLOAT_EQ(later->Health()->MaxHealth() - later->Health()->CurrentHealth(), 10.0f);
}

}  // namespace

namespace {

using battletest::Actor;
using skilltest::FighterWorld;

// "Burn" (id 25): 10 raw to the enemies inside its 1-unit circle every 0.25 s for 1 s, both counted in
// fixed steps of 0.02 s per frame: strikes at frames 13, 26 and 39, done after 50 frames.
TEST(TriggerDamageOvertime, StrikesEveryPeriodCountedInFixedSteps) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    Actor* inside = w.Enemy({0.5f, 0, 0});
    Actor* outside = w.Enemy({2.5f, 0, 0});
    w.bw.Frames(3);
    ASSERT_TRUE(w.skills->CastSkillById(25));
    w.bw.Frame();
    int frames = w.RunUntilDone(w.Skill(25));
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 53);
    EXPECT_FLOAT_EQ(inside->Health()->MaxHealth() - inside->Health()->CurrentHealth(), 30.0f);
    EXPECT_FLOAT_EQ(outside->Health()->MaxHealth() - outside->Health()->CurrentHealth(), 0.0f);
}

// "Jab" (id 26) hits the caster's current target once, and completes without one.
TEST(DealDamageTask, HitsTheCurrentTargetOnce) {
    struct Case {
        bool withTarget;
        float expectedLoss;
    };
    const Case cases[] = {{true, 10}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withTarget);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        Actor* enemy = w.Enemy({c.withTarget ? 2.0f : 9.0f, 0, 0});
        w.bw.Frames(3);
        ASSERT_EQ(w.fighter->TargetFinder()->CurrentTargetEnemy() != nullptr, c.withTarget);
        ASSERT_TRUE(w.skills->CastSkillById(26));
        w.bw.Frames(4);
        EXPECT_FALSE(w.Skill(26)->IsExecuting());
        EXPECT_FLOAT_EQ(enemy->Health()->MaxHealth() - enemy->Health()->CurrentHealth(), c.expectedLoss);
    }
}

}  // namespace
