// A holder unit keeps one captive switched off inside it and gives it back on release, on its own fall
// and when it leaves the battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaptureHelpers.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/StatusTag.h"
#include "framework/pooling/PoolFactory.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using BrackwynGames::Pooling::PoolFactory;

// Puts one holder and one captive into a fresh world and checks what the captive can do before,
// during and after its captivity. Tests call capture and release on the holder's component, step
// at least one frame so the change settles, then read the captive through the shared probes. The
// status given by the holder is looked up by the component's instance id, which tells it apart
// from a status of the same kind that came from elsewhere. Being held and carrying that status are
// checked separately, because one can exist without the other.
struct Scene {
    // Members are initialised in the order they are declared, and the ones below build on those
    // above: the spawns need the world, the component needs the holder and the id needs the
    // component. Reordering them would read a member before it is set.
    BattleWorld bw;
    Actor* holder = bw.Spawn("capture/units/Holder", {1, 0, 0});
    Actor* captive = bw.Spawn("units/Unit", {-1, 0, 0});
    CaptureTarget* capture = holder->gameObject()->GetComponent<CaptureTarget>();
    int source = capture->GetInstanceID();  // kept: a holder given back unwarmed is destroyed
    Scene() { bw.Frames(2); }
    int Source() const { return source; }
};

TEST(CaptureTarget, ACaptiveIsSwitchedOffInsideTheHolderAndReleaseGivesItBack) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        Scene s;
        s.capture->Capture(s.captive, hide);
        s.bw.Frame();
        EXPECT_EQ(s.capture->Target(), s.captive);
        EXPECT_FALSE(SwitchedOn(s.captive));
        EXPECT_FALSE(LosOn(s.captive));
        // The flag decides only whether the captive is drawn; in both passes it is switched off,
        // out of sight and carries the status.
        EXPECT_EQ(Shown(s.captive), !hide);
        EXPECT_TRUE(s.captive->StatusEngine()->HasStatus(s.Source()));
        engine::Vector3 at = s.captive->CachedTransform()->position();
        // The captive was spawned at x = -1 and the holder at x = 1, so capture has moved it onto
        // the holder, half a unit above the holder's origin.
        EXPECT_FLOAT_EQ(at.x, 1);
        EXPECT_FLOAT_EQ(at.y, 0.5f);

        s.capture->Release();
        s.bw.Frame();
        EXPECT_EQ(s.capture->Target(), nullptr);
        EXPECT_TRUE(SwitchedOn(s.captive));
        EXPECT_TRUE(s.captive->IsCurrentState<ActorIdleState>());
        EXPECT_TRUE(LosOn(s.captive));
        EXPECT_TRUE(Shown(s.captive));
        EXPECT_FALSE(s.captive->StatusEngine()->HasStatus(s.Source()));
    }
}

TEST(CaptureTarget, TheHolderKeepsOneCaptiveAtATime) {
    Scene s;
    Actor* second = s.bw.Spawn("units/Unit", {-2, 0, 0});
    s.bw.Frame();
    s.capture->Capture(s.captive, true);
    Framework::Status::BaseStatus* first = s.capture->StatusInstance();
    ASSERT_NE(first, nullptr);

    // The same actor again: still held, its status given again (the engine refreshes the same copy).
    s.capture->Capture(s.captive, true);
    s.bw.Frame();
    EXPECT_FALSE(SwitchedOn(s.captive));
    EXPECT_EQ(s.capture->StatusInstance(), first);
    // Counted for this holder's id alone: a second copy stacked by the repeated capture would give
    // 2.
    EXPECT_EQ(s.captive->StatusEngine()->CountStatus<Framework::Status::BaseStatus>(s.Source()), 1);

    // Another actor takes its place and the first goes free.
    s.capture->Capture(second, true);
    s.bw.Frame();
    EXPECT_EQ(s.capture->Target(), second);
    EXPECT_TRUE(SwitchedOn(s.captive));
    EXPECT_TRUE(Shown(s.captive));
    EXPECT_FALSE(s.captive->StatusEngine()->HasStatus(s.Source()));
    EXPECT_FALSE(SwitchedOn(second));

    s.capture->Release();
    // The first call has already cleared the target, so this one must cope with having none.
    s.capture->Release();  // empty now: nothing happens
    s.bw.Frame();
    EXPECT_TRUE(SwitchedOn(second));
    EXPECT_EQ(s.capture->Target(), nullptr);
}

