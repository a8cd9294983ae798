// The status surface: a unit standing in it keeps its status without the status running down, and the
// status runs its full duration from the moment the unit walks out.
#include <gtest/gtest.h>

#include "LabField.h"
#include "battle/effects/status/Slow.h"
#include "battle/effects/status/StatusSurface.h"
#include "engine/Transform.h"

namespace effectstest {
namespace {

TEST(GroundStatusSurface, HoldsItsStatusOnUnitsInsideAndLetsItRunOnceTheyLeave) {
    LabField f;
    Actor* unit = f.Spawn("units/heroes/Knight", {0, -0.5f, 0});
    f.world.Frame();
    engine::GameObject* puddle = f.world.Template("bullets/SlowPuddle");
    ASSERT_NE(
        BrackwynGames::Pooling::PoolFactory::Spawn(puddle, {0, -0.5f, 0}, engine::Quaternion::Identity()),
        nullptr);
    f.Seconds(0.1f);
    ASSERT_TRUE(unit->StatusEngine()->HasStatus<Framework::Status::Slow>());
    f.Seconds(5);  // the slow lasts 3 s, but not while the unit stands inside
    EXPECT_TRUE(unit->StatusEngine()->HasStatus<Framework::Status::Slow>());
    unit->CachedTransform()->SetPosition({3, -0.5f, 0});
    f.Seconds(2.5f);
    EXPECT_TRUE(unit->StatusEngine()->HasStatus<Framework::Status::Slow>());
    f.Seconds(0.7f);
    EXPECT_FALSE(unit->StatusEngine()->HasStatus<Framework::Status::Slow>());
}

}  // namespace
}  // namespace effectstest
