/*
 * Checks where rect transforms end up in world space. Each test builds its own TestWorld, creates
 * a parent or a canvas, sets anchors, pivot, size and position on children, and compares the
 * resulting world rect with numbers worked out by hand. Further tests cover the hand-over from a
 * plain transform to a rect transform, moves and reparenting, scale and rotation, template copies,
 * and canvas scaling. Rects are given as x, y, width, height from the lower-left corner, with y
 * pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Each field is compared on its own within a thousandth, since the rects come out of float
// arithmetic such as a quarter turn. The checks are EXPECT rather than ASSERT, so a mismatch still
// lets the caller go on to its next case, with `what` naming the one that failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// A 400 x 300 parent whose lower-left corner is at the origin.
RectTransform* MakeParent(TestWorld& w) {
    // The anchored position places the pivot, here the centre, so it has to be half the size:
    // (200, 150) for 400 x 300. Changing one without the other moves the corner off the origin,
    // and every expected rect built on this parent would be wrong.
    auto* p = w.Create("Parent")->AddComponent<RectTransform>();
    p->SetSizeDelta({400, 300});
    p->SetAnchoredPosition({200, 150});
    return p;
}

// The width is the distance between the anchors in the parent plus sizeDelta.x, and likewise for
// the height. The pivot point lies between the anchors at the pivot's own share, moved by
// anchoredPosition; the rect is then laid around it.
struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // world rect
};

// Take "middle half": the anchors are at x 100 and 300, so the width is 200 + 0. Pivot x 0 picks
// the left anchor, and 100 + 5 gives 105. Vertically both anchors are at 150, the height is 0 +
// 20, and the centred pivot puts the bottom at 140.
const Case kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 100, 50}},
    {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"upper right corner inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 240, 50, 50}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 280}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {0, 260, 400, 40}},
    {"middle half, pivot at its left",
     {0.25f, 0.5f},
     {0.75f, 0.5f},
     {0, 0.5f},
     {5, 0},
     {0, 20},
     {105, 140, 200, 20}},
    {"pivot off centre moves the rect",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1, 0},
     {0, 0},
     {100, 50},
     {100, 150, 100, 50}},
};

TEST(RectLayout, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    TestWorld w;
    RectTransform* parent = MakeParent(w);
    // The children pile up under the one parent, so this also relies on siblings having no
    // influence on each other's placement.
    for (const Case& c : kCases) {
        auto* child = w.Create(c.name)->AddComponent<RectTransform>();
        child->SetParent(parent, false);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(child->WorldRect(), c.expected, c.name);
        // The rect's own size equals its world size here only because nothing in the chain is
        // scaled.
        EXPECT_NEAR(child->size().x, c.expected.width, 1e-3f) << c.name;
    }
}

TEST(RectLayout, ChildrenFollowWhenTheParentResizes) {
    TestWorld w;
    RectTransform* parent = MakeParent(w);
    auto* stretched = w.Create("Stretched")->AddComponent<RectTransform>();
    stretched->SetParent(parent, false);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-20, -20});
    auto* corner = w.Create("Corner")->AddComponent<RectTransform>();
    corner->SetParent(stretched, false);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({30, 30});

    parent->SetSizeDelta({600, 500});  // grows around its centre at (200, 150)
    // The parent now spans -100 to 500 across and -100 to 400 up. Ten units of margin on each side
    // leave -90 to 490 and -90 to 390.
    ExpectRect(stretched->WorldRect(), {-90, -90, 580, 480}, "stretched");
    // This child hangs from the stretched rect's upper right corner at (490, 390), so the resize
    // has to pass through two levels: 490 - 30 = 460 and 390 - 30 = 360.
    ExpectRect(corner->WorldRect(), {460, 360, 30, 30}, "corner of the stretched rect");
}

// Components added before a rect transform takes the place of the plain one, and those added after,
// all answer with the rect transform, as does the rect transform itself.
TEST(RectLayout, EveryComponentOfTheObjectSeesTheRectTransformThatTookOver) {
    TestWorld w;
    engine::GameObject* o = w.Create("Panel");
    auto* before = o->AddComponent<engine::Image>();
    engine::Transform* plain = o->transform();
    auto* rect = o->AddComponent<RectTransform>();
    auto* after = o->AddComponent<engine::Image>();
    // The rect transform must be a different object, or the comparisons below would prove nothing
    // about components still answering with the old one.
    ASSERT_NE(static_cast<engine::Transform*>(rect), plain);
    EXPECT_EQ(o->transform(), rect);
    EXPECT_EQ(before->transform(), rect);
    EXPECT_EQ(after->transform(), rect);
    EXPECT_EQ(rect->transform(), rect);
    // A copy answers with its own rect transform, never with the original's.
    engine::GameObject* copy = w.engine().Instantiate(o);
    auto* copiedImage = copy->GetComponent<engine::Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_EQ(copiedImage->transform(), copy->transform());
    EXPECT_NE(copiedImage->transform(), rect);
    // The copy's transform must also be of the rect kind, not merely a different transform.
    EXPECT_NE(dynamic_cast<RectTransform*>(copiedImage->transform()), nullptr);
}

TEST(RectLayout, MovingByPositionShiftsTheAnchoredPositionAndOffsetsResize) {
    TestWorld w;
    RectTransform* parent = MakeParent(w);
    auto* child = w.Create("Child")->AddComponent<RectTransform>();
    child->SetParent(parent, false);
    child->SetSizeDelta({100, 50});
    child->SetPosition({300, 100, 0});  // world point of the pivot
    // The anchors are at the parent's centre, (200, 150), so the world point (300, 100) is (100,
    // -50) away from them.
    EXPECT_NEAR(child->anchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(child->anchoredPosition().y, -50, 1e-3f);
    ExpectRect(child->WorldRect(), {250, 75, 100, 50}, "moved");

    // Keeping the world position across a new parent changes the anchored position, not the place.
    auto* other = w.Create("Other")->AddComponent<RectTransform>();
    other->SetParent(parent, false);
    other->SetAnchors({0, 0}, {0, 0});
    other->SetAnchoredPosition({50, 50});
    child->SetParent(other, true);
    ExpectRect(child->WorldRect(), {250, 75, 100, 50}, "reparented");

    child->SetParent(parent, false);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetAnchoredPosition({0, 0});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The offsets are the distances of the lower-left and upper-right corners from their anchors.
    // The rect therefore runs from (10, 20) to (400 - 30, 300 - 40) = (370, 260), which is 360 x
    // 240.
    ExpectRect(child->WorldRect(), {10, 20, 360, 240}, "offsets");
}

TEST(RectLayout, ScaleAndRotationApplyToWorldCornersAndHits) {
    TestWorld w;
    RectTransform* parent = MakeParent(w);
    auto* child = w.Create("Child")->AddComponent<RectTransform>();
    child->SetParent(parent, false);
    child->SetSizeDelta({100, 20});
    child->SetLocalScale({2, 2, 1});
    // Scaling works around the pivot at (200, 150): 100 x 20 becomes 200 x 40, reaching 100 to
    // either side and 20 up and down.
    ExpectRect(child->WorldRect(), {100, 130, 200, 40}, "scaled");
    child->SetLocalEulerAngles({0, 0, 90});
    ExpectRect(child->WorldRect(), {180, 50, 40, 200}, "turned a quarter");
    // The turned rect covers x 180 to 220 and y 50 to 250. This point was outside before the turn
    // and the next one inside, so the pair fails if the hit test ignores rotation.
    EXPECT_TRUE(child->ContainsWorldPoint({200, 240}));
    EXPECT_FALSE(child->ContainsWorldPoint({290, 150}));
}

TEST(RectLayout, TemplatesInstantiatedUnderACanvasTakeTheCanvasRect) {
    TestWorld w(TestWorld::Fixtures("ui"));
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    engine::GameObject* t = w.Template("templates/Menu");
    ASSERT_NE(t, nullptr);
    engine::GameObject* menu = w.engine().Instantiate(t, canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(menu->transform());
    ASSERT_NE(rt, nullptr);
    ExpectRect(rt->WorldRect(), {0, 0, 1280, 720}, "stretched menu");
    auto* play = dynamic_cast<RectTransform*>(menu->transform()->Find("BtnPlay"));
    ASSERT_NE(play, nullptr);
    ExpectRect(play->WorldRect(), {540, 40, 200, 60}, "play button at the bottom centre");
    // A second copy placed the same way, independent of the first.
    engine::GameObject* again = w.engine().Instantiate(t, canvas->transform());
    play->SetAnchoredPosition({0, 100});
    ExpectRect(dynamic_cast<RectTransform*>(again->transform()->Find("BtnPlay"))->WorldRect(),
               {540, 40, 200, 60}, "the copy");
}

TEST(RectLayout, ScaleWithScreenSizeFitsTheReferenceResolution) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    canvas->SetReferenceResolution({640, 480});
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
    struct Match {
        float match, scale;
    };
    // The width asks for 1280 / 640 = 2 and the height for 720 / 480 = 1.5. The match value blends
    // them geometrically, so halfway is sqrt(2 * 1.5), not the plain average 1.75.
    for (Match m : {Match{0, 2}, Match{1, 1.5f}, Match{0.5f, std::sqrt(3.0f)}}) {
        canvas->SetMatchWidthOrHeight(m.match);
        EXPECT_NEAR(canvas->scaleFactor(), m.scale, 1e-4f) << m.match;
        ExpectRect(canvas->rectTransform()->WorldRect(), {0, 0, 1280, 720}, "canvas covers the screen");
        // The canvas is measured in units that grow with the scale, so its own width shrinks as
        // the factor rises: 640 at scale 2, about 853.3 at 1.5.
        EXPECT_NEAR(canvas->rectTransform()->size().x, 1280 / m.scale, 1e-2f);
    }
    // Expanding, the smaller scale wins: the whole 640 x 480 is on the 1280 x 720 screen, with room
    // beside it.
    canvas->SetScreenMatchMode(engine::Canvas::ScreenMatchMode::Expand);
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);
    EXPECT_NEAR(canvas->rectTransform()->size().x, 1280 / 1.5f, 1e-2f);
    EXPECT_NEAR(canvas->rectTransform()->size().y, 480, 1e-2f);
}

}  // namespace
