// A pooled trap pulls the first enemy at its height onto it, gives it the trap's status for the trap's
// duration, damages it, waits for the status to end and goes back to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../capture/CaptureHelpers.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/traps/Trap.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/StatusTag.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;
using Framework::Status::BaseStatus;

// Places traps through a warmed pool, puts units on or near them and steps the world until the
// trap springs, holds or ends. Warming matters: a finished trap is then switched off and kept, so
// Out() can still read it through the same pointer, where an unpooled object would be destroyed.
// StatusFrom() ties a status to its trap by comparing SourceId with the instance id of the Trap
// component, not of its game object, and gives null when the victim carries none from that trap.
struct TrapScene {
    BattleWorld bw;
    Trap* Place(const std::string& path, engine::Vector3 at = {}) {
        engine::GameObject* t = bw.world.Template(path);
        PoolFactory::WarmPool(t, 1);
        engine::GameObject* made = PoolFactory::Spawn(t, at, engine::Quaternion::Identity());
        return made ? made->GetComponent<Trap>() : nullptr;
    }
    BaseStatus* StatusFrom(Actor* victim, Trap* trap) {
        for (const auto& s : victim->StatusEngine()->Statuses())
            if (s && s->SourceId == trap->GetInstanceID()) return s.Get();
        return nullptr;
    }
};

bool Out(Trap* trap) {
    return !trap->gameObject()->activeSelf();
}

