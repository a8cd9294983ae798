// Graphs started by a timer and by a unit walking into a trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GraphProbe.h"
#include "battle/actors/BattleWorld.h"
#include "battle/tasks/TaskRunner.h"
#include "battle/tasks/TaskTrigger.h"
#include "battle/tasks/TaskTrigger2D.h"
#include "battle/tasks/TaskTriggerTimer.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pooling/PoolFactory.h"

namespace {

using battletest::Actor;

using BrackwynGames::TaskManagement::TaskRunner;
using BrackwynGames::TaskManagement::TaskTrigger2D;
using BrackwynGames::TaskManagement::TaskTriggerTimer;

int Count(const std::string& call) {
    return static_cast<int>(std::count(tasktest::Calls().begin(), tasktest::Calls().end(), call));
}

// "Timed" starts its graph every 0.5 s of frame time; a tick that falls while the graph runs is lost.
TEST(TaskTriggerTimer, StartsTheGraphAtEachTickItIsIdle) {
    struct Case {
        const char* name;
        int runsToComplete;
        int expectedStarts;
    };
    const Case cases[] = {{"a graph shorter than the delay", 2, 3}, {"a graph longer than the delay", 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battletest::BattleWorld bw;
        engine::GameObject* root = bw.world.Spawn("tasks/graphs/Timed");
        ASSERT_TRUE(root);
        root->GetComponentInChildren<tasktest::GraphProbe>()->completeAfterRuns = c.runsToComplete;
        tasktest::Calls().clear();
        bw.Frames(100);  // ticks near frames 30, 60 and 90
        EXPECT_EQ(Count("Work.begin"), c.expectedStarts);
    }
}

TEST(TaskTriggerTimer, PausesWithSetActiveAndStartsAfreshWhenDisabled) {
    battletest::BattleWorld bw;
    engine::GameObject* root = bw.world.Spawn("tasks/graphs/Timed");
    ASSERT_TRUE(root);
    auto* timer = root->GetComponent<TaskTriggerTimer>();
    bw.Frames(20);
    timer->SetActive(false);
    float kept = timer->Timer();
    EXPECT_GT(kept, 0.3f);
    bw.Frames(30);
    EXPECT_FLOAT_EQ(timer->Timer(), kept);
    root->SetActive(false);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_FLOAT_EQ(timer->Timer(), 0.0f);
}

// "Gate" runs its graph when an "Enemy" unit enters it, only while armed; one shot returns it to the pool.
TEST(TaskTrigger2D, StartsItsGraphOnlyWhileArmed) {
    battletest::BattleWorld bw;
    engine::GameObject* gateTemplate = bw.world.Template("tasks/graphs/Gate");
    ASSERT_TRUE(gateTemplate);
    engine::GameObject* gate =
        BrackwynGames::Pooling::PoolFactory::Spawn(gateTemplate, {3, 0, 0}, engine::Quaternion::Identity());
    ASSERT_TRUE(gate);
    engine::Ref<engine::GameObject> gateRef = gate;
    auto* trigger = gate->GetComponent<TaskTrigger2D>();
    auto* runner = gate->GetComponent<TaskRunner>();
    ASSERT_TRUE(trigger && runner);
    EXPECT_TRUE(runner->DestroyAfterCompletion());
    EXPECT_FALSE(trigger->IsArmed());
    Actor* enemy = bw.Spawn("units/Enemy", {-3, 0, 0});
    Actor* ally = bw.Spawn("units/Unit", {-3, 1, 0});
    ASSERT_TRUE(enemy && ally);
    bw.Frames(2);
    tasktest::Calls().clear();

    enemy->transform()->SetPosition({3, 0, 0});  // disarmed: ignored
    bw.Frames(3);
    EXPECT_EQ(Count("Gated.begin"), 0);
    enemy->transform()->SetPosition({-3, 0, 0});
    bw.Frames(3);

    trigger->SetActive(true);
    ally->transform()->SetPosition({3, 0, 0});  // not on the trigger's layers
    bw.Frames(3);
    EXPECT_EQ(Count("Gated.begin"), 0);
    enemy->transform()->SetPosition({3, 0, 0});
    bw.Frames(3);
    EXPECT_EQ(Count("Gated.begin"), 1);
    EXPECT_TRUE(!gateRef || !gateRef->activeSelf());  // one shot: gone from the field
}

// "Plate" runs its graph each time an object of the "Enemy" layer enters its 3D trigger.
TEST(TaskTrigger, StartsItsGraphWhenAChosenLayerEnters) {
    battletest::BattleWorld bw;
    engine::GameObject* plate = bw.world.Spawn("tasks/graphs/Plate", {0, 0, 0});
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->GetComponent<TaskRunner>()->DestroyAfterCompletion());  // not one shot
    struct Case {
        const char* layer;
        int expectedStarts;
    };
    const Case cases[] = {{"Unit", 0}, {"Enemy", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        engine::GameObject* visitor = bw.world.Create("Visitor");
        visitor->SetLayer(engine::Layers::NameToLayer(c.layer));
        visitor->transform()->SetPosition({5, 0, 0});
        visitor->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        bw.Frames(2);
        tasktest::Calls().clear();
        visitor->transform()->SetPosition({0.3f, 0, 0});
        bw.Frames(3);
        EXPECT_EQ(Count("Pressed.begin"), c.expectedStarts);
        visitor->transform()->SetPosition({5, 0, 0});
        bw.Frames(2);
    }
}

}  // namespace
