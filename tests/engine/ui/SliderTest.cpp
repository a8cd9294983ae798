/*
 * Drives a slider with pointer events and direct calls, and checks its value, the notifications it
 * sends and the width of its fill. The pointer's place along the 200-wide rect becomes a value
 * from 0 to 8, rounded to whole numbers.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestSupport.h"

using engine::RectTransform;
using engine::Slider;

namespace {

TEST(UiSlider, PressAndDragSetTheValueAndTheFillFollows) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* rt = uitest::MakeRect(canvas->transform(), "Volume", {100, 100, 200, 20});
    rt->gameObject()->AddComponent<engine::Image>();
    RectTransform* area = uitest::MakeRect(rt, "Fill Area", {0, 0, 200, 20});
    RectTransform* fill = uitest::MakeRect(area, "Fill", {0, 0, 0, 0});
    // With no width of its own, the fill is as wide as its anchors are apart, and the slider moves
    // the right one: value 4 of 8 gives 100 of 200.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<engine::Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->SetMaxValue(8);
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    uitest::Down(w, {150, 110});  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 2);
    uitest::MoveTo(w, {240, 110});  // 0.7 of 8 rounds to 6
    uitest::MoveTo(w, {400, 110});  // past the end: the maximum
    uitest::Up(w, {400, 110});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(values, (std::vector<float>{2, 6, 8}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    EXPECT_NEAR(fill->WorldRect().width, 200, 1e-3f);

    slider->SetValue(4);
    EXPECT_NEAR(fill->WorldRect().width, 100, 1e-3f);
    slider->SetValueWithoutNotify(1);
    slider->SetValue(20);  // clamped
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // The 1 set without notifying is missing, and 20 is reported as the clamped 8.
    EXPECT_EQ(values, (std::vector<float>{2, 6, 8, 4, 8}));
    slider->SetInteractable(false);
    // If still active, this tap would give 0.05 * 8 = 0.4, rounded to 0.
    uitest::Tap(w, {110, 110});
    EXPECT_FLOAT_EQ(slider->value(), 8);
}

}  // namespace
