/*
 * Checks a skeleton figure drawn as a canvas widget. Build sets up a canvas with a backdrop, the
 * widget and a cover, and the tests then advance frames and read either the widget's own draw list
 * or the whole frame collected by the renderer. They cover where the figure is drawn, its place
 * between its siblings, switching animations, and what happens when the skeleton is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using engine::DrawItem;
using engine::Rect;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;

namespace {

// The world belongs to the fixture, so gtest gives each test a fresh one. Build may be called more
// than once within a test; every call adds another canvas to the same world and points `canvas` at
// the newest.
class SkeletonGraphicTest : public ::testing::Test {
protected:
    // A canvas with a backdrop, the skeleton widget in a 200 x 300 rect at (100, 50), and a cover
    // drawn after it.
    SkeletonGraphic* Build(const std::string& skeleton) {
        canvas = uitest::MakeCanvas(world.engine());
        uitest::MakeRect(canvas->transform(), "Backdrop", {0, 0, 1280, 720})
            ->gameObject()
            ->AddComponent<engine::Image>();
        engine::RectTransform* rt = uitest::MakeRect(canvas->transform(), "Hero", {100, 50, 200, 300});
        // An empty name leaves out the SkeletonAnimation altogether, which is a different failure
        // from having one whose data did not load.
        if (!skeleton.empty()) {
            auto* a = rt->gameObject()->AddComponent<SkeletonAnimation>();
            // The load result is handed on unchecked, so a path that does not exist can be used to
            // test the widget without data.
            a->SetSkeletonData(world.resources().Load<engine::SkeletonData>(skeleton));
            a->SetAnimation(0, "idle", true);
        }
        auto* g = rt->gameObject()->AddComponent<SkeletonGraphic>();
        uitest::MakeRect(canvas->transform(), "Cover", {0, 0, 10, 10})
            ->gameObject()
            ->AddComponent<engine::Image>();
        return g;
    }
    // Collects what this one widget draws, without the backdrop, the cover or the renderer's
    // sorting.
    static std::vector<DrawItem> Screen(SkeletonGraphic& g) {
        engine::DrawList list;
        g.DrawScreen(list);
        return list.items();
    }

    TestWorld world{TestWorld::Fixtures("animation")};
    engine::Canvas* canvas = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsTheFigureInTheScreenLayerInsideItsRectAndNothingInTheWorld) {
    SkeletonGraphic* g = Build("skeletons/Knight");
    ASSERT_TRUE(g->valid());
    world.Frame();
    std::vector<DrawItem> items = Screen(*g);
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& body = items[0];
    EXPECT_EQ(body.kind, DrawItem::Kind::Picture);
    EXPECT_TRUE(body.screenSpace);
    // Within the rect, standing near its bottom, and as tall as most of it.
    EXPECT_GE(body.a.x, 100);
    EXPECT_LE(body.a.x + body.b.x, 300);
    // The figure may stand up to 30 units, a tenth of the rect's height, from the bottom edge at
    // 50.
    EXPECT_NEAR(body.a.y, 50, 300 * 0.1);
    EXPECT_GT(body.b.y, 150);
    EXPECT_LE(body.a.y + body.b.y, 350);

    engine::DrawList worldList;
    // While the widget shows the figure, the animation must draw nothing itself, or the figure
    // would appear a second time in the world.
    g->animation()->DrawWorld(worldList);
    EXPECT_TRUE(worldList.items().empty());
    EXPECT_FALSE(g->animation()->CurrentFigure().has_value());
}

TEST_F(SkeletonGraphicTest, TakesItsPlaceInTheCanvasDrawOrder) {
    SkeletonGraphic* g = Build("skeletons/Knight");
    world.Frame();
    engine::DrawFrame frame = world.engine().Module<engine::Renderer>().Collect();
    const std::string figure = g->animation()->FigureName();
    // Gives the item's index in the frame, or -1 when absent; the ASSERT_GE checks below rule out
    // -1 before positions are compared.
    auto at = [&](const std::string& name) {
        auto it = std::find_if(frame.items.begin(), frame.items.end(),
                               [&](const engine::PreparedItem& p) { return p.item.text == name; });
        return it == frame.items.end() ? -1 : static_cast<int>(it - frame.items.begin());
    };
    // Filled rects are recognised by their exact size, so the backdrop's 1280 x 720 and the
    // cover's 10 x 10 must stay whole numbers that no other filled rect drawn earlier in the frame
    // shares.
    auto sized = [&](float w, float h) {
        auto it = std::find_if(frame.items.begin(), frame.items.end(), [&](const engine::PreparedItem& p) {
            return p.item.kind == DrawItem::Kind::FilledRect && p.item.b.x == w && p.item.b.y == h;
        });
        return it == frame.items.end() ? -1 : static_cast<int>(it - frame.items.begin());
    };
    int figureAt = at(figure);
    ASSERT_GE(figureAt, 0);
    EXPECT_EQ(std::count_if(frame.items.begin(), frame.items.end(),
                            [&](const engine::PreparedItem& p) { return p.item.text == figure; }),
              1);
    int backdrop = sized(1280, 720), cover = sized(10, 10);
    ASSERT_GE(backdrop, 0);
    ASSERT_GE(cover, 0);
    // Later items are drawn on top, so the order of the indices is the order of creation in Build:
    // backdrop, figure, cover.
    EXPECT_LT(backdrop, figureAt);
    EXPECT_GT(cover, figureAt);
}

TEST_F(SkeletonGraphicTest, AnimatesAndPlaysANamedAnimation) {
    SkeletonGraphic* g = Build("skeletons/Knight");
    EXPECT_EQ(g->CurrentAnimationName(), "idle");
    ASSERT_NE(g->SetAnimation("run", true), nullptr);
    EXPECT_EQ(g->CurrentAnimationName(), "run");
    // The run's pose moves the figure from frame to frame.
    world.Frames(3);
    Rect a = g->FigureRect();
    world.Frames(7);
    Rect b = g->FigureRect();
    EXPECT_GT(a.height, 0);
    // Any one difference is enough, as a pose may leave some of the values unchanged.
    EXPECT_TRUE(a.x != b.x || a.y != b.y || a.height != b.height);
    // Ten frames have passed since "run" began, so this holds only while a frame lasts longer than
    // 15 ms.
    EXPECT_GT(g->animation()->GetCurrent()->trackTime(), 0.15f);

    // Asked again without a restart, what plays goes on; with one it starts over.
    g->SetAnimation("run", true, false);
    EXPECT_GT(g->animation()->GetCurrent()->trackTime(), 0.15f);
    g->SetAnimation("run", true);
    EXPECT_FLOAT_EQ(g->animation()->GetCurrent()->trackTime(), 0);

    // An unknown name gives null and leaves the current animation playing.
    EXPECT_EQ(g->SetAnimation("fly", true), nullptr);
    EXPECT_EQ(g->CurrentAnimationName(), "run");
}

TEST_F(SkeletonGraphicTest, AMissingSkeletonIsAnErrorThatDrawsNothing) {
    struct Case {
        const char* what;
        std::string skeleton;  // empty: no skeleton animation at all
        const char* logged;
    };
    for (const Case& c : {Case{"no skeleton animation", "", "without a skeleton animation"},
                          Case{"no data", "skeletons/Nowhere", "has no skeleton data"}}) {
        SCOPED_TRACE(c.what);
        // Both cases run in one test, so the log is emptied first; otherwise a message from the
        // earlier case could be taken for this one's.
        engine::Log::ClearRecent();
        SkeletonGraphic* g = Build(c.skeleton);
        EXPECT_FALSE(g->valid());
        world.Frame();
        EXPECT_TRUE(Screen(*g).empty());
        EXPECT_EQ(g->SetAnimation("idle", true), nullptr);
        EXPECT_TRUE(g->FigureRect().height == 0);
        const auto& log = engine::Log::Recent();
        // The log is read last, so the message counts whether it was written while building,
        // during the frame or by SetAnimation.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
    }
}

}  // namespace
