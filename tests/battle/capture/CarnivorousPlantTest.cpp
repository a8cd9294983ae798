// The carnivorous plant wakes at the sight of an enemy, swallows its target, holds it, spits it out and
// rests before it strikes again; whatever it swallowed comes out if the plant leaves the fight.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaptureHelpers.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CarnivorousPlantAttack.h"
#include "battle/actors/capture/CarnivorousPlantHold.h"
#include "battle/actors/capture/CarnivorousPlantIdle.h"
#include "battle/actors/capture/CarnivorousPlantSleep.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "engine/animation/Bone.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Plays the plant's whole cycle frame by frame: sleep, awakening, idle, attack, hold, spit and
// rest. The plant changes state by itself once a victim is near, so most steps wait for a state or
// an animation within a frame limit instead of forcing it. The swallowed actor is passed from the
// attack state to the hold state, and the tests follow it through both while probing the victim
// itself. Forced exits, by death or by return to the pool, are tried from either of these states,
// since each may own the victim at that moment.
std::string LeafPlaying(Actor* plant, const char* leaf) {
    engine::Transform* t = plant->CachedTransform()->Find(std::string("Graphic/") + leaf);
    return t->gameObject()->GetComponent<engine::SkeletonAnimation>()->CurrentAnimationName();
}

// The state pointers are fetched from the plant as the scene is built, so the plant must stay
// declared above them, and the world above the plant. The victim stays null until a test brings
// one in.
struct PlantScene {
    BattleWorld bw;
    Actor* plant = bw.Spawn("capture/units/Plant", {0, 0, 0});
    CarnivorousPlantAttack* attack = plant->GetState<CarnivorousPlantAttack>();
    CarnivorousPlantHold* hold = plant->GetState<CarnivorousPlantHold>();
    CarnivorousPlantIdle* idle = plant->GetState<CarnivorousPlantIdle>();
    Actor* victim = nullptr;
    // A victim to the plant's left, once the plant has slept a little.
    void Approach(engine::Vector3 at = {-1, 0, 0}) {
        bw.Frames(5);
        victim = bw.Spawn("units/Unit", at);
    }
    // Being in the attack state is not enough: the attack begins with the mouth still closed and
    // the victim free. Only the open mouth marks the swallow.
    bool Swallowed() { return plant->IsCurrentState<CarnivorousPlantAttack>() && attack->OpenMouth(); }
};

TEST(CarnivorousPlant, SleepsUntilAnEnemyComesThenWakesOnceThroughItsAwakening) {
    PlantScene s;
    s.bw.Frames(30);
    EXPECT_TRUE(s.plant->IsCurrentState<CarnivorousPlantSleep>());
    EXPECT_EQ(Playing(s.plant), "sleep");
    EXPECT_EQ(LeafPlaying(s.plant, "FrontLeaf"), "leaf_idle");
    EXPECT_EQ(LeafPlaying(s.plant, "BackLeaf"), "leaf_idle");

    s.victim = s.bw.Spawn("units/Unit", {-1, 0, 0});
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return Playing(s.plant) == "awake"; }, 10));
    EXPECT_EQ(LeafPlaying(s.plant, "FrontLeaf"), "leaf_awake");
    // The awakening (0.25 s) plays through before the plant turns idle.
    int frames = FramesUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantIdle>(); }, 60);
    // At about 60 frames a second, 0.25 s is 15 frames; the window leaves one frame below and
    // three above for the frames on which the changes are noticed.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 18);
}

TEST(CarnivorousPlant, SwallowsHoldsAndSpitsItsTargetThenRestsBeforeTheNextStrike) {
    PlantScene s;
    s.Approach();
    ASSERT_TRUE(RunUntil(s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantAttack>(); }));
    EXPECT_EQ(s.attack->CapturedActor(), s.victim);
    // The target stands to the left: the plant faces it while striking.
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return Playing(s.plant) == "open"; }, 5));
    EXPECT_FLOAT_EQ(s.plant->GraphicTransform()->localScale().x, -1);
    // The opening of the mouth has begun but nothing is swallowed yet, so the victim can still
    // act.
    EXPECT_TRUE(SwitchedOn(s.victim));

    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return s.Swallowed(); }, 30));
    s.bw.Frame();
    EXPECT_FALSE(SwitchedOn(s.victim));
    EXPECT_FALSE(Shown(s.victim));
    // Kept as a copy, because the later checks compare the mouth bone and the held victim with
    // this spot.
    const engine::Vector3 swallowedAt = s.victim->CachedTransform()->position();
    // While it bites, the mouth bone reaches for the target (with the template's offset).
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return Playing(s.plant) == "bite"; }, 5));
    engine::Bone* mouth = s.attack->TargetBone();
    ASSERT_NE(mouth, nullptr);
    engine::Vector3 bone = Skeleton(s.plant)->BoneWorldPosition(*mouth);
    EXPECT_NEAR(bone.x, swallowedAt.x, 1e-4);
    // The victim's spot is raised by the template's 0.2, with a small tolerance for the rounding
    // in the bone's transforms.
    EXPECT_NEAR(bone.y, swallowedAt.y + 0.2f, 1e-4);
    EXPECT_EQ(LeafPlaying(s.plant, "FrontLeaf"), "leaf_bite");

    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantHold>(); }, 30));
    EXPECT_EQ(s.hold->HoldActor(), s.victim);
    // The mirroring used for the strike to the left is undone once the plant holds.
    EXPECT_FLOAT_EQ(s.plant->GraphicTransform()->localScale().x, 1);
    EXPECT_EQ(Playing(s.plant), "hold");
    // Held for 0.5 s: switched off, hidden, where it was swallowed.
    s.bw.Frames(25);
    EXPECT_TRUE(s.plant->IsCurrentState<CarnivorousPlantHold>());
    EXPECT_FALSE(SwitchedOn(s.victim));
    EXPECT_FALSE(Shown(s.victim));
    EXPECT_FLOAT_EQ(s.victim->CachedTransform()->position().x, swallowedAt.x);

    // The spit's event puts it at the spit point; it slides to the end point and is switched on.
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return Shown(s.victim); }, 60));
    EXPECT_EQ(Playing(s.plant), "spit");
    EXPECT_EQ(Playing(s.victim), "idle");
    // Being shown comes first and being switched on later: during the slide the victim is visible
    // and plays idle but cannot act. Checking both catches a release that does everything at once.
    EXPECT_FALSE(SwitchedOn(s.victim));
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantIdle>(); }, 30));
    s.bw.Frame();
    EXPECT_TRUE(SwitchedOn(s.victim));
    EXPECT_TRUE(s.victim->IsCurrentState<ActorIdleState>());
    // The plant stands at x = 0 and swallowed the victim around x = -1, so -1.5 is the end point
    // of the slide and not the place it was taken from.
    EXPECT_FLOAT_EQ(s.victim->CachedTransform()->position().x, -1.5f);
    EXPECT_EQ(s.hold->HoldActor(), nullptr);

    // Tired for its cooldown (1 s) with the target in sight, then it strikes again.
    EXPECT_TRUE(s.idle->Resting());
    EXPECT_EQ(Playing(s.plant), "tired");
    int rest = FramesUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantAttack>(); }, 120);
    // One second is about 60 frames. The count starts a frame after the plant turned idle, so it
    // may come out slightly lower, hence 58 to 63.
    EXPECT_GE(rest, 58);
    EXPECT_LE(rest, 63);
    EXPECT_EQ(s.attack->CapturedActor(), s.victim);
}

