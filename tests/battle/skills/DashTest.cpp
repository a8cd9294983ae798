// The dash (id 6) and the random branch node: where a dash ends, the input lock while it runs, and the
// weights of a random branch.
#include <gtest/gtest.h>

#include <array>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleWorld.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/states/IDashSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/catalogue/Dash.h"
#include "battle/tasks/TaskRunner.h"
#include "battle/tasks/nodes/RandomTaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using battletest::Actor;
using Framework::Skills::Dash;

// The dash pointer stays null when the spawn fails, when the unit has no skill 6 or when that
// skill is of another type, so one check of it also covers the unit.
struct DashWorld {
    DashWorld() {
        unit = bw.Spawn("talents/units/Dasher", {0, 0, 0});
        bw.Frames(2);
        if (unit) dash = dynamic_cast<Dash*>(unit->SkillEngine()->GetSkillById(6));
    }
    // Needs a spawned unit; call it only after the unit or the dash has been checked.
    float X() const { return unit->CachedTransform()->position().x; }
    battletest::BattleWorld bw;
    Actor* unit = nullptr;
    Dash* dash = nullptr;
};

TEST(Dash, TravelsItsDistanceAlongTheFacingWithTheInputLocked) {
    DashWorld w;
    ASSERT_TRUE(w.dash);
    EXPECT_FLOAT_EQ(dynamic_cast<Framework::Character::IDashSkill*>(w.dash)->DashDistance(), 2);
    float start = w.X();
    // Read before the cast so that the expected end fits either direction: from 0, a facing of 1
    // gives 2 and a facing of -1 gives -2.
    float facing = w.unit->MovementEngine()->FacingDirection().x;
    w.dash->Cast();
    // No frame has run since the cast, so the lock and the destination must both be set by the
    // cast itself.
    EXPECT_TRUE(w.unit->PlayerInput()->Lock());
    EXPECT_NEAR(w.dash->Destination().x, start + 2 * facing, 1e-4);
    // The cap of 60 frames makes a dash that never ends fail the next check instead of hanging the
    // test.
    for (int i = 0; i < 60 && w.dash->IsExecuting(); ++i) w.bw.Frame();
    EXPECT_FALSE(w.dash->IsExecuting());
    EXPECT_NEAR(w.X(), start + 2 * facing, 0.01);
    EXPECT_FALSE(w.unit->PlayerInput()->Lock());
}

// Without the box the first dash would reach 2; with it, the dash ends at 0.95. The second would
// reach 6.5 and is cut to 5.5, and stopping at the bound must not be reported as an obstacle hit.
TEST(Dash, StopsHalfTheWidthShortOfAnObstacleAndInsideTheBound) {
    struct Case {
        float startX, obstacleX;
        bool obstacle;
        float endX;
    } cases[] = {
        {0, 1.5f, true, 1.25f - 0.3f},  // the box's near face at 1.25, the unit 0.6 wide
        {4.5f, 0, false, 5.5f},         // clamped into the movement bound
    };
    for (const Case& c : cases) {
        DashWorld w;
        ASSERT_TRUE(w.dash);
        w.unit->MovementEngine()->Teleport({c.startX, 0, 0});
        // Looking at a point to the right of the new position fixes the facing, so the dash goes
        // towards larger x whatever way the unit faced before.
        w.unit->MovementEngine()->LookAt({c.startX + 10, 0, 0});
        if (c.obstacle) {
            engine::GameObject* box = w.bw.world.Create("Box");
            box->SetLayer(battletest::BattleLayers::kObstacle);
            box->transform()->SetPosition({c.obstacleX, 0, 0});
            box->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 2});
            w.bw.Frames(3);  // the box joins the physics world at a fixed step
        }
        // The dash isn't played out here: the hit and the destination are checked right after the
        // cast.
        w.dash->Cast();
        EXPECT_EQ(w.dash->HitObstacle(), c.obstacle);
        EXPECT_NEAR(w.dash->Destination().x, c.endX, 1e-3) << "from " << c.startX;
    }
}

TEST(RandomTaskRunner, PicksByWeightAndNeverAZeroWeight) {
    DashWorld w;
    ASSERT_TRUE(w.unit);
    engine::GameObject* branch = nullptr;
    for (engine::Transform* c : w.unit->transform()->children())
        if (c->gameObject()->name() == "Branch") branch = c->gameObject();
    ASSERT_TRUE(branch);
    auto* runner = branch->GetComponent<BrackwynGames::TaskManagement::TaskRunner>();
    auto* pick = branch->GetComponentInChildren<Framework::Tasks::RandomTaskRunner>(true);
    ASSERT_TRUE(runner && pick);
    std::array<int, 3> chosen{};
    for (int run = 0; run < 400; ++run) {
        runner->RunTask();
        // The choice is read before any frame is stepped, so it must already be made when RunTask
        // returns.
        for (int i = 0; i < 3; ++i)
            if (pick->Chosen() == pick->TaskRunners()[static_cast<size_t>(i)].Get())
                ++chosen[static_cast<size_t>(i)];
        // Gives the chosen branch up to six frames to finish before the next run starts.
        for (int f = 0; f < 6 && runner->IsRunning(); ++f) w.bw.Frame();
    }
    // Fails if a run chose none of the three runners.
    EXPECT_EQ(chosen[0] + chosen[1] + chosen[2], 400);
    EXPECT_EQ(chosen[1], 0);
    // The last branch should come up about three times as often as the first, roughly 300 to 100.
    // With 400 runs and none for the middle one, the two bounds accept 81 to 133 picks of the
    // first.
    EXPECT_GT(chosen[2], chosen[0] * 2);
    EXPECT_LT(chosen[2], chosen[0] * 4);
}

}  // namespace
