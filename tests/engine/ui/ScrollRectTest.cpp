#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTestSupport.h"

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using uitest::MakeRect;

namespace {

// A 200 x 200 viewport at (100, 100) with a 200 x 600 list hanging from its top.
struct ScrollView {
    TestWorld world;
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    engine::Button* rowButton = nullptr;
    int clicks = 0;

    ScrollView() {
        engine::Canvas* canvas = uitest::MakeCanvas(world.engine());
        RectTransform* root = MakeRect(canvas->transform(), "Scroll", {100, 100, 200, 200});
        scroll = root->gameObject()->AddComponent<ScrollRect>();
        viewport = MakeRect(root, "Viewport", {0, 0, 200, 200});
        viewport->gameObject()->AddComponent<engine::Image>();
        viewport->gameObject()->AddComponent<engine::RectMask>();
        content = MakeRect(viewport, "Content", {0, 0, 200, 600});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        content->SetAnchoredPosition({0, 0});
        RectTransform* row = MakeRect(content, "Row", {0, 550, 200, 50});
        row->gameObject()->AddComponent<engine::Image>();
        rowButton = row->gameObject()->AddComponent<engine::Button>();
        rowButton->onClick.AddListener([this] { ++clicks; });
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        scroll->horizontal = false;
        world.Frame();
    }
};

TEST(UiScroll, NormalizedPositionRunsFromTheBottomEndToTheTop) {
    ScrollView v;
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 1, 1e-4f);  // the list starts at its top
    struct Case {
        float normalized, anchoredY;
    };
    for (Case c : {Case{0, 400}, Case{0.5f, 200}, Case{0.25f, 300}, Case{1, 0}}) {
        v.scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(v.content->anchoredPosition().y, c.anchoredY, 1e-3f) << c.normalized;
        EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    // A wheel turned towards the player shows what is further down the list.
    auto& ui = v.world.engine().Module<engine::UiEvents>();
    uitest::MoveTo(v.world, {200, 200});
    EXPECT_TRUE(ui.ScrollWheel({0, -2}));
    EXPECT_NEAR(v.content->anchoredPosition().y, 60, 1e-3f);
    uitest::MoveTo(v.world, {600, 600});
    EXPECT_FALSE(ui.ScrollWheel({0, -2}));

    // The horizontal axis is off and the content as wide as the view: it does not move sideways.
    v.scroll->SetHorizontalNormalizedPosition(0.7f);
    EXPECT_NEAR(v.content->anchoredPosition().x, 0, 1e-4f);
}

TEST(UiScroll, DraggingPastTheEndGoesBelowZeroAndSpringsBack) {
    ScrollView v;
    std::vector<Vector2> seen;
    v.scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p); });
    v.scroll->SetVerticalNormalizedPosition(0);
    v.world.Frame();
    uitest::Down(v.world, {200, 150});
    uitest::MoveTo(v.world, {200, 200});
    uitest::MoveTo(v.world, {200, 300});  // 150 up: the list is pulled past its end
    EXPECT_TRUE(v.scroll->dragging());
    float pulled = v.scroll->verticalNormalizedPosition();
    EXPECT_LT(pulled, -0.05f);
    // Pulled with resistance: less than the 150 the pointer moved.
    EXPECT_LT(v.content->anchoredPosition().y - 400, 150);
    uitest::Up(v.world, {200, 300});
    v.world.Frames(90);
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 0, 1e-3f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 0, 1e-2f);
}

TEST(UiScroll, AFlickGlidesOnAndADragOverAButtonCancelsItsClick) {
    ScrollView v;
    // The row sits at the top of the view: press it, drag the list up a little and let go over it.
    uitest::Down(v.world, {200, 260});
    uitest::MoveTo(v.world, {200, 275});
    uitest::MoveTo(v.world, {200, 290});
    uitest::Up(v.world, {200, 290});  // the row is under the pointer again, but the press was cancelled
    EXPECT_EQ(v.clicks, 0);
    float afterRelease = v.content->anchoredPosition().y;
    EXPECT_GT(v.scroll->velocity().y, 0);
    v.world.Frames(30);
    EXPECT_GT(v.content->anchoredPosition().y, afterRelease);  // inertia
    v.scroll->StopMovement();
    v.scroll->SetVerticalNormalizedPosition(1);
    v.world.Frame();
    uitest::Tap(v.world, {200, 280});
    EXPECT_EQ(v.clicks, 1);
    // Rows scrolled out of the viewport cannot be hit through the mask.
    v.scroll->SetVerticalNormalizedPosition(0);
    v.world.Frame();
    EXPECT_EQ(v.world.engine().Module<engine::UiEvents>().Raycast({200, 290}), v.viewport->gameObject());
    EXPECT_EQ(v.world.engine().Module<engine::UiEvents>().Raycast({200, 680}), nullptr);  // the row, masked
}

}  // namespace
