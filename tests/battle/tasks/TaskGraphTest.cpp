// Task graphs laid out as scene objects: one step a frame, parallel children, ignored steps, forced
// interrupts, one completion callback per stop; and task-graph skills with their skill-bound nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphProbe.h"
#include "battle/actors/BattleWorld.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/tasks/MeleeTask.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using BrackwynGames::TaskManagement::TaskRunner;
using tasktest::Calls;
using tasktest::GraphProbe;
using Strings = std::vector<std::string>;

struct GraphWorld {
    GraphWorld() {
        root = bw.world.Spawn("skills/graphs/Steps");
        if (root) runner = root->GetComponent<TaskRunner>();
        if (runner) runner->OnComplete.AddListener([this] { ++completions; });
        bw.Frame();  // the runner's first frame
        Calls().clear();
    }
    GraphProbe* Node(const std::string& name) const {
        for (GraphProbe* p : root->GetComponentsInChildren<GraphProbe>(true))
            if (p->gameObject()->name() == name) return p;
        return nullptr;
    }
    // The calls of one frame.
    Strings Step() {
        Calls().clear();
        bw.Frame();
        return Calls();
    }
    battletest::BattleWorld bw;
    engine::GameObject* root = nullptr;
    TaskRunner* runner = nullptr;
    int completions = 0;
};

TEST(TaskGraph, RunsOneStepAFrameWithParallelChildren) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    EXPECT_EQ(g.runner->Tasks().size(), 6u);
    g.runner->RunTask();
    EXPECT_EQ(Calls(), (Strings{"A.begin", "A1.begin"}));
    // A completed in Begin: its step still takes one frame, and A1, still working, is ended with it.
    EXPECT_EQ(g.Step(), (Strings{"A.end", "A1.end", "B.begin", "B1.begin", "B2.begin"}));
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B1.run", "B2.run"}));
    // B1 completed already but runs on; only the head's completion ends the step.
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B1.run", "B2.run"}));
    EXPECT_EQ(g.Step(), (Strings{"B.end", "B1.end", "B2.end", "C.begin"}));
    EXPECT_EQ(g.completions, 0);
    EXPECT_EQ(g.Step(), (Strings{"C.end"}));
    EXPECT_FALSE(g.runner->IsRunning());
    EXPECT_EQ(g.completions, 1);
    EXPECT_TRUE(g.Step().empty());
    EXPECT_EQ(g.completions, 1);
}

TEST(TaskGraph, AnIgnoredStepIsSkippedWithoutBeingBegunOrEnded) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    g.Node("B")->SetIgnore(true);
    g.runner->RunTask();
    EXPECT_EQ(g.Step(), (Strings{"A.end", "A1.end", "C.begin"}));
    EXPECT_EQ(g.Step(), (Strings{"C.end"}));
    EXPECT_EQ(g.completions, 1);
}

TEST(TaskGraph, AnIgnoredLastStepStopsTheRunnerWhenReached) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    g.Node("C")->SetIgnore(true);
    g.Node("B")->completeAtBegin = true;
    g.runner->RunTask();
    g.Step();
    EXPECT_EQ(g.Step(), (Strings{"B.end", "B1.end", "B2.end"}));
    EXPECT_FALSE(g.runner->IsRunning());
    EXPECT_EQ(g.completions, 1);
}

TEST(TaskGraph, AForcedInterruptStopsTheRunnerInThatFrame) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    g.Node("B1")->interruptAtRun = 1;
    g.runner->RunTask();
    g.Step();
    // B2 gets no turn; every running task is ended; the flags are cleared.
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B1.run", "B.end", "B1.end", "B2.end"}));
    EXPECT_FALSE(g.runner->IsRunning());
    EXPECT_FALSE(g.Node("B1")->ForceInterruptTask());
    EXPECT_FALSE(g.Node("B1")->IsCompleted());
    EXPECT_EQ(g.completions, 1);
}