TEST(CarnivorousPlant, TheBiteKeepsTheTargetItTookOnEnteringTheAttack) {
    PlantScene s;
    s.Approach();
    // Placed at -2, farther from the plant than the victim at -1, so the first strike goes to the
    // victim, as asserted below.
    Actor* other = s.bw.Spawn("units/Unit", {-2, 0, 0});
    ASSERT_TRUE(RunUntil(s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantAttack>(); }));
    ASSERT_EQ(s.attack->CapturedActor(), s.victim);
    // The finder's target is changed in the middle of the attack. The bite must go by the actor
    // stored on entry; reading the finder again would swallow the wrong unit.
    s.plant->TargetFinder()->SetCurrentTargetEnemy(other);
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantHold>(); }, 60));
    EXPECT_EQ(s.hold->HoldActor(), s.victim);
    EXPECT_FALSE(SwitchedOn(s.victim));
    EXPECT_TRUE(SwitchedOn(other));
}

TEST(CarnivorousPlant, AnAttackWhoseTargetVanishesGoesBackToIdle) {
    PlantScene s;
    s.Approach();
    ASSERT_TRUE(RunUntil(s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantAttack>(); }));
    // The victim leaves before the mouth has opened on it. Its pointer is not used after this
    // line; only the plant's states are read.
    PoolFactory::Despawn(s.victim->gameObject());
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantIdle>(); }, 5));
    // The stored actor has to be cleared as well, or the attack state would keep pointing at a
    // unit that has left the battle.
    EXPECT_EQ(s.attack->CapturedActor(), nullptr);
}

TEST(CarnivorousPlant, WhatThePlantSwallowedComesOutWhenThePlantLeavesTheFight) {
    struct Case {
        const char* name;
        bool whileHolding;  // else while biting, mouth open
        std::function<void(PlantScene&)> leave;
    };
    const Case cases[] = {
        {"falls while holding", true, [](PlantScene& s) { s.plant->ChangeState<ActorDeathState>(); }},
        {"is given back while holding", true,
         [](PlantScene& s) { PoolFactory::Despawn(s.plant->gameObject()); }},
        {"falls while biting", false, [](PlantScene& s) { s.plant->ChangeState<ActorDeathState>(); }},
        {"is given back while biting", false,
         [](PlantScene& s) { PoolFactory::Despawn(s.plant->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantScene s;
        s.Approach();
        // The assertion macros of googletest are built to stand in an if and else without braces,
        // so the else belongs to this condition.
        if (c.whileHolding)
            ASSERT_TRUE(RunUntil(s.bw, [&] { return s.plant->IsCurrentState<CarnivorousPlantHold>(); }));
        else
            ASSERT_TRUE(RunUntil(s.bw, [&] { return s.Swallowed(); }));
        // One more frame lets the swallow take effect on the victim. The check after it makes sure
        // there is something to free before the plant leaves.
        s.bw.Frame();
        ASSERT_FALSE(SwitchedOn(s.victim));
        c.leave(s);
        // From here only the victim is read, because a plant given back to the pool may no longer
        // exist.
        s.bw.Frames(2);
        EXPECT_TRUE(SwitchedOn(s.victim));
        EXPECT_TRUE(Shown(s.victim));
        // Coming out means returning to normal play: besides being visible and switched on, the
        // victim has to be idle and not left in its empty state.
        EXPECT_TRUE(s.victim->IsCurrentState<ActorIdleState>());
    }
}

}  // namespace
}  // namespace battletest
