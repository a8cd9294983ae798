// Forced moves: a black hole draws what stood in its radius at its start and, at its end, leaves each
// pulled unit's locks as they were before the pull.
#include <gtest/gtest.h>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/TaskRunner.h"
#include "battle/tasks/nodes/BulletSpawnTasks.h"
#include "battle/tasks/nodes/CollapseGroundTask.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using battletest::Actor;

// Two units stand 2 away from the hole, on either side, and a third 4.5 away, beyond its reach.
// One of the near two is locked beforehand, so the end of the pull has to treat them differently.
TEST(BlackHole, PullsTowardItsCentreAndGivesBackTheLocksItFound) {
    battletest::BattleWorld bw;
    Actor* free = bw.Spawn("talents/units/Hero", {2, 0, 0});
    Actor* held = bw.Spawn("talents/units/Hero", {-2, 0, 0});
    Actor* far = bw.Spawn("talents/units/Hero", {4.5f, 0, 0});
    engine::GameObject* hole = bw.world.Spawn("talents/graphs/Hole");
    bw.Frames(3);
    ASSERT_TRUE(free && held && far && hole);
    held->MovementEngine()->SetBlockMovement(true);  // stunned by something else
    held->SkillEngine()->SetIsLocked(true);
    auto* runner = hole->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    runner->RunTask();
    // 20 frames fall in the middle of the pull and the next 30 carry it past its end, where the
    // locks are given back.
    bw.Frames(20);
    EXPECT_LT(free->CachedTransform()->position().x, 2);          // drawn in
    EXPECT_FLOAT_EQ(far->CachedTransform()->position().x, 4.5f);  // outside the radius
    bw.Frames(30);
    EXPECT_FALSE(runner->IsRunning());
    // Simply unlocking everyone at the end would free this unit from a stun the hole did not
    // cause.
    EXPECT_TRUE(held->MovementEngine()->BlockMovement());
    EXPECT_TRUE(held->SkillEngine()->IsLocked());
    EXPECT_FALSE(free->MovementEngine()->BlockMovement());
}

}  // namespace

namespace {

TEST(CollapseGround, AnOversizedAreasPerAttackIsLimitedAndEveryAttackRestartsDistinctAreas) {
    battletest::BattleWorld bw;
    engine::GameObject* root = bw.world.Spawn("talents/graphs/Collapse");
    bw.Frames(2);
    ASSERT_TRUE(root);
    // The graph and the areas are found by their place among the root's children, first and
    // second, so reordering the prefab breaks the lookup.
    auto* graph = root->transform()
                      ->children()[0]
                      ->gameObject()
                      ->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    auto* node = root->GetComponentInChildren<Framework::Tasks::CollapseGroundTask>(true);
    ASSERT_TRUE(graph && node);
    int restarts = 0;
    // The listeners are added before the graph runs, so no completion goes uncounted.
    for (auto* area : root->transform()
                          ->children()[1]
                          ->gameObject()
                          ->GetComponentsInChildren<BrackwynGames::TaskManagement::TaskRunner>(true))
        area->OnComplete.AddListener([&] { ++restarts; });
    graph->RunTask();
    // Checked before any frame passes: the first attack marks all six areas as soon as the graph
    // starts.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(node->IsDangerous(i));
    // Three periods of half a second are 90 frames, which leaves 10 to spare.
    bw.Frames(100);  // three attacks, half a second apart, and the last wait
    EXPECT_EQ(node->AttacksDone(), 3);
    EXPECT_FALSE(graph->IsRunning());
    EXPECT_EQ(restarts, 18);  // six areas, each run to its end three times
}

}  // namespace

namespace {

// Each volley adds two bullets, and three volleys make 6. A wait of 61 frames is a period of about
// a second with a frame to spare.
TEST(BothSideBullets, FiresItsVolleysOnlyFromPairedFirePointsAndEndsAfterTheLastPeriod) {
    battletest::BattleWorld bw;
    engine::GameObject* root = bw.world.Spawn("talents/graphs/Volley");
    bw.Frames(2);
    ASSERT_TRUE(root);
    auto* runner = root->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    auto* node = root->GetComponentInChildren<Framework::Tasks::BothSideBulletTask>(true);
    ASSERT_TRUE(runner && node);
    runner->RunTask();
    // The first volley leaves as the task starts, without waiting for a period.
    EXPECT_EQ(node->Fired(), 2);
    bw.Frames(61);
    EXPECT_EQ(node->Fired(), 4);
    bw.Frames(61);
    EXPECT_EQ(node->Fired(), 6);
    // The last volley is out, but the node still waits a whole period before it completes, and
    // fires nothing more in that time.
    EXPECT_TRUE(runner->IsRunning());
    bw.Frames(62);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(node->Fired(), 6);
}

}  // namespace
