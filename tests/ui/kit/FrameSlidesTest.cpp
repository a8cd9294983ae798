// The lobbies' frames: put away at once, slid in to the places the template gave them and away again with
// one callback for the whole slide, a slide the other way taking over a running one, and a frame the
// template lacks skipped.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/kit/FrameSlides.h"

namespace {

using ravude::ui::FrameSlides;

struct SlidesWorld {
    TestWorld world;
    engine::RectTransform* Frame(engine::Vector2 at) {
        engine::GameObject* o = world.Create("Frame");
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchoredPosition(at);
        return rt;
    }
};

void ExpectAt(const engine::RectTransform* rt, engine::Vector2 at) {
    EXPECT_NEAR(rt->anchoredPosition().x, at.x, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition().y, at.y, 0.01f);
}

TEST(UiFrameSlides, FramesWaitAwayThenSlideToTheirPlacesAndBackWithOneCallbackASlide) {
    SlidesWorld w;
    engine::RectTransform* top = w.Frame({0, 300});
    engine::RectTransform* left = w.Frame({-330, -40});
    FrameSlides slides;
    const int t = slides.Add(top, FrameSlides::kAboveTop);
    const int l = slides.Add(left, FrameSlides::kOffLeft);
    const int missing = slides.Add(nullptr, FrameSlides::kOffRight);
    slides.PutAway();
    ExpectAt(top, {0, 700});
    ExpectAt(left, {-1630, -40});
    EXPECT_TRUE(slides.IsAway(t));

    int calls = 0;
    slides.Slide(FrameSlides::In, FrameSlides::kEntry, [&calls] { ++calls; });
    EXPECT_FALSE(slides.IsAway(l)) << "a frame sliding in no longer counts as away";
    w.world.Seconds(0.25f);
    EXPECT_LT(left->anchoredPosition().x, -330);
    EXPECT_GT(left->anchoredPosition().x, -1630);
    EXPECT_EQ(calls, 0);
    w.world.Seconds(0.3f);
    ExpectAt(top, {0, 300});
    ExpectAt(left, {-330, -40});
    EXPECT_EQ(calls, 1) << "once for the slide, not once a frame";

    // Only the frames asked for move.
    slides.Slide(FrameSlides::Away, FrameSlides::kExit, [&calls] { ++calls; }, {l, missing});
    w.world.Seconds(0.3f);
    ExpectAt(top, {0, 300});
    ExpectAt(left, {-1630, -40});
    EXPECT_EQ(calls, 2);
}

TEST(UiFrameSlides, ASlideTheOtherWayTakesOverAndOnlyItsCallbackRuns) {
    SlidesWorld w;
    engine::RectTransform* picker = w.Frame({0, -40});
    FrameSlides slides;
    slides.Add(picker, FrameSlides::kOffLeft);
    slides.PutAway();
    bool inDone = false, awayDone = false;
    slides.Slide(FrameSlides::In, FrameSlides::kEntry, [&inDone] { inDone = true; });
    w.world.Seconds(0.2f);
    slides.Slide(FrameSlides::Away, FrameSlides::kEntry, [&awayDone] { awayDone = true; });
    w.world.Seconds(0.6f);
    ExpectAt(picker, {-1300, -40});
    EXPECT_FALSE(inDone) << "the slide that was taken over never landed";
    EXPECT_TRUE(awayDone);

    // Nothing to move: the callback runs at once.
    FrameSlides none;
    bool done = false;
    none.Slide(FrameSlides::In, FrameSlides::kEntry, [&done] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
