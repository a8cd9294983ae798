// Skills built from other parts: the chained multi-target graph, the weighted composite, favour scorers
// and a task-graph skill interrupted while its caster runs to the target or lines up with it.
#include <gtest/gtest.h>

#include "battle/tasks/RunningToTargetTask.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/pathfinding/AreaManager.h"
#include "battle/actors/pathfinding/BoxArea.h"
#include "battle/skills/FighterWorld.h"
#include "battle/skills/MultiTargetSkill.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/tasks/GraphProbe.h"
#include "battle/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using battletest::Actor;

using battletest::TestSkill;
using skilltest::FighterWorld;

int CountCalls(const std::string& call) {
    return static_cast<int>(std::count(tasktest::Calls().begin(), tasktest::Calls().end(), call));
}

// Casts the graph skill and steps frames (at most 180) until it stands at the named node: the name of
// the node it stands at then ("" when it stands at none).
std::string CastAndRunToNode(FighterWorld& w, int skillId, const std::string& node) {
    auto* skill = dynamic_cast<Framework::Skills::MultiTaskSkill*>(w.Skill(skillId));
    if (!skill || !w.skills->CastSkillById(skillId)) return "";
    w.bw.Frame();
    for (int frames = 0;
         frames < 180 && skill->CurrentTask() && skill->CurrentTask()->gameObject()->name() != node; ++frames)
        w.bw.Frame();
    return skill->CurrentTask() ? skill->CurrentTask()->gameObject()->name() : "";
}

// "Chain" (id 16) runs a two-frame graph ("Blow") and may run it three more times beside enemies that
// were in sight when it was cast.
TEST(MultiTargetSkill, RunsOncePlusOncePerEnemyInSightUpToItsRunCount) {
    struct Case {
        const char* name;
        int enemies;
        int expectedRuns;
    };
    const Case cases[] = {{"no enemy in sight: one run", 0, 1}, {"two enemies, three runs allowed", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        std::vector<Actor*> enemies;
        for (int i = 0; i < c.enemies; ++i)
            enemies.push_back(w.Enemy({2.0f + 1.5f * static_cast<float>(i), 0, 0}));
        w.bw.Frames(3);
        ASSERT_EQ(w.fighter->TargetFinder()->NumberOfEnemyInSight(), c.enemies);
        tasktest::Calls().clear();
        auto* skill = w.Skill(16);
        ASSERT_TRUE(w.skills->CastSkillById(16));
        w.bw.Frame();
        ASSERT_TRUE(skill->IsExecuting());
        int frames = w.RunUntilDone(skill);
        EXPECT_LT(frames, 240);
        EXPECT_EQ(CountCalls("Blow.begin"), c.expectedRuns);
        if (c.enemies > 0) {
            // The caster stands beside the enemy of its last run, in front of it or behind it.
            float fx = w.fighter->CachedTransform()->position().x;
            bool beside = std::any_of(enemies.begin(), enemies.end(), [&](Actor* e) {
                return std::fabs(e->CachedTransform()->position().x - fx) < 1.0f;
            });
            EXPECT_TRUE(beside) << fx;
        }
    }
}

TEST(MultiTargetSkill, AStopEndsTheExecutionButTheChainGoesOn) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    w.Enemy({2, 0, 0});
    w.bw.Frames(3);
    auto* skill = w.Skill(16);
    ASSERT_TRUE(w.skills->CastSkillById(16));
    w.bw.Frame();
    tasktest::Calls().clear();
    w.skills->InteruptCurrentSkill();
    EXPECT_FALSE(skill->IsExecuting());
    w.bw.Frames(10);
    EXPECT_EQ(CountCalls("Blow.begin"), 1);  // the second run, beside the one enemy
    EXPECT_FALSE(skill->IsExecuting());
}

