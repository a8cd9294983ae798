/*
 * Walks a skeleton figure to grow its trail of afterimages, then counts the draw items that figure
 * and trail give at several quality levels. The counts taken before a level is chosen are the
 * reference for the table of cases, so the trail must not change afterwards: no frame runs while
 * the levels switch.
 */
#include "engine/render/GraphicsQuality.h"

#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Afterimage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "support/TestWorld.h"

namespace {

// A walking knight with its afterimage trail, drawn at each quality level.
TEST(GraphicsQuality, LowerLevelsDrawFewerAfterimagesAndNoShadowsAtTheBottom) {
    TestWorld world{TestWorld::Fixtures("animation")};
    auto* knight = world.Spawn<engine::SkeletonAnimation>("units/Knight");
    ASSERT_TRUE(knight && knight->valid());
    auto* trail = knight->gameObject()->AddComponent<engine::Afterimage>();
    for (int i = 0; i < 30; ++i) {
        knight->transform()->SetPosition({0.05f * static_cast<float>(i), 0, 0});
        world.Frame();
    }
    // At least four copies keep the levels apart: 4 copies give 4, 2 and 0 trail items from the
    // highest level to the lowest.
    const size_t copies = trail->CopyCount();
    ASSERT_GE(copies, 4u);

    auto drawn = [](engine::IWorldDrawable* d) {
        engine::DrawList list;
        d->DrawWorld(list);
        return list.items().size();
    };
    // Nobody chose a level: everything is drawn.
    EXPECT_EQ(engine::GraphicsQuality::LevelOf(world.engine()), engine::GraphicsQuality::High);
    const size_t figureHigh = drawn(knight);
    EXPECT_EQ(drawn(trail), copies);

    auto& quality = world.engine().Module<engine::GraphicsQuality>();
    struct Case {
        int level;
        size_t trailItems;
        size_t figureItems;
        int drawEvery;
    };
    // The last two rows ask for levels outside the range and expect the counts of the nearest
    // level: 7 draws like High, -3 like Low.
    const Case cases[] = {
        {engine::GraphicsQuality::High, copies, figureHigh, 1},
        {engine::GraphicsQuality::Medium, copies / 2, figureHigh, 1},
        {engine::GraphicsQuality::Low, 0, figureHigh - 1, 2},  // the ground shadow goes
        {7, copies, figureHigh, 1},                            // kept within the levels
        {-3, 0, figureHigh - 1, 2},
    };
    for (const Case& c : cases) {
        quality.SetLevel(c.level);
        EXPECT_EQ(drawn(trail), c.trailItems) << c.level;
        EXPECT_EQ(drawn(knight), c.figureItems) << c.level;
        EXPECT_EQ(quality.DrawEvery(), c.drawEvery) << c.level;
    }
}

}  // namespace