TEST(TaskGraph, AHeadCanWaitForAllItsChildren) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    GraphProbe* b = g.Node("B");
    b->completeAfterRuns = -1;
    b->SetCompleteWhenAllChildrenStop(true);
    g.Node("B2")->completeAfterRuns = 3;
    g.runner->RunTask();
    g.Step();
    g.Step();
    g.Step();
    EXPECT_FALSE(b->IsCompleted());
    g.Step();  // B2 completes after B has run in this frame
    EXPECT_FALSE(b->IsCompleted());
    g.Step();
    EXPECT_TRUE(b->IsCompleted());
    Strings next = g.Step();
    EXPECT_NE(std::find(next.begin(), next.end(), "C.begin"), next.end());
}

// The runner keeps its copy of a running step between frames: when the step's tasks change while it
// runs, even to as many others, the next frame runs the new ones and never a task that went.
TEST(TaskGraph, ARunningStepRunsTheTasksItHoldsNowWhenTheyChange) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    GraphProbe* b = g.Node("B");
    b->completeAfterRuns = -1;
    g.runner->RunTask();
    g.Step();
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B1.run", "B2.run"}));
    engine::GameObject* b3 = g.bw.world.engine().CreateGameObject("B3", b->transform());
    b3->AddComponent<GraphProbe>();
    g.bw.world.engine().DestroyImmediate(g.Node("B2")->gameObject());
    b->SetupTaskRelationship();
    ASSERT_EQ(b->ParallelTasks().size(), 3u);
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B1.run", "B3.run"}));
    g.bw.world.engine().DestroyImmediate(g.Node("B1")->gameObject());
    EXPECT_EQ(g.Step(), (Strings{"B.run", "B3.run"}));
}

TEST(TaskGraph, DisablingOrRestartingStopsWithOneCompletion) {
    GraphWorld g;
    ASSERT_TRUE(g.runner);
    g.runner->RunTask();
    g.Step();
    Calls().clear();
    g.runner->ForceRunTask();
    EXPECT_EQ(Calls(), (Strings{"B.end", "B1.end", "B2.end", "A.begin", "A1.begin"}));
    EXPECT_EQ(g.completions, 1);
    Calls().clear();
    g.root->SetActive(false);
    Strings calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "A.end");
    EXPECT_EQ(calls[1], "A1.end");
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.find(".disable") != std::string::npos; }),
              6);
    EXPECT_EQ(g.completions, 2);
    EXPECT_FALSE(g.runner->IsRunning());
}

// The task-graph skill "Graphed" (id 4) leaves its casting step to "Swing" and its cooldown to the end
// of "Strike".
struct GraphSkillWorld {
    GraphSkillWorld() {
        caster = bw.Spawn("skills/units/Caster");
        if (caster) skills = caster->SkillEngine();
        if (skills) skill = dynamic_cast<Framework::Skills::MultiTaskSkill*>(skills->GetSkillById(4));
        if (skill) skill->OnExitEvent().AddListener([this] { ++exits; });
        bw.Frame();
        bw.recorder->Clear();
        Calls().clear();
    }
    battletest::BattleWorld bw;
    battletest::Actor* caster = nullptr;
    Framework::Character::ISkillEngine* skills = nullptr;
    Framework::Skills::MultiTaskSkill* skill = nullptr;
    int exits = 0;
};

