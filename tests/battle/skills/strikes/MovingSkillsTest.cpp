// The kinds that move the caster or its target: the lasso's catch, drag and miss, the shadow slash's
// jumps with their falloff, the turret that a mine calls, and the teleport next to the target.
#include <gtest/gtest.h>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/strikes/LassoSkill.h"
#include "battle/skills/strikes/ShadowSlash.h"
#include "battle/skills/strikes/SpiritAssault.h"
#include "battle/skills/strikes/StrikerWorld.h"
#include "framework/attributes/AttributeGroup.h"

namespace strikes {
namespace {

using Framework::Character::BattleEvents;
using Framework::Character::LifeTimeActor;
using Framework::Skills::BaseSkill;
using Framework::Skills::LassoSkill;
using Framework::Skills::ShadowSlash;
using Framework::Skills::SpiritAssault;

// The lasso is thrown at the caster's current target, so the world sets one before any cast.
struct LassoWorld : StrikerWorld {
    LassoWorld() {
        lasso = Skill<LassoSkill>(38);
        target = Enemy({2, 0, 0});
        striker->TargetFinder()->SetCurrentTargetEnemy(target);
    }
    // The striker's speed is 2 at rest and 3 while it drags, so this shows whether the modifier is
    // on.
    float Speed() const { return striker->Attribute()->GetAttributeValue("speed"); }
    LassoSkill* lasso = nullptr;
    Actor* target = nullptr;
};

TEST(LassoSkill, ACatchDragsTheTargetWithinTheLargestDistanceForTheDuration) {
    LassoWorld w;
    ASSERT_TRUE(w.lasso && w.target);
    w.lasso->Cast();
    int frames = 0;
    // Waits for the catch, with a cap of 60 frames so that a miss fails the assertion below
    // instead of looping on.
    for (; frames < 60 && !w.lasso->Success(); ++frames) w.bw.Frame();
    ASSERT_TRUE(w.lasso->Success());
    EXPECT_FLOAT_EQ(w.Speed(), 3);  // the drag's modifier
    EXPECT_FALSE(w.striker->transform()->Find("Lasso/Loop")->gameObject()->activeSelf());
    EXPECT_TRUE(w.striker->transform()->Find("Lasso/Tied")->gameObject()->activeSelf());
    float farthest = 0;
    int dragged = 0;
    // Counts the frames from the catch to the end of the skill. At 60 frames a second the expected
    // 1.5 s is 90 frames, give or take 3, and the cap of 200 lies well beyond that.
    for (; dragged < 200 && w.lasso->IsExecuting(); ++dragged) {
        w.bw.Frame();
        // Measured after each frame, because the limit must hold all through the drag and not just
        // at its end.
        farthest = std::max(farthest, (w.At(w.target) - w.At(w.striker)).Magnitude());
    }
    EXPECT_FALSE(w.lasso->IsExecuting());
    EXPECT_NEAR(dragged / 60.0f, 1.5f, 0.05f);
    EXPECT_LE(farthest, w.lasso->MaxDistance() + 1e-4f);
    EXPECT_FLOAT_EQ(w.Speed(), 2);
    EXPECT_FALSE(w.striker->transform()->Find("Lasso/Tied")->gameObject()->activeSelf());
}

TEST(LassoSkill, AThrowThatArrivesWhereTheTargetNoLongerStandsReelsBackBeforeEnding) {
    LassoWorld w;
    ASSERT_TRUE(w.lasso && w.target);
    w.lasso->Cast();
    // The target may only move once the lasso is in the air; moved earlier, it could simply be
    // aimed at in its new place.
    for (int i = 0; i < 8 && !w.lasso->IsThrowing(); ++i) w.bw.Frame();
    ASSERT_TRUE(w.lasso->IsThrowing());
    w.target->MovementEngine()->Teleport({4, -1, 0});
    int frames = 0;
    // The miss shows only when the throw arrives, so the frames run until the reeling back starts.
    for (; frames < 60 && !w.lasso->IsPullingStringBack(); ++frames) w.bw.Frame();
    ASSERT_TRUE(w.lasso->IsPullingStringBack());
    EXPECT_FALSE(w.lasso->Success());
    EXPECT_TRUE(w.lasso->IsExecuting());  // not before the lasso is back at the hand
    w.RunUntilDone(w.lasso, 120);
    EXPECT_FALSE(w.lasso->IsExecuting());
    EXPECT_FLOAT_EQ(w.Speed(), 2);
    EXPECT_FALSE(w.striker->transform()->Find("Lasso/Loop")->gameObject()->activeSelf());
}

// Uses the plain world, since LassoWorld would set a target. The skill must end inside Cast, as no
// frame is stepped.
TEST(LassoSkill, WithoutATargetEndsAtTheCast) {
    StrikerWorld w;
    auto* lasso = w.Skill<LassoSkill>(38);
    ASSERT_TRUE(lasso);
    lasso->Cast();
    EXPECT_FALSE(lasso->IsExecuting());
}

// Falloff grows by 0.2 of the base 20 with each jump: 16 for the first, then 20 x (1 - 0.4) = 12
// for the second. The two enemies together lose 28, whichever is struck first.
TEST(ShadowSlash, JumpsToEachEnemyOnceWithGrowingFalloffAndUndoesIt) {
    StrikerWorld w;
    auto* slash = w.Skill<ShadowSlash>(39);
    ASSERT_TRUE(slash);
    Actor* a = w.Enemy({2, 0, 0});
    Actor* b = w.Enemy({4, 1, 0});
    slash->Cast();
    // The first jump is made within Cast, before any frame.
    EXPECT_EQ(slash->ExecuteCount(), 1);
    // The first jump already carries one step of falloff: 20 x (1 - 0.2).
    EXPECT_FLOAT_EQ(slash->DamageDealer()->Source().Value(), 16);
    w.RunUntilDone(slash);
    EXPECT_FALSE(slash->IsExecuting());
    EXPECT_EQ(slash->ExecuteCount(), 3);  // the third jump found no enemy left and ended the skill
    float lostA = 100 - w.Hp(a), lostB = 100 - w.Hp(b);
    EXPECT_FLOAT_EQ(lostA + lostB, 16 + 12);
    EXPECT_TRUE(lostA == 16 || lostA == 12) << lostA;
    // The falloff is written into the dealer's source, so it must be back at 20 at the end or the
    // next cast would start weaker.
    EXPECT_FLOAT_EQ(slash->DamageDealer()->Source().Value(), 20);
}

// With a limit of 1 the count stays at 1. The skill ends without trying another jump, unlike the
// unlimited run above, where the failed third try is counted.
TEST(ShadowSlash, TheUpgradersJumpNumberLimitsTheJumps) {
    StrikerWorld w;
    auto* slash = w.Skill<ShadowSlash>(39);
    ASSERT_TRUE(slash);
    slash->SetTargetNumber(1);
    Actor* a = w.Enemy({2, 0, 0});
    Actor* b = w.Enemy({4, 1, 0});
    slash->Cast();
    w.RunUntilDone(slash);
    EXPECT_EQ(slash->ExecuteCount(), 1);
    // Summed because either enemy may be the one struck.
    EXPECT_FLOAT_EQ((100 - w.Hp(a)) + (100 - w.Hp(b)), 16);
}

struct MineWorld : StrikerWorld {
    MineWorld() { spirit = Skill<SpiritAssault>(40); }
    // A plain unit stands in for the mine. The tests raise the mine event by hand, so the mine
    // only has to supply a position.
    Actor* Mine(engine::Vector3 at) {
        Actor* mine = bw.Spawn("units/Unit", at);
        bw.Frame();
        return mine;
    }
    // Null both when there is no turret and when it is not a LifeTimeActor.
    LifeTimeActor* Turret() const { return dynamic_cast<LifeTimeActor*>(spirit->CurrentTurret()); }
    SpiritAssault* spirit = nullptr;
};

TEST(SpiritAssault, AMineCallsATurretThereAndASecondMineReplacesIt) {
    MineWorld w;
    ASSERT_TRUE(w.spirit);
    Actor* first = w.Mine({1, 0.5f, 0});
    // The second argument is the mine's owner. The turret is there as soon as the event returns.
    BattleEvents::TriggerMine(first, w.striker);
    LifeTimeActor* turret = w.Turret();
    ASSERT_TRUE(turret);
    EXPECT_NEAR(w.At(turret).x, 1, 1e-5f);
    EXPECT_NEAR(w.At(turret).y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(turret->LifeTime(), 5);
    EXPECT_EQ(turret->TeamId(), w.striker->TeamId());

    Actor* second = w.Mine({9, 0, 0});  // outside the movement bound
    BattleEvents::TriggerMine(second, w.striker);
    LifeTimeActor* next = w.Turret();
    ASSERT_TRUE(next && next != turret);
    // The replaced turret is not destroyed on the spot, which is why its life time can still be
    // read here.
    EXPECT_FLOAT_EQ(turret->LifeTime(), 0);  // the old one ends at its next frame
    // The mine at x = 9 is beyond the bound, so the turret is pulled in to 5.5.
    EXPECT_NEAR(w.At(next).x, 5.5f, 1e-5f);
}

TEST(SpiritAssault, IgnoresOtherOwnersAndFailedRollsAndForgetsAFallenTurret) {
    MineWorld w;
    ASSERT_TRUE(w.spirit);
    Actor* mine = w.Mine({1, 0, 0});
    BattleEvents::TriggerMine(mine, mine);  // another owner's mine
    EXPECT_EQ(w.Turret(), nullptr);
    BattleEvents::TriggerMine(mine, w.striker);
    LifeTimeActor* turret = w.Turret();
    ASSERT_TRUE(turret);

    // With no chance the roll fails, and a failed roll must leave the standing turret alone,
    // neither replaced nor cut short.
    w.spirit->SetChance(0);
    BattleEvents::TriggerMine(w.Mine({2, 0, 0}), w.striker);
    EXPECT_EQ(w.Turret(), turret);
    EXPECT_FLOAT_EQ(turret->LifeTime(), 5);

    BattleEvents::HealthZero(w.bw.IdOf(turret));
    EXPECT_EQ(w.Turret(), nullptr);
    // Being forgotten also changes the turret's life time, from the 5 it was called with to 14.
    EXPECT_FLOAT_EQ(turret->LifeTime(), 14);
}

// Without a target the skill still runs to its end, leaves the caster in place and must give
// movement back.
TEST(TeleporNextToEnemy, LandsBehindTheTargetFacingItOrStaysWithoutOne) {
    StrikerWorld w;
    auto* blink = w.Skill<BaseSkill>(41);
    ASSERT_TRUE(blink);
    blink->Cast();  // no target yet
    w.RunUntilDone(blink, 10);
    EXPECT_NEAR(w.At(w.striker).x, 0, 1e-5f);
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());

    Actor* target = w.Enemy({2, 0.5f, 0});
    w.striker->TargetFinder()->SetCurrentTargetEnemy(target);
    // Worked out before the cast from the target's pose: its rear point, then half the caster's
    // width further back, against the way the target faces.
    engine::Vector3 expected =
        target->RearPosition() - target->MovementEngine()->FacingDirection() * (w.striker->Width() / 2);
    // The cast without a target may have started the cooldown, which would stop this second one.
    blink->ResetCooldown();
    blink->Cast();
    w.RunUntilDone(blink, 10);
    EXPECT_NEAR(w.At(w.striker).x, expected.x, 1e-4f);
    EXPECT_NEAR(w.At(w.striker).y, expected.y, 1e-4f);
    // Positive when the offset to the target and the caster's facing have the same sign. From 2.5
    // towards a target at 2, the offset -0.5 times a sign of -1 gives 0.5.
    float towards = (w.At(target).x - w.At(w.striker).x) * w.striker->MovementEngine()->DirectionSign();
    EXPECT_GT(towards, 0);  // it faces the target
    EXPECT_FALSE(w.striker->MovementEngine()->BlockMovement());
}

// The block belongs to the status, so the end of the skill must not lift it as it does in the test
// above.
TEST(TeleporNextToEnemy, LeavesMovementBlockedUnderAMovementBlockingStatus) {
    StrikerWorld w;
    auto* blink = w.Skill<BaseSkill>(41);
    ASSERT_TRUE(blink);
    w.striker->StatusEngine()->AddStatus(w.striker->gameObject(), 1, w.bw.world.Template("statuses/Blocker"),
                                         true);
    blink->Cast();
    w.RunUntilDone(blink, 10);
    EXPECT_TRUE(w.striker->MovementEngine()->BlockMovement());
}

}  // namespace
}  // namespace strikes