// "Dice" picks from (Skill0, Skill1) with weights (0, 0), "Dice2" with (0, 1), "Dice3" (id 24) from (Skill0)
// with (0, 1).
TEST(ChanceCompositeSkill, CastsThePickedSkillAndEndsAtOnce) {
    struct Case {
        int id;
        int skill0Casts, skill1Casts;
    };
    const Case cases[] = {{17, 1, 0}, {19, 0, 1}, {24, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        w.bw.Frame();
        w.bw.recorder->Clear();
        auto* composite = w.Skill(c.id);
        ASSERT_TRUE(w.skills->CastSkillById(c.id));
        w.bw.Frame();
        EXPECT_FALSE(composite->IsExecuting());
        EXPECT_TRUE(composite->IsCooldowning());  // its own cooldown
        EXPECT_EQ(dynamic_cast<TestSkill*>(w.Skill(0))->casts, c.skill0Casts);
        EXPECT_EQ(dynamic_cast<TestSkill*>(w.Skill(1))->casts, c.skill1Casts);
        EXPECT_EQ(w.bw.recorder->Count("cast 0"), c.skill0Casts);
        EXPECT_EQ(w.bw.recorder->Count("cast 1"), c.skill1Casts);
        EXPECT_EQ(w.Skill(0)->IsCooldowning(), c.skill0Casts == 1);
        EXPECT_EQ(w.bw.recorder->Count("cast " + std::to_string(c.id)), 1);
    }
}

// "Heal" (id 18): base favour 1, +5 while the team in sight (the caster included) averages at most half
// health, +3 inside a danger area.
TEST(FavourScorers, AddTheirScoresToTheBaseFavour) {
    struct Case {
        const char* name;
        float ownHealth;
        float allyHealth;  // below 0: no ally
        bool danger;
        float expected;
    };
    const Case cases[] = {
        {"a healthy caster alone", 100, -1, false, 1},
        {"a hurt caster alone", 40, -1, false, 6},
        {"the team exactly at the threshold", 60, 40, false, 6},
        {"the team just above the threshold", 60, 42, false, 1},
        {"inside a danger area", 100, -1, true, 4},
        {"both", 10, 10, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        Actor* ally = c.allyHealth >= 0 ? w.bw.Spawn("units/Unit", {1, 0, 0}) : nullptr;
        if (c.danger) {
            w.bw.world.Create("Areas")->AddComponent<Framework::PathFinding::AreaManager>();
            engine::GameObject* box = w.bw.world.Create("Danger");
            box->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            box->AddComponent<Framework::PathFinding::BoxArea>()->SetScore(-1);
        }
        w.bw.Frames(3);
        ASSERT_EQ(w.fighter->TargetFinder()->InSightAllies().size(), ally ? 2u : 1u);
        w.fighter->Health()->SetCurrentHealth(c.ownHealth);
        if (ally) ally->Health()->SetCurrentHealth(c.allyHealth);
        EXPECT_FLOAT_EQ(w.Skill(18)->Favour(), c.expected);
    }
}

// "Rush" (id 14, priority 1) runs to its target ("Approach") and then holds a 30-frame "Strike" step.
TEST(SkillScheduler, AMoreUrgentRequestInterruptsAGraphSkillOnlyWhileItRunsToTheTarget) {
    struct Case {
        const char* name;
        int requestId;  // Skill2 has priority 0, Skill0 priority 1
        bool atStrike;
        bool interrupted;
    };
    const Case cases[] = {
        {"more urgent, running", 2, false, true},
        {"equal priority, running", 0, false, false},
        {"more urgent, striking", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterWorld w;
        ASSERT_TRUE(w.fighter);
        Actor* enemy = w.Enemy({c.atStrike ? 0.5f : 4.0f, 0, 0});
        ASSERT_TRUE(enemy);
        w.bw.Frames(3);
        ASSERT_EQ(w.fighter->TargetFinder()->CurrentTargetEnemy(), enemy);
        auto* rush = dynamic_cast<Framework::Skills::MultiTaskSkill*>(w.Skill(14));
        ASSERT_TRUE(rush);
        ASSERT_TRUE(w.skills->CastSkillById(14));
        w.bw.Frames(c.atStrike ? 3 : 1);
        ASSERT_TRUE(rush->CurrentTask());
        EXPECT_EQ(rush->CurrentTask()->gameObject()->name(), c.atStrike ? "Strike" : "Approach");
        w.bw.recorder->Clear();
        EXPECT_EQ(w.skills->CastSkillById(c.requestId), c.interrupted);
        EXPECT_EQ(w.bw.recorder->Count("intrr 14"), c.interrupted ? 1 : 0);
        EXPECT_EQ(rush->IsExecuting(), !c.interrupted);
    }
}

TEST(RunningToTargetTask, RunsTheCasterIntoRangeOfItsTarget) {
    FighterWorld w;
    ASSERT_TRUE(w.fighter);
    w.Enemy({3, 0, 0});
    w.bw.Frames(3);
    EXPECT_EQ(CastAndRunToNode(w, 14, "Strike"), "Strike");
    float x = w.fighter->CachedTransform()->position().x;
    EXPECT_GE(x, 2.45f);
    EXPECT_LT(x, 3.0f);
}

// "LineUp" (id 27) lines the caster up with its target's height before its strike. A target standing
// past the caster's top edge (placed there, or shoved by the crowd) is met at the edge: the caster
// strikes from there instead of running at a height it may never reach, which stalled whole fights.
TEST(RunningToTargetTask, LinesUpWithTheTargetOrWithTheEdgeOfItsBoundBelowATargetBeyondIt) {
    struct Case {
        const char* name;
        float targetY;
        float expectedY;
    };
    const Case cases[] = {{"target inside the bound", 1.0f, 1.0f},
                          {"target above the top edge at 1.4", 1.6f, 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterWorld w({0, 0.2f, 0});
        ASSERT_TRUE(w.fighter);
        w.Enemy({0.3f, c.targetY, 0});
        w.bw.Frames(3);
        ASSERT_TRUE(w.fighter->TargetFinder()->CurrentTargetEnemy());
        EXPECT_EQ(CastAndRunToNode(w, 27, "Strike"), "Strike");
        // Arrived within the movement part's own step of the height.
        EXPECT_NEAR(w.fighter->CachedTransform()->position().y, c.expectedY,
                    Framework::Tasks::RunningToTargetTask::kArrival);
    }
}

}  // namespace