TEST(TaskGraphSkill, RunsItsGraphAndEndsWhenTheGraphCompletes) {
    GraphSkillWorld w;
    ASSERT_TRUE(w.skill);
    ASSERT_TRUE(w.skill->Runner());
    ASSERT_TRUE(w.skills->CastSkillById(4));
    w.bw.Frame();
    EXPECT_TRUE(w.skill->IsExecuting());
    EXPECT_TRUE(w.skill->Runner()->IsRunning());
    EXPECT_EQ(w.bw.recorder->Count("cast 4"), 1);  // performed by the node, once
    EXPECT_FALSE(w.skill->IsCooldowning());
    ASSERT_TRUE(w.skill->CurrentTask());
    EXPECT_EQ(w.skill->CurrentTask()->gameObject()->name(), "Swing");
    EXPECT_EQ(w.skills->CastSkillById(0), false);  // the graph skill locks the other skills
    w.bw.Frames(12);
    EXPECT_FALSE(w.skill->IsExecuting());
    EXPECT_TRUE(w.skill->IsCooldowning());  // started when the "Strike" step ended
    EXPECT_EQ(w.exits, 1);
    EXPECT_EQ(w.bw.recorder->Count("cast 4"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Strike.end"), 1);
}

TEST(TaskGraphSkill, AStopEndsTheGraphAndTellsEveryStopHandlerOnce) {
    GraphSkillWorld w;
    ASSERT_TRUE(w.skill);
    ASSERT_TRUE(w.skills->CastSkillById(4));
    w.bw.Frames(2);
    ASSERT_TRUE(w.skill->IsExecuting());
    Calls().clear();
    w.skills->InterrupAllSkills();
    EXPECT_EQ(w.bw.recorder->Count("intrr 4"), 1);
    EXPECT_EQ(w.exits, 2);  // the exit step, then the runner's completion while still executing
    EXPECT_FALSE(w.skill->IsExecuting());
    EXPECT_FALSE(w.skill->Runner()->IsRunning());
    EXPECT_EQ(Calls(),
              (Strings{"Swing.end", "Swing.stop", "Swing.interrupt", "Strike.stop", "Strike.interrupt"}));
    // "Strike" never ran, but it holds the cooldown: the stop starts it.
    EXPECT_TRUE(w.skill->IsCooldowning());
}

}  // namespace

namespace {

// The animation clock of attack graphs: "attack" lasts 0.4 s and raises its "attack" event at 0.2 s.
TEST(PlayAnimationTask, CompletesOnItsEventOrAtTheAnimationsEnd) {
    struct Case {
        const char* graph;
        int minFrames, maxFrames;
    };
    const Case cases[] = {{"skills/graphs/Animated", 12, 16}, {"skills/graphs/AnimatedToEnd", 24, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graph);
        battletest::BattleWorld bw;
        engine::GameObject* root = bw.world.Spawn(c.graph);
        ASSERT_TRUE(root);
        auto* runner = root->GetComponent<TaskRunner>();
        ASSERT_TRUE(runner);
        bw.Frame();
        Calls().clear();
        runner->RunTask();
        int frames = 0;
        while (frames < 60 && std::find(Calls().begin(), Calls().end(), "After.begin") == Calls().end()) {
            bw.Frame();
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
    }
}

}  // namespace

namespace {

// "Strike" (id 5) is a one-node graph: a melee strike without animation, reach 1.5, one target, 10 raw.
TEST(MeleeTask, StrikesTheEnemiesInFrontThroughTheDealerUpToItsTargetNumber) {
    struct Case {
        const char* name;
        float firstX, secondX;
        int expectedHits;
    };
    const Case cases[] = {
        {"two enemies in reach, one target", 0.6f, 0.9f, 1},
        {"nobody in reach", 3.0f, 4.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battletest::BattleWorld bw;
        battletest::Actor* caster = bw.Spawn("skills/units/Caster", {0, 0, 0});
        battletest::Actor* e1 = bw.Spawn("units/Enemy", {c.firstX, 0, 0});
        battletest::Actor* e2 = bw.Spawn("units/Enemy", {c.secondX, 0, 0});
        ASSERT_TRUE(caster && e1 && e2);
        bw.Frames(2);
        caster->MovementEngine()->LookAt({5, 0, 0});
        float before = e1->Health()->CurrentHealth() + e2->Health()->CurrentHealth();
        int hits = 0;
        auto onHit = [&] { ++hits; };
        auto* skill = caster->SkillEngine()->GetSkillById(5);
        ASSERT_TRUE(skill);
        ASSERT_TRUE(caster->SkillEngine()->CastSkillById(5));
        auto* runner = dynamic_cast<Framework::Skills::MultiTaskSkill*>(skill)->Runner();
        ASSERT_TRUE(runner);
        auto* melee = runner->gameObject()->GetComponentInChildren<Framework::Tasks::MeleeTask>();
        ASSERT_TRUE(melee);
        melee->OnHit().AddListener(onHit);
        bw.Frames(3);
        EXPECT_EQ(hits, c.expectedHits);
        float after = e1->Health()->CurrentHealth() + e2->Health()->CurrentHealth();
        EXPECT_FLOAT_EQ(before - after, 10.0f * static_cast<float>(c.expectedHits));
        EXPECT_FALSE(skill->IsExecuting());  // a strike without animation completes in its step
    }
}

}  // namespace