TEST(CaptureTarget, AnImmuneCaptiveIsHeldWithoutTheStatusAndReleaseTakesNothingElse) {
    Scene s;
    s.captive->StatusEngine()->SetImmune(Framework::Status::StatusTag::CC, true);
    engine::GameObject* held = s.bw.world.Template("capture/statuses/Held");
    // A status of the same kind from a skill, given with force, that the holder has nothing to do with.
    s.captive->StatusEngine()->AddStatus(s.captive->gameObject(), 4242, held, true);

    s.capture->Capture(s.captive, true);
    s.bw.Frame();
    EXPECT_FALSE(SwitchedOn(s.captive));
    // The immunity turned the holder's own status away, so there is no instance to keep, yet the
    // captive is held all the same. Code that uses the instance must therefore accept null.
    EXPECT_EQ(s.capture->StatusInstance(), nullptr);
    EXPECT_FALSE(s.captive->StatusEngine()->HasStatus(s.Source()));

    s.capture->Release();
    s.bw.Frame();
    EXPECT_TRUE(SwitchedOn(s.captive));
    // With no instance of its own to end, release must not fall back on ending a status of the
    // same kind; the one from source 4242 stays.
    EXPECT_TRUE(s.captive->StatusEngine()->HasStatus(4242));
}

TEST(CaptureTarget, ReleaseLeavesAlonePooledStatusCopiesThatNowServeAnotherUnit) {
    Scene s;
    engine::GameObject* held = s.bw.world.Template("capture/statuses/Held");
    // Exactly one copy is warmed so that the captive's ended status is the one handed out next.
    // The assertion that both pointers are equal guards this; with two different copies the test
    // would prove nothing.
    PoolFactory::WarmPool(held, 1);
    Actor* other = s.bw.Spawn("units/Unit", {-3, 0, 0});
    s.bw.Frame();
    s.capture->Capture(s.captive, true);
    Framework::Status::BaseStatus* copy = s.capture->StatusInstance();
    ASSERT_NE(copy, nullptr);
    // A cleanse ends the captive's status; the pooled copy then goes to another unit.
    s.captive->StatusEngine()->ClearAllStatus(true);
    Framework::Status::BaseStatus* reused =
        other->StatusEngine()->AddStatus(other->gameObject(), 77, held, false);
    ASSERT_EQ(reused, copy);

    s.capture->Release();
    s.bw.Frame();
    EXPECT_TRUE(SwitchedOn(s.captive));
    // The copy the holder once gave now runs on the other unit under source 77. Ending it by its
    // pointer alone would strip a unit the holder never held.
    EXPECT_TRUE(reused->IsRunning());
    EXPECT_TRUE(other->StatusEngine()->HasStatus(77));
}

TEST(CaptureTarget, TheCaptiveGoesFreeWhenTheHolderFallsOrLeavesTheBattle) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> act;
        bool freed;
    };
    const Case cases[] = {
        {"the holder falls", [](Scene& s) { s.bw.Hit(s.holder, nullptr, 1000); }, true},
        {"the holder is given back to the pool",
         [](Scene& s) { PoolFactory::Despawn(s.holder->gameObject()); }, true},
        {"another unit falls",
         [](Scene& s) {
             // A fall elsewhere in the battle must not open this holder, so a third unit is
             // brought in and struck down with the same damage.
             Actor* bystander = s.bw.Spawn("units/Enemy", {3, 0, 0});
             s.bw.Frame();
             s.bw.Hit(bystander, nullptr, 1000);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.capture->Capture(s.captive, true);
        s.bw.Frame();
        c.act(s);
        s.bw.Frames(2);
        EXPECT_EQ(SwitchedOn(s.captive), c.freed);
        EXPECT_EQ(Shown(s.captive), c.freed);
        // The status goes the opposite way to the other two: a freed captive is switched on and
        // shown without it, a held one is off and hidden with it.
        EXPECT_EQ(s.captive->StatusEngine()->HasStatus(s.Source()), !c.freed);
    }
}

TEST(CaptureTarget, ACaptiveThatFellWhileHeldIsShownButStaysDown) {
    Scene s;
    s.capture->Capture(s.captive, true);
    s.bw.Frame();
    // Sets the death flag directly while the captive is still inside, so release finds a dead unit
    // without a hit having been played.
    s.captive->SetDie(true);
    s.capture->Release();
    s.bw.Frame();
    EXPECT_TRUE(Shown(s.captive));
    // Release gives back the picture but not the behaviour: a dead captive stays in its empty
    // state instead of being sent to idle like a living one.
    EXPECT_TRUE(s.captive->IsInEmptyState());
    EXPECT_EQ(s.capture->Target(), nullptr);
}

}  // namespace
}  // namespace battletest