TEST(Trap, SpringsOnTheFirstEnemyStandingAtItsHeight) {
    struct Case {
        const char* name;
        const char* victim;
        float dy;
        bool springs;
    };
    const Case cases[] = {
        {"an enemy at its height", "units/Unit", 0.15f, true},
        {"an enemy above its reach", "units/Unit", 0.3f, false},
        {"a unit of a layer outside its mask", "units/Enemy", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene s;
        Trap* trap = s.Place("capture/traps/Spike");
        Actor* victim = s.bw.Spawn(c.victim, {0.1f, c.dy, 0});
        s.bw.Frames(3);
        EXPECT_EQ(trap->Triggered(), c.springs);
        if (!c.springs) {
            EXPECT_EQ(victim->Health()->CurrentHealth(), 100);
            continue;
        }
        EXPECT_EQ(trap->Target(), victim);
        engine::Vector3 at = victim->CachedTransform()->position();
        EXPECT_FLOAT_EQ(at.x, 0);
        // The victim stood at (0.1, 0.15) and has been pulled to the trap at the origin, resting
        // 0.1 above it.
        EXPECT_FLOAT_EQ(at.y, 0.1f);
        EXPECT_FLOAT_EQ(victim->Health()->CurrentHealth(), 85);
        ASSERT_NE(s.StatusFrom(victim, trap), nullptr);
    }
}

TEST(Trap, EachVictimKeepsItsTrapsDurationAndTheSharedStatusTemplateIsNeverChanged) {
    TrapScene s;
    BaseStatus* shared = s.bw.world.Template("capture/statuses/Snare")->GetInterface<BaseStatus>();
    // The template's 9 s differs from each duration expected from a trap below (2, 4 and 1), so a
    // value taken from the wrong place shows up at once.
    ASSERT_FLOAT_EQ(shared->Duration(), 9);
    Trap* shortTrap = s.Place("capture/traps/Spike", {-2, 0, 0});
    Trap* longTrap = s.Place("capture/traps/SpikeLong", {2, 0, 0});
    Trap* halved = s.Place("capture/traps/Spike", {0, -1.5f, 0});
    EXPECT_FLOAT_EQ(shared->Duration(), 9);

    Actor* a = s.bw.Spawn("units/Unit", {-2, 0, 0});
    Actor* b = s.bw.Spawn("units/Unit", {2, 0, 0});
    Actor* c = s.bw.Spawn("units/Unit", {0, -1.5f, 0});
    // Set before the frames that let the trap spring, so it already applies when the status is
    // given: 2 s x 0.5 = 1 s.
    c->StatusEngine()->SetNegativeStatusDurationMul(0.5f);  // harmful statuses last half as long on c
    s.bw.Frames(3);
    ASSERT_NE(s.StatusFrom(a, shortTrap), nullptr);
    ASSERT_NE(s.StatusFrom(b, longTrap), nullptr);
    ASSERT_NE(s.StatusFrom(c, halved), nullptr);
    EXPECT_FLOAT_EQ(s.StatusFrom(a, shortTrap)->Duration(), 2);
    EXPECT_FLOAT_EQ(s.StatusFrom(b, longTrap)->Duration(), 4);
    EXPECT_FLOAT_EQ(s.StatusFrom(c, halved)->Duration(), 1);
    EXPECT_FLOAT_EQ(shared->Duration(), 9);

    // A skill giving the same status later still gets the template's own duration.
    BaseStatus* fromSkill = a->StatusEngine()->AddStatus(a->gameObject(), 999,
                                                         s.bw.world.Template("capture/statuses/Snare"), true);
    ASSERT_NE(fromSkill, nullptr);
    // The victim still carries the trap's 2 s status; a result of 2 here would mean the trap's
    // duration had leaked into the template or its copies.
    EXPECT_FLOAT_EQ(fromSkill->Duration(), 9);
}

TEST(Trap, SpringsOnceHoldsWhileItsStatusLastsThenPlaysItsEndAndGoesBack) {
    TrapScene s;
    Trap* trap = s.Place("capture/traps/Spike");
    Actor* first = s.bw.Spawn("units/Unit", {0, 0, 0});
    s.bw.Frames(3);
    ASSERT_EQ(trap->Target(), first);
    // Arrives within reach only after the trap has sprung, so it must get no status and no damage.
    Actor* second = s.bw.Spawn("units/Unit", {0.1f, 0, 0});
    s.bw.Frames(3);
    EXPECT_EQ(trap->Target(), first);
    EXPECT_EQ(s.StatusFrom(second, trap), nullptr);
    EXPECT_FLOAT_EQ(second->Health()->CurrentHealth(), 100);

    // Spring (0.2 s), then idle while the 2 s status lasts.
    s.bw.Frames(30);
    engine::SkeletonAnimation* look = trap->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
    EXPECT_EQ(look->CurrentAnimationName(), "idle");
    // 3 + 3 + 30 + 60 = 96 frames, or 1.6 s, since the first unit came: the 2 s status is still
    // running, so the trap must still be out.
    s.bw.Frames(60);
    EXPECT_FALSE(Out(trap));
    ASSERT_TRUE(RunUntil(
        s.bw, [&] { return look->CurrentAnimationName() == "die"; }, 60));
    // The order matters: the status is gone by the time the end animation plays, and the trap
    // leaves the field only after that.
    EXPECT_EQ(s.StatusFrom(first, trap), nullptr);
    EXPECT_FALSE(Out(trap));
    EXPECT_TRUE(RunUntil(
        s.bw, [&] { return Out(trap); }, 20));
}

TEST(Trap, ATrapThatCatchesNothingLastingEndsOnItsOwn) {
    struct Case {
        const char* name;
        const char* trap;
        bool immuneVictim;
        // At 60 frames a second, 2 s of life and a 0.2 s end make 132 frames; a 0.2 s spring and a
        // 0.2 s end make 24. The ranges leave a few frames of slack.
        int minFrames, maxFrames;  // until the trap is back in the pool
    };
    const Case cases[] = {
        // Never springs: 2 s of life, then its 0.2 s end.
        {"a trap without a status", "capture/traps/SpikeBare", false, 130, 136},
        // Springs, but the victim refuses the status: done once the 0.2 s spring has played.
        {"a victim immune to the status", "capture/traps/Spike", true, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrapScene s;
        Trap* trap = s.Place(c.trap);
        Actor* victim = s.bw.Spawn("units/Unit", {0, 0, 0});
        // Must precede the first frame, or the trap could give its status before the immunity
        // holds.
        if (c.immuneVictim) victim->StatusEngine()->SetImmune(Framework::Status::StatusTag::CC, true);
        int frames = FramesUntil(
            s.bw, [&] { return Out(trap); }, 300);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(s.StatusFrom(victim, trap), nullptr);
    }
}

TEST(Trap, ASprungTrapWhoseVictimIsGoneWaits) {
    TrapScene s;
    Trap* trap = s.Place("capture/traps/Spike");
    Actor* victim = s.bw.Spawn("units/Unit", {0, 0, 0});
    s.bw.Frames(3);
    ASSERT_TRUE(trap->Triggered());
    PoolFactory::Despawn(victim->gameObject());  // a unit no pool warmed is destroyed
    // 300 frames are 5 s, well past both the 2 s status and the 2 s life of an unsprung trap, so
    // neither may end this one.
    s.bw.Frames(300);
    EXPECT_FALSE(Out(trap));
    // The trap must report null for a destroyed victim instead of handing out a stale pointer.
    EXPECT_EQ(trap->Target(), nullptr);
}

}  // namespace
}  // namespace battletest
