// The nodes that take a unit or the player out of the fight's flow: the capture of the caster's target
// into a holder, and the tap challenge with its one outcome.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "../capture/CaptureHelpers.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/nodes/QuickTimeEventTask.h"
#include "engine/Input.h"
#include "framework/attributes/AttributeGroup.h"

namespace battletest {
namespace {

using Framework::Character::BattleEvents;
using Framework::Character::CaptureTarget;
using Framework::Tasks::QuickTimeEventTask;

// Each test, and each case of a table, builds its own world, because Holders searches the whole
// engine and a holder left by an earlier case would spoil the counts.
struct CatchWorld {
    BattleWorld bw;
    Actor* caster = bw.Spawn("nodes/Catcher", {0, 0, 0});
    CatchWorld() { bw.Frames(2); }
    Actor* Victim(engine::Vector3 at) {
        Actor* v = bw.Spawn("units/Enemy", at);
        bw.Frame();
        return v;
    }
    // The target is set before the cast because the capture takes the caster's current target. A
    // null target is allowed and gives the case with nobody to catch. The closing frame lets the
    // skill's graph run, so callers can check the result at once.
    void CastAt(int skill, Actor* target) {
        caster->TargetFinder()->SetCurrentTargetEnemy(target);
        caster->SkillEngine()->GetSkillById(skill)->Cast();
        bw.Frame();
    }
    std::vector<CaptureTarget*> Holders() { return bw.world.engine().FindObjectsOfType<CaptureTarget>(); }
    // Looks a holder up by its captive, for tests where several holders stand at once. It gives
    // null when nobody holds the actor, which includes a holder that has already let it go.
    CaptureTarget* HolderOf(Actor* a) {
        for (CaptureTarget* h : Holders())
            if (h->Target() == a) return h;
        return nullptr;
    }
};

// The distances 1.9 and 2.1 bracket the reach closely. Squared they are 3.61 and 4.41, so
// comparing a squared distance with a plain radius of about 2 would lose even the near victim.
TEST(CaptureTargetTask, CatchesOnlyWithinTheSquaredRadiusAndAlwaysCompletes) {
    struct Case {
        const char* name;
        bool hasTarget;
        float distance;
        bool caught;
    } cases[] = {
        {"1.9 away", true, 1.9f, true}, {"2.1 away", true, 2.1f, false}, {"no target", false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatchWorld w;
        // Without a target the distance is 0, so the victim stands right on the caster and only
        // the missing target can keep it free.
        Actor* victim = w.Victim({c.distance, 0, 0});
        w.CastAt(90, c.hasTarget ? victim : nullptr);
        // One frame is enough for the skill to end in all three cases. A node that waited for a
        // catch would leave the caster stuck in the skill when the target is missing or too far.
        EXPECT_FALSE(w.caster->SkillEngine()->GetSkillById(90)->IsExecuting());
        // This has to be an ASSERT, since the code below takes the first holder and would index an
        // empty list.
        ASSERT_EQ(w.Holders().size(), c.caught ? 1u : 0u);
        EXPECT_EQ(SwitchedOn(victim), !c.caught);
        if (!c.caught) continue;
        CaptureTarget* holder = w.Holders()[0];
        Actor* holderActor = holder->gameObject()->GetInterface<Actor>();
        EXPECT_EQ(holder->Target(), victim);
        EXPECT_FALSE(Shown(victim));
        // The holder stands where the target stood, 0.2 lower, on the caster's side, with half its stats.
        engine::Vector3 at = holder->transform()->position();
        EXPECT_FLOAT_EQ(at.x, c.distance);
        EXPECT_FLOAT_EQ(at.y, -0.2f);
        EXPECT_EQ(holderActor->TeamId(), 0);
        EXPECT_FLOAT_EQ(holderActor->Attribute()->GetAttributeBaseValue("hp"),
                        w.caster->Attribute()->GetAttributeBaseValue("hp") * 0.5f);
    }
}

// Skill 91 switches the captive off at once but hides it later. At about 0.25 s it is out of the
// fight yet still drawn, and at about 0.6 s it is gone, so the delay lies between the two.
TEST(CaptureTargetTask, ADelayedCaptiveStaysInViewThenVanishes) {
    CatchWorld w;
    Actor* victim = w.Victim({1, 0, 0});
    w.CastAt(91, victim);
    w.bw.world.Seconds(0.25f);
    EXPECT_TRUE(Shown(victim));
    EXPECT_FALSE(SwitchedOn(victim));
    EXPECT_NE(w.HolderOf(victim), nullptr);
    w.bw.world.Seconds(0.35f);
    EXPECT_FALSE(Shown(victim));
}

TEST(CaptureTargetTask, TheDelayedHideFallsOnItsOwnCaptiveOnlyWhileItIsHeld) {
    // A second capture within the delay: each captive vanishes on its own time.
    {
        CatchWorld w;
        Actor* first = w.Victim({1, 0, 0});
        Actor* second = w.Victim({-1, 0, 0});
        w.CastAt(91, first);
        w.bw.world.Seconds(0.2f);
        w.CastAt(91, second);
        // The first captive has now been held for a little over 0.55 s and the second for 0.35 s.
        // If the second capture restarted or took over the pending hide, the first would still be
        // in view or the second would already be gone.
        w.bw.world.Seconds(0.35f);
        EXPECT_FALSE(Shown(first));
        EXPECT_TRUE(Shown(second));
        w.bw.world.Seconds(0.2f);
        EXPECT_FALSE(Shown(second));
    }
    // A holder that falls within the delay gives its captive back, and the captive stays in view.
    {
        CatchWorld w;
        Actor* victim = w.Victim({1, 0, 0});
        w.CastAt(91, victim);
        w.bw.world.Seconds(0.2f);
        // The holder is looked up while it still has its captive. Once it falls its Target is null
        // and HolderOf could no longer find it.
        CaptureTarget* holder = w.HolderOf(victim);
        ASSERT_NE(holder, nullptr);
        holder->gameObject()->GetInterface<Actor>()->Health()->SetCurrentHealth(0);
        // This wait takes the clock to about 0.7 s after the capture, beyond the moment of the
        // hide, so a hide still pending after the release would show here.
        w.bw.world.Seconds(0.5f);
        EXPECT_EQ(holder->Target(), nullptr);
        EXPECT_TRUE(SwitchedOn(victim));
        EXPECT_TRUE(Shown(victim));
    }
}

// What the tap challenge announced and settled.
struct ChallengeLog {
    // Announcements are kept in order with their id, so comparing the whole list also catches a
    // repeated or swapped one.
    std::vector<std::pair<int, bool>> announced;
    int succeeded = 0, failed = 0;
    void OnQte(int id, bool active) { announced.emplace_back(id, active); }
    // The listeners hold a bare pointer to this log, so the log must stay alive for as long as the
    // node can still settle.
    void Listen(QuickTimeEventTask* node) {
        node->Succeeded().AddListener([this] { ++succeeded; });
        node->Failed().AddListener([this] { ++failed; });
    }
};

struct TapWorld {
    CatchWorld w;
    std::shared_ptr<ChallengeLog> log = std::make_shared<ChallengeLog>();
    BattleEvents::Callback<int, bool> handler{log, &ChallengeLog::OnQte};
    // Members are initialised in the order they are declared, so w must stay above this one: the
    // node is looked up under its caster. The handler likewise needs the log made first.
    QuickTimeEventTask* node = w.caster->gameObject()
                                   ->transform()
                                   ->Find("Tap/Challenge")
                                   ->gameObject()
                                   ->GetComponent<QuickTimeEventTask>();
    TapWorld() {
        BattleEvents::Listen(BattleEvents::Key::QUICKTIME, handler);
        log->Listen(node);
    }
    // The listener list is reached through static calls and does not belong to this world, so the
    // handler has to be taken off before the next test casts its own challenge.
    ~TapWorld() { BattleEvents::Unlisten(BattleEvents::Key::QUICKTIME, handler); }
    // Press and release each get a frame of their own, so a tap costs two frames: 25 taps take 50
    // frames, or about 0.8 s.
    void Tap() {
        auto& input = engine::Input::Get();
        input.PushPointer({640, 360}, true);
        w.bw.Frame();
        input.PushPointer({640, 360}, false);
        w.bw.Frame();
    }
    void Taps(int n) {
        for (int i = 0; i < n; ++i) Tap();
    }
    Framework::Skills::BaseSkill* Skill() { return w.caster->SkillEngine()->GetSkillById(92); }
};

// 25 taps is the least that succeeds, and 24 fails. The 40 case goes on for 15 taps past the goal
// and must still give a single success.
TEST(QuickTimeEventTask, TheTapsWithinTheTimeDecideOneOutcome) {
    struct Case {
        int taps;
        int succeeded, failed;
    } cases[] = {{25, 1, 0}, {24, 0, 1}, {40, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        TapWorld t;
        t.Skill()->Cast();
        t.w.bw.Frame();
        ASSERT_EQ(t.log->announced, (std::vector<std::pair<int, bool>>{{7, true}}));
        t.Taps(c.taps);  // at most 80 frames of the 300 allowed
        // Waiting out the full time settles the 24-tap case, and gives the cases already won the
        // chance to fail as well, which they must not.
        t.w.bw.world.Seconds(5);
        EXPECT_EQ(t.log->succeeded, c.succeeded);
        EXPECT_EQ(t.log->failed, c.failed);
        EXPECT_EQ(t.log->announced, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
    }
}

TEST(QuickTimeEventTask, FailureComesWhenTheTimeRunsOutNotBefore) {
    TapWorld t;
    t.Skill()->Cast();
    t.w.bw.Frame();
    t.Taps(24);
    t.w.bw.world.Seconds(4.0f);  // 0.8 s of taps and 4 s more: still inside the 5 s
    EXPECT_EQ(t.log->failed, 0);
    // 0.8 s of taps, 4 s and 0.3 s make 5.1 s, just past the limit.
    t.w.bw.world.Seconds(0.3f);
    EXPECT_EQ(t.log->failed, 1);
}

TEST(QuickTimeEventTask, TapsOutsideTheRunningStepAreNotCounted) {
    TapWorld t;
    t.Taps(30);  // before the challenge
    t.Skill()->Cast();
    t.w.bw.Frame();
    EXPECT_EQ(t.node->TapCount(), 0);
    // With no taps in the step, the wait alone runs the challenge out, so the next 30 taps fall
    // after its end.
    t.w.bw.world.Seconds(5.2f);
    EXPECT_EQ(t.log->failed, 1);
    t.Taps(30);  // after its step ended
    EXPECT_EQ(t.node->TapCount(), 0);
    EXPECT_EQ(t.log->succeeded, 0);
}

// The 6 s would run the time out and the 30 later taps would pass the goal of 25, so a challenge
// still alive after the stop would settle one way or the other. The closing announcement must come
// all the same, for whoever reacted to the opening one.
TEST(QuickTimeEventTask, AStoppedChallengeIsAnnouncedOverWithNeitherOutcome) {
    TapWorld t;
    t.Skill()->Cast();
    t.w.bw.Frame();
    t.Taps(10);
    t.Skill()->Stop();
    t.w.bw.world.Seconds(6);
    t.Taps(30);
    EXPECT_EQ(t.log->succeeded + t.log->failed, 0);
    EXPECT_EQ(t.log->announced, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
}

TEST(QuickTimeEventTask, AFrameThatBringsTheTapsAndTheEndOfTimeGivesSuccessOnce) {
    // Time allowed 0, one tap asked: the first run sees both the time out and the taps reached.
    BattleWorld bw;
    auto* node = bw.world.Spawn<QuickTimeEventTask>("nodes/TapNow");
    ASSERT_NE(node, nullptr);
    ChallengeLog log;
    log.Listen(node);
    bw.Frame();
    // The node is driven by hand here, without a runner, so that the tap surely falls between
    // Begin and the first Run.
    node->Begin();
    node->OnFingerTap();
    node->Run();
    node->Run();  // a second run in the same step settles nothing more
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_EQ(log.succeeded, 1);
    EXPECT_EQ(log.failed, 0);
    // Run after End must not settle the challenge again, though the time is still out.
    node->End();
    node->Run();
    EXPECT_EQ(log.succeeded + log.failed, 1);
}

}  // namespace
}  // namespace battletest
