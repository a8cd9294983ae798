// The afterimage status: it switches on the afterimage of its unit's figure in its own colour, the
// trail leaves fading copies where the unit was, and every ending gives the effect back switched off in
// the colour it had.
#include <gtest/gtest.h>

#include "LabField.h"
#include "battle/effects/status/MotionStatuses.h"
#include "engine/DrawList.h"
#include "engine/Transform.h"
#include "engine/animation/Afterimage.h"
#include "engine/animation/SkeletonAnimation.h"

namespace effectstest {
namespace {

using Framework::Status::GhostEffectStatus;

TEST(AfterimageStatus, TrailsFadingCopiesWhileItRunsAndGivesTheEffectBackHoweverItEnds) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "ran out");
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        f.world.Frame();
        auto* effect = unit->gameObject()->GetComponentInChildren<engine::Afterimage>(true);
        ASSERT_NE(effect, nullptr);
        ASSERT_FALSE(effect->enabled());
        const engine::Color before = effect->color();

        auto* ghost = dynamic_cast<GhostEffectStatus*>(f.Give(unit, "status/Status_GhostEffect"));
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->Effect(), effect);
        EXPECT_TRUE(effect->enabled());
        EXPECT_NE(effect->color().r, before.r);  // the status's own colour

        // The unit walks: each copy stays where it was left and is fainter the older it is.
        for (int i = 0; i < 20; ++i) {
            unit->CachedTransform()->SetPosition({-1 + 0.05f * static_cast<float>(i), -0.5f, 0});
            f.world.Frame();
        }
        ASSERT_GE(effect->CopyCount(), 3u);
        engine::DrawList list;
        effect->DrawWorld(list);
        ASSERT_EQ(list.items().size(), effect->CopyCount());
        auto* skeleton = effect->gameObject()->GetComponent<engine::SkeletonAnimation>();
        for (size_t i = 1; i < list.items().size(); ++i) {
            const engine::DrawItem& older = list.items()[i - 1];
            const engine::DrawItem& newer = list.items()[i];
            EXPECT_EQ(newer.text, skeleton->FigureName());
            EXPECT_LT(older.color.a, newer.color.a);
            EXPECT_LT(older.a.x, newer.a.x);
        }

        if (cleared)
            unit->StatusEngine()->ClearStatus(ghost, true);
        else
            f.Seconds(3.2f);
        EXPECT_FALSE(unit->StatusEngine()->HasStatus<GhostEffectStatus>());
        EXPECT_FALSE(effect->enabled());
        EXPECT_EQ(effect->CopyCount(), 0u);
        EXPECT_FLOAT_EQ(effect->color().r, before.r);
        EXPECT_FLOAT_EQ(effect->color().b, before.b);
        EXPECT_FLOAT_EQ(effect->color().a, before.a);
    }
}

}  // namespace
}  // namespace effectstest
