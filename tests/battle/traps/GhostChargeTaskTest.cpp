// A ghost's charge runs along its facing; touching an enemy stops it and the ghost sticks to that enemy
// for a while before the step completes.
#include <gtest/gtest.h>

#include "../capture/CaptureHelpers.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/traps/GhostChargeTask.h"
#include "battle/tasks/TaskRunner.h"

namespace battletest {
namespace {

using namespace Framework::Character;

TEST(GhostChargeTask, CompletesAtTheChargesEndOrAfterStickingToTheEnemyItTouched) {
    struct Case {
        const char* name;
        bool enemyInPath;
        int minFrames, maxFrames;  // until the step completes
    };
    const Case cases[] = {
        {"nobody in the way: the 0.5 s charge", false, 29, 33},
        {"an enemy touched: then 0.5 s of sticking", true, 35, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld bw;
        bw.world.Spawn("battlefield/GridField");  // charges test the grid for obstacles
        Actor* ghost = BattleWorld::OnManualEngine(bw.Spawn("capture/units/Ghost", {0, 0.8f, 0}));
        Actor* enemy =
            c.enemyInPath ? BattleWorld::OnManualEngine(bw.Spawn("units/Unit", {1.2f, 0.8f, 0})) : nullptr;
        bw.Frames(2);
        ghost->Health()->SetInvincible(true);  // a ghost charges invincible
        auto* runner = ghost->CachedTransform()
                           ->Find("Charge")
                           ->gameObject()
                           ->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
        auto* step =
            ghost->CachedTransform()->Find("Charge/Step")->gameObject()->GetComponent<GhostChargeTask>();
        ASSERT_TRUE(runner && step);
        runner->RunTask();
        int frames = FramesUntil(
            bw, [&] { return !runner->IsRunning(); }, 120);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(ghost->Health()->Invincible(), !c.enemyInPath);
        EXPECT_EQ(step->StuckTarget(), nullptr);
        const float x = ghost->CachedTransform()->position().x;
        if (c.enemyInPath) {
            EXPECT_LT(x, enemy->CachedTransform()->position().x);  // stopped at the enemy, not beyond
        } else {
            EXPECT_NEAR(x, 2, 1e-4);
        }
    }
}

}  // namespace
}  // namespace battletest
