// The fighting Rorar boss: its minions come at half health, each later threshold calls them back to
// buff the boss, a fallen minion never holds a recall up, and the boss's death takes its minions along.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/bosses/RorarActor.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/statemachine/EmptyState.h"

namespace bosstest {
namespace {

using battletest::BattleWorld;
using namespace Framework::Character;
using BrackwynGames::StateMachine::EmptyState;

// A Rorar at x = 1 with 1000 of 1000 health, run for two frames to show that full health summons
// nothing. Tests then lower its health and step frames themselves.
struct Fight {
    BattleWorld bw;
    RorarActor* boss = nullptr;
    Fight() {
        boss = dynamic_cast<RorarActor*>(bw.Spawn("bosses/Rorar", {1, 0, 0}));
        // The ASSERT macros return from the enclosing function and cannot be used in a
        // constructor, so this is an EXPECT.
        EXPECT_NE(boss, nullptr);
        boss->Health()->SetMaxHealth(1000);  // before its first frame: no attribute updater fills it
        boss->Health()->SetCurrentHealth(1000);
        bw.Frames(2);
        EXPECT_FALSE(boss->SummonedMinions());
    }
    // Writes health directly, without a hit, as a share of the 1000 set in the constructor: 0.45
    // gives 450. A test that changes the maximum cannot rely on the fraction.
    void HealthTo(float fraction) { boss->Health()->SetCurrentHealth(1000 * fraction); }
    // In the recall tests this rises by one for each minion that has come back: 1 with the ice
    // minion alone, 2 once both have arrived.
    int Buffs() const {
        return boss->StatusEngine()->CountStatus(typeid(Framework::Status::BaseStatus),
                                                 boss->gameObject()->GetInstanceID());
    }
};

TEST(RorarActor, MinionsComeAtHalfHealthAndEachThresholdCallsThemBack) {
    struct Case {
        float health;
        int recalls;
        float nextThreshold;
    };
    // The first threshold is 0.5 and each recall lowers it by 0.08. At 0.30 health the thresholds
    // 0.5, 0.42 and 0.34 are met, giving three recalls and leaving 0.26. At 0.0001 seven are met,
    // down to 0.02, and the next stops at 0 instead of going negative, so no eighth recall
    // follows.
    const Case cases[] = {{0.6f, 0, 0.5f}, {0.45f, 1, 0.42f}, {0.30f, 3, 0.26f}, {0.0001f, 7, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Fight f;
        f.HealthTo(c.health);
        f.bw.Frame();
        // Half health itself already summons; the limit is inclusive.
        EXPECT_EQ(f.boss->SummonedMinions(), c.health <= 0.5f);
        EXPECT_FALSE(f.boss->CallingBackMinions());  // the recall waits for the next frame
        if (c.health <= 0.5f) {
            ASSERT_NE(f.boss->FireMinion(), nullptr);
            ASSERT_NE(f.boss->IceMinion(), nullptr);
            EXPECT_EQ(f.boss->FireMinion()->TeamId(), f.boss->TeamId());
            EXPECT_EQ(f.boss->IceMinion()->MovementEngine()->MovementBound(),
                      f.boss->MovementEngine()->MovementBound());
        }
        // The minions stand on the boss, so every recall ends in the frame it starts.
        int recalls = 0;
        // Recalls are counted by the threshold moving, because one that starts and ends within a
        // frame never shows CallingBackMinions between frames. The value is read before the loop
        // so that the first change counts too.
        float last = f.boss->CurrentBuffHealthPercentage();
        // Twelve frames exceed the seven recalls of the lowest case, so the spare ones show that
        // the threshold then rests.
        for (int i = 0; i < 12; ++i) {
            f.bw.Frame();
            // Adds at most one per frame, so the expected totals also require that two thresholds
            // are not used up in the same frame.
            if (f.boss->CurrentBuffHealthPercentage() != last) ++recalls;
            last = f.boss->CurrentBuffHealthPercentage();
        }
        EXPECT_EQ(recalls, c.recalls);
        EXPECT_NEAR(f.boss->CurrentBuffHealthPercentage(), c.nextThreshold, 1e-4f);
        EXPECT_FALSE(f.boss->CallingBackMinions());
        EXPECT_FALSE(f.boss->Health()->Invincible());
        EXPECT_EQ(f.Buffs() > 0, c.recalls > 0);
    }
}

TEST(RorarActor, ARecallHoldsTheBossUntilBothMinionsWalkedBack) {
    Fight f;
    f.HealthTo(0.5f);
    f.bw.Frame();  // summoned
    Actor* fire = f.boss->FireMinion();
    // Two units from the boss at x = 1, which keeps this recall from ending in the frame it
    // starts.
    fire->MovementEngine()->Teleport({3, 0, 0});
    f.bw.Frame();  // the recall starts; the ice minion is already there
    EXPECT_TRUE(f.boss->CallingBackMinions());
    EXPECT_TRUE(f.boss->Health()->Invincible());
    EXPECT_TRUE(fire->Health()->Invincible());
    // Arrival is handled per minion: the ice minion has already given its buff and lost its
    // invincibility, while the boss and the fire minion keep theirs until the fire minion is back.
    EXPECT_TRUE(f.boss->BuffIce());
    EXPECT_FALSE(f.boss->BuffFire());
    EXPECT_EQ(f.Buffs(), 1);
    EXPECT_FALSE(f.boss->IceMinion()->Health()->Invincible());

    // 2 units at 5 per second: under half a second.
    f.bw.world.Seconds(0.3f);
    EXPECT_TRUE(f.boss->IsCurrentState<EmptyState>());  // standing still while they come
    EXPECT_TRUE(f.boss->CallingBackMinions());
    EXPECT_LT(fire->transform()->position().x, 3.0f);
    // Now 0.6 seconds in all, past the 0.4 the walk needs.
    f.bw.world.Seconds(0.3f);
    EXPECT_FALSE(f.boss->CallingBackMinions());
    EXPECT_FALSE(f.boss->Health()->Invincible());
    EXPECT_FALSE(fire->Health()->Invincible());
    EXPECT_EQ(f.Buffs(), 2);
    // The boss leaves its standing state a frame after the recall is over, not in the same one.
    f.bw.Frame();
    EXPECT_TRUE(f.boss->IsCurrentState<ActorIdleState>());
}

TEST(RorarActor, AFallenMinionCountsAsArrivedSoTheBossNeverStaysInvincible) {
    struct Case {
        const char* name;
        bool beforeRecall;  // it fell before the recall began, or while walking back
    };
    const Case cases[] = {{"fallen before", true}, {"fallen on the way", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fight f;
        f.HealthTo(0.5f);
        f.bw.Frame();
        Actor* fire = f.boss->FireMinion();
        // Far enough that the recall cannot finish on arrival in its first frame, which leaves
        // time for the minion to fall on the way.
        fire->MovementEngine()->Teleport({4, 0, 0});
        if (c.beforeRecall) {
            f.bw.Hit(fire, nullptr, 100000);
            fire->ChangeState<ActorDeathState>();
        }
        f.bw.Frame();
        // With the minion already dead the recall may start and finish in this one frame, so the
        // check binds only the other case.
        EXPECT_TRUE(f.boss->CallingBackMinions() || c.beforeRecall);
        if (!c.beforeRecall) {
            // The recall has made the minion invincible, and the hit below has to get through.
            fire->Health()->SetInvincible(false);
            f.bw.Hit(fire, nullptr, 100000);
            fire->ChangeState<ActorDeathState>();
        }
        f.bw.Frames(3);
        EXPECT_FALSE(f.boss->CallingBackMinions());
        EXPECT_FALSE(f.boss->Health()->Invincible());
        EXPECT_EQ(f.Buffs(), 1);  // only the ice minion's buff
        // One threshold was used, 0.5 to 0.42; with health at 0.5 the next is not met.
        EXPECT_NEAR(f.boss->CurrentBuffHealthPercentage(), 0.42f, 1e-4f);
    }
}

TEST(RorarActor, TheBossesDeathPutsItsMinionsToDeath) {
    Fight f;
    f.HealthTo(0.5f);
    f.bw.Frames(3);
    // Both pointers are taken before the death, because the boss drops its own and reads null
    // afterwards.
    Actor* fire = f.boss->FireMinion();
    Actor* ice = f.boss->IceMinion();
    f.boss->SetDie(true);
    f.bw.Frames(2);
    for (Actor* minion : {fire, ice}) {
        EXPECT_FALSE(minion->EnableAI());
        EXPECT_TRUE(minion->IsCurrentState<ActorDeathState>());
    }
    EXPECT_EQ(f.boss->FireMinion(), nullptr);
    EXPECT_EQ(f.boss->IceMinion(), nullptr);
    EXPECT_EQ(f.bw.recorder->Count("acdie " + std::to_string(f.bw.IdOf(fire))), 1);  // put to death once
}

// The warmed pool hands the same object back on the second spawn, so whatever the first fight left
// in it would show in the second.
TEST(RorarActor, APooledRorarSpawnedAgainSummonsAgain) {
    BattleWorld bw;
    BrackwynGames::Pooling::PoolFactory::WarmPool(bw.world.Template("bosses/Rorar"), 1);
    auto* boss = dynamic_cast<RorarActor*>(bw.Spawn("bosses/Rorar", {1, 0, 0}));
    boss->Health()->SetMaxHealth(1000);
    boss->Health()->SetCurrentHealth(400);
    bw.Frames(3);
    ASSERT_TRUE(boss->SummonedMinions());
    boss->SetDie(true);
    BrackwynGames::Pooling::PoolFactory::Despawn(boss->gameObject());
    bw.Frame();
    auto* again = dynamic_cast<RorarActor*>(bw.Spawn("bosses/Rorar", {1, 0, 0}));
    // Without the same instance the checks below would look at a fresh boss and say nothing about
    // resetting.
    ASSERT_EQ(again, boss);
    // Read before any frame runs: the flag and the minion pointers are already reset when the
    // spawn returns.
    EXPECT_FALSE(again->SummonedMinions());
    EXPECT_EQ(again->FireMinion(), nullptr);
    again->Health()->SetCurrentHealth(450);
    bw.Frame();
    EXPECT_TRUE(again->SummonedMinions());
    EXPECT_NE(again->FireMinion(), nullptr);
}

TEST(RorarActor, SummonGivesNoMinionForATemplateWithoutAnActor) {
    Fight f;
    MinionPrefab none;
    none.Prefab = f.bw.world.Template("bosses/NoActor");
    // A template lacking an actor and an entry with no template at all both end in null, not in a
    // failure.
    EXPECT_EQ(f.boss->Summon(none), nullptr);
    EXPECT_EQ(f.boss->Summon(MinionPrefab{}), nullptr);
    MinionPrefab fire;
    fire.Prefab = f.bw.world.Template("bosses/FireMinion");
    Actor* minion = f.boss->Summon(fire);
    ASSERT_NE(minion, nullptr);
    // Called directly, with the boss at full health: Summon itself sets the team and places the
    // minion at the boss's x of 1, whatever the thresholds say.
    EXPECT_EQ(minion->TeamId(), 1);
    EXPECT_FLOAT_EQ(minion->transform()->position().x, 1);
}

}  // namespace
}  // namespace bosstest
