// The questions a fight brain asks about its unit, and the two decisions that act (death and skill
// choice).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AiProbes.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/decisions/AIDead.h"
#include "battle/actors/decisions/AIEnemyFound.h"
#include "battle/actors/decisions/AIHasCurrentTarget.h"
#include "battle/actors/decisions/AIHasExecutingActiveSkill.h"
#include "battle/actors/decisions/AIHasWaitingSkills.h"
#include "battle/actors/decisions/AIIsBeingCC.h"
#include "battle/actors/decisions/AIIsHurt.h"
#include "battle/actors/decisions/AIIsMoving.h"
#include "battle/actors/decisions/AILockedByExecutingSkill.h"
#include "battle/actors/decisions/AINoSkillAvailable.h"
#include "battle/actors/decisions/AISkillBrain.h"
#include "battle/actors/decisions/AIWin.h"
#include "battle/actors/decisions/HasAvailableActiveSkill.h"
#include "battle/actors/decisions/IsRage.h"
#include "battle/actors/decisions/IsSemiAuto.h"
#include "battle/actors/states/ActorHurtState.h"
#include "battle/actors/states/ActorRageState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"

namespace battletest {
namespace {

using namespace Framework::Character;
using namespace Framework::AI;
using BrackwynGames::AI::BrainDecision;
using Prep = std::function<void(BattleWorld&, Actor*)>;

// Returns a factory instead of a decision: std::function must be copyable, which a unique_ptr is
// not, and each case can then build a fresh decision of its own.
template <class T>
std::function<std::unique_ptr<BrainDecision>()> Make() {
    return [] { return std::make_unique<T>(); };
}

// Each status from a source of its own, so that two of one class never refresh each other.
void AddStatus(BattleWorld& bw, Actor* u, const std::string& path) {
    // The first status gets source 100, the next 101. The numbers stay distinct as long as no
    // status ends between two calls, since the count would then fall back and repeat one.
    int source = 100 + static_cast<int>(u->StatusEngine()->Statuses().size());
    // A fatal assertion leaves only this helper, not the test that called it, so the caller goes
    // on even after a failure here.
    ASSERT_NE(u->StatusEngine()->AddStatus(u->gameObject(), source, bw.world.Template(path), true), nullptr)
        << path;
}
Prep WithStatus(const std::string& path) {
    return [path](BattleWorld& bw, Actor* u) { AddStatus(bw, u, path); };
}
// Casting only queues the skill; the frame lets it start. The second assertion makes sure that the
// case really asks about a running skill.
Prep Casting(int skillId) {
    return [skillId](BattleWorld& bw, Actor* u) {
        ASSERT_TRUE(u->SkillEngine()->CastSkillById(skillId));
        bw.Frame();
        ASSERT_TRUE(u->SkillEngine()->GetSkillById(skillId)->IsExecuting());
    };
}
// The order matters to callers: in Both(Casting(0), Hurt) the frame that starts the skill has
// passed before the hurt flag is raised. Both steps are captured by value, so the result may
// outlive the arguments.
Prep Both(Prep a, Prep b) {
    return [a, b](BattleWorld& bw, Actor* u) {
        a(bw, u);
        b(bw, u);
    };
}
const Prep Nothing = [](BattleWorld&, Actor*) {};
// Only the flag is raised; no damage is dealt, so the unit's health plays no part in the answer.
const Prep Hurt = [](BattleWorld&, Actor* u) { u->IsHurt = true; };

struct Case {
    const char* name;
    std::function<std::unique_ptr<BrainDecision>()> make;
    Prep setup;
    bool expected;
};

// Every case gets a new world and a new unit, so no status, lock or skill leaks into the next one.
// The decision is built after the setup and asked directly, with no frame in between, so it sees
// exactly the state that the setup left.
void RunCases(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        BattleWorld bw;
        Actor* u = bw.Spawn("units/Unit");
        ASSERT_NE(u, nullptr);
        bw.Frame();
        c->setup(bw, u);
        std::unique_ptr<BrainDecision> decision = c->make();
        EXPECT_EQ(decision->Decide(*u), c->expected);
    }
}

TEST(BasicDecisions, AnswerFromTheUnitsParts) {
    // The enemy is placed two units away, and the frames give the unit time to notice it and take
    // it as its target.
    const Prep enemyNear = [](BattleWorld& bw, Actor*) {
        bw.Spawn("units/Enemy", {2, 0, 0});
        bw.Frames(3);
    };
    // These are the basic attack (-1), a button skill (0) and the dash (6). The answer turns to
    // "none available" only if every usable skill is listed, so a skill added to the unit's
    // template has to be added here too.
    const Prep lockAll = [](BattleWorld& bw, Actor* u) {
        for (int id : {-1, 0, 6}) u->SkillEngine()->SetLockSkill(id, true);
        bw.Frame();
    };
    // Several rows work in pairs that differ in one condition. Only skill 0 counts as an executing
    // active skill, not -1 or 6. AINoSkillAvailable also wants the unit idle: all locked gives
    // true, but skill 0 running with -1 locked gives false. Rage needs both the status and a rage
    // state, so removing the state turns the answer to false.
    const Case cases[] = {
        {"not won", Make<AIWin>(), Nothing, false},
        {"won", Make<AIWin>(), [](BattleWorld&, Actor* u) { u->Win = true; }, true},
        {"no enemy in sight", Make<AIEnemyFound>(), Nothing, false},
        {"enemy in sight", Make<AIEnemyFound>(), enemyNear, true},
        {"no target", Make<AIHasCurrentTarget>(), Nothing, false},
        {"target", Make<AIHasCurrentTarget>(), enemyNear, true},
        {"button skill executing", Make<AIHasExecutingActiveSkill>(), Casting(0), true},
        {"basic attack executing", Make<AIHasExecutingActiveSkill>(), Casting(-1), false},
        {"dash executing", Make<AIHasExecutingActiveSkill>(), Casting(6), false},
        {"nothing executing", Make<AIHasExecutingActiveSkill>(), Nothing, false},
        {"a queued skill", Make<AIHasWaitingSkills>(),
         [](BattleWorld&, Actor* u) { ASSERT_TRUE(u->SkillEngine()->CastSkillById(0)); }, true},
        {"no queued skill", Make<AIHasWaitingSkills>(), Nothing, false},
        {"busy with a skill", Make<AILockedByExecutingSkill>(), Casting(0), true},
        {"idle skills", Make<AILockedByExecutingSkill>(), Nothing, false},
        {"skills ready", Make<HasAvailableActiveSkill>(), Nothing, true},
        {"every skill locked", Make<HasAvailableActiveSkill>(), lockAll, false},
        {"every skill locked and idle", Make<AINoSkillAvailable>(), lockAll, true},
        {"skills ready, so some available", Make<AINoSkillAvailable>(), Nothing, false},
        {"nothing available but busy", Make<AINoSkillAvailable>(),
         Both(Casting(0), [](BattleWorld&, Actor* u) { u->SkillEngine()->SetLockSkill(-1, true); }), false},
        {"crowd control", Make<AIIsBeingCC>(), WithStatus("statuses/Blocker"), true},
        {"a status without the tag", Make<AIIsBeingCC>(), WithStatus("statuses/Permanent"), false},
        {"moving", Make<AIIsMoving>(), [](BattleWorld&, Actor* u) { u->MovementEngine()->SetIsMoving(true); },
         true},
        {"standing", Make<AIIsMoving>(), Nothing, false},
        {"raging with a rage state", Make<IsRage>(), WithStatus("ai/statuses/Rage"), true},
        {"raging without a rage state", Make<IsRage>(),
         Both(WithStatus("ai/statuses/Rage"),
              [](BattleWorld&, Actor* u) { u->RemoveState<ActorRageState>(); }),
         false},
        {"calm", Make<IsRage>(), Nothing, false},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(BasicDecisions, SemiAutoOnlyWithoutManualControl) {
    struct Mode {
        bool semiAuto, active, expected;
    };
    // All four combinations are listed, and only semi-auto without manual control gives true. Both
    // flags are set anew for each mode, so one unit can serve them all.
    const Mode modes[] = {
        {false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    IsSemiAuto decision;
    for (const Mode& m : modes) {
        u->PlayerInput()->SetActive(m.active);
        u->PlayerInput()->SetSemiAuto(m.semiAuto);
        EXPECT_EQ(decision.Decide(*u), m.expected) << "semi " << m.semiAuto << " active " << m.active;
    }
}

TEST(BasicDecisions, HurtOnlyWhenAHitMayBreakWhatTheUnitDoes) {
    // The flag alone gives true. Death, a stun, a shackle or a button skill that is not a task
    // skill each turn it to false, while the basic attack does not. StunLike derives from Stun yet
    // leaves the answer true, because the class has to match exactly.
    const Case cases[] = {
        {"hit", Make<AIIsHurt>(), Hurt, true},
        {"not hit", Make<AIIsHurt>(), Nothing, false},
        {"hit but dead", Make<AIIsHurt>(), Both(Hurt, [](BattleWorld&, Actor* u) { u->SetDie(true); }),
         false},
        {"hit while stunned", Make<AIIsHurt>(), Both(Hurt, WithStatus("ai/statuses/Stun")), false},
        {"hit while shackled", Make<AIIsHurt>(), Both(Hurt, WithStatus("ai/statuses/Shackle")), false},
        {"a status derived from Stun is no stun", Make<AIIsHurt>(),
         Both(Hurt, WithStatus("ai/statuses/StunLike")), true},
        {"already in the hurt state", Make<AIIsHurt>(),
         [](BattleWorld& bw, Actor* u) {
             // The frame lets the state change take effect. The flag is then cleared, so a true
             // answer can come only from being in the hurt state.
             u->ChangeState<ActorHurtState>();
             bw.Frame();
             u->IsHurt = false;
         },
         true},
        {"hit during a button skill that is not a task skill", Make<AIIsHurt>(), Both(Casting(0), Hurt),
         false},
        {"hit during the basic attack", Make<AIIsHurt>(), Both(Casting(-1), Hurt), true},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(BasicDecisions, AHitBreaksATaskSkillOnlyWhileItRunsToItsTarget) {
    BattleWorld bw;
    Actor* u = bw.Spawn("ai/units/Charger");
    bw.Frame();
    ASSERT_TRUE(u->SkillEngine()->CastSkillById(1));
    // These frames let the queued cast start and its first task become current.
    bw.Frames(2);
    auto* skill = dynamic_cast<Framework::Skills::MultiTaskSkill*>(u->SkillEngine()->CurrentSkill());
    ASSERT_NE(skill, nullptr);
    // The two probe tasks are siblings under one base, so each cast succeeds only for its own kind
    // and shows which stage the skill has reached.
    ASSERT_NE(dynamic_cast<aitest::RunningToTargetTask*>(skill->CurrentTask()), nullptr);
    AIIsHurt hurt;
    u->IsHurt = true;
    EXPECT_TRUE(hurt.Decide(*u)) << "running to its target";
    // The tasks end by their count of runs, so the number of frames must be enough to finish the
    // run but too few to finish the hold. Changing the counts in the skill's data may require
    // changing it.
    bw.Frames(12);
    ASSERT_NE(dynamic_cast<aitest::HoldTask*>(skill->CurrentTask()), nullptr);
    EXPECT_FALSE(hurt.Decide(*u)) << "past the run";
}

TEST(BasicDecisions, DeadMarksTheUnitOnceAtZeroHealth) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    // Two kinds are added on purpose: the one that is not permanent must be gone after death and
    // the permanent one kept, which leaves a single status below.
    AddStatus(bw, u, "statuses/Blocker");
    AddStatus(bw, u, "statuses/Permanent");
    AIDead dead;
    // Asking about a living unit must change nothing: it is not marked and its AI stays on.
    EXPECT_FALSE(dead.Decide(*u));
    EXPECT_FALSE(u->Die());
    EXPECT_TRUE(u->EnableAI());

    // No frame runs between this and the question, so the marking checked below does not wait for
    // an update.
    u->Health()->SetCurrentHealth(0);
    EXPECT_TRUE(dead.Decide(*u));
    EXPECT_TRUE(u->Die());
    EXPECT_FALSE(u->EnableAI());
    EXPECT_TRUE(u->StatusEngine()->IsLocked());
    ASSERT_EQ(u->StatusEngine()->Statuses().size(), 1u);
    EXPECT_TRUE(u->StatusEngine()->Statuses()[0]->Permanent());

    // Once marked, the answer is true and nothing is touched again.
    u->SetEnableAI(true);
    u->StatusEngine()->SetIsLocked(false);
    // Health above zero does not undo the mark: the answer stays true at 50.
    u->Health()->SetCurrentHealth(50);
    EXPECT_TRUE(dead.Decide(*u));
    EXPECT_TRUE(u->EnableAI());
    EXPECT_FALSE(u->StatusEngine()->IsLocked());
}

TEST(BasicDecisions, SkillBrainQueuesARandomAvailableSkill) {
    BattleWorld bw;
    Actor* u = bw.Spawn("units/Unit");
    bw.Frame();
    AISkillBrain brain;
    // The decision acts as well as answers: true means that it has just put a skill in the queue.
    EXPECT_TRUE(brain.Decide(*u));
    EXPECT_TRUE(u->SkillEngine()->HasWaitingSkills());
    EXPECT_FALSE(brain.Decide(*u)) << "a queued skill makes the engine busy";
    bw.Frame();
    // The running skill is stopped before the engine is locked, so the last refusal comes from the
    // lock and not from a busy engine.
    u->SkillEngine()->InterrupAllSkills();
    u->SkillEngine()->SetIsLocked(true);
    EXPECT_FALSE(brain.Decide(*u));
}

}  // namespace
}  // namespace battletest
