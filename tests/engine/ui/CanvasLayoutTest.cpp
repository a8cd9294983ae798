// Canvases join the UI when enabled, and a canvas lays out again only after something marked it dirty.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Reflection.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::RectTransform;
using uitest::MakeRect;

namespace {

// A vertical group that counts its layout passes.
class CountingColumn : public engine::VerticalLayoutGroup {
public:
    int passes = 0;
    void SetLayoutAlongAxis(int axis) override {
        if (axis == 1) ++passes;
        VerticalLayoutGroup::SetLayoutAlongAxis(axis);
    }
};

struct Column {
    engine::Canvas* canvas;
    CountingColumn* group;
    RectTransform* rows[3];
    engine::Text* label;
};

// Three rows of 30 stacked from the top of a 200 x 200 column; the first row holds a text.
Column MakeColumn(TestWorld& w) {
    Column c{};
    c.canvas = uitest::MakeCanvas(w.engine());
    RectTransform* column = MakeRect(c.canvas->transform(), "Column", {0, 0, 200, 200});
    c.group = column->gameObject()->AddComponent<CountingColumn>();
    c.group->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) c.rows[i] = MakeRect(column, "Row" + std::to_string(i), {0, 0, 200, 30});
    c.label = c.rows[0]->gameObject()->AddComponent<engine::Text>();
    c.label->SetText("first");
    w.Frame();
    c.group->passes = 0;
    return c;
}

float Top(const RectTransform* rt) {
    engine::Rect r = rt->WorldRect();
    return r.y + r.height;
}

TEST(UiCanvas, ACanvasTakesPartWhileEnabledAndLeavesWhenDisabledOrDestroyed) {
    TestWorld w;
    engine::Canvas* back = uitest::MakeCanvas(w.engine(), "Back", 5);
    engine::Canvas* front = uitest::MakeCanvas(w.engine(), "Front", 1);
    auto& ui = w.engine().Module<engine::UiEvents>();
    EXPECT_EQ(ui.Canvases(), (std::vector<engine::Canvas*>{front, back}));  // by sort order

    back->SetEnabled(false);
    EXPECT_EQ(ui.Canvases(), (std::vector<engine::Canvas*>{front}));
    back->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(ui.Canvases(), (std::vector<engine::Canvas*>{back}));
    w.engine().Destroy(back->gameObject());
    w.Frame();
    EXPECT_TRUE(ui.Canvases().empty());

    // A canvas nested in another is drawn with its parent, not as a canvas of its own.
    engine::Canvas* outer = uitest::MakeCanvas(w.engine(), "Outer");
    RectTransform* inner = MakeRect(outer->transform(), "Inner", {0, 0, 10, 10});
    inner->gameObject()->AddComponent<engine::Canvas>();
    EXPECT_EQ(ui.Canvases(), (std::vector<engine::Canvas*>{outer}));
}

TEST(UiCanvas, AnUnchangedScreenIsNotLaidOutAgain) {
    TestWorld w;
    Column c = MakeColumn(w);
    w.Frames(5);
    EXPECT_EQ(c.group->passes, 0);
    EXPECT_FALSE(c.canvas->layoutDirty());
}

// Every change the layout depends on lays the column out again, in the frame it happens.
TEST(UiCanvas, EachKindOfChangeLaysTheCanvasOutAgain) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&, Column&)> change;
        float row2Top;  // where the third row's top is afterwards (the column's top is 200)
    };
    const Case cases[] = {
        {"a row resized",
         [](TestWorld&, Column& c) {
             c.rows[0]->SetSizeDelta({200, 50});
         },
         120},
        {"a row switched off", [](TestWorld&, Column& c) { c.rows[1]->gameObject()->SetActive(false); }, 170},
        {"a row moved first", [](TestWorld&, Column& c) { c.rows[2]->SetAsFirstSibling(); }, 200},
        {"a row added",
         [](TestWorld&, Column& c) {
             RectTransform* extra = MakeRect(c.group->transform(), "Extra", {0, 0, 200, 30});
             extra->SetAsFirstSibling();
         },
         110},
        {"a row destroyed",
         [](TestWorld& w, Column& c) {
             w.engine().Destroy(c.rows[0]->gameObject());
             w.Frame();  // destruction happens at the end of the frame; the next frame lays out
             c.group->passes = 0;
         },
         170},
        {"a row moved out", [](TestWorld&, Column& c) { c.rows[1]->SetParent(c.canvas->transform(), false); },
         170},
        {"a layout element switched on",
         [](TestWorld&, Column& c) {
             auto* e = c.rows[0]->gameObject()->AddComponent<engine::LayoutElement>();
             e->ignoreLayout = true;
             e->SetLayoutDirty();
         },
         170},
        {"a group field changed from code",
         [](TestWorld&, Column& c) {
             c.group->padding.top = 10;
             c.group->SetLayoutDirty();
         },
         130},
    };
    for (const Case& k : cases) {
        TestWorld w;
        Column c = MakeColumn(w);
        ASSERT_FLOAT_EQ(Top(c.rows[2]), 140) << k.what;
        k.change(w, c);
        w.Frame();
        EXPECT_GE(c.group->passes, 1) << k.what;
        EXPECT_FLOAT_EQ(Top(c.rows[2]), k.row2Top) << k.what;
        c.group->passes = 0;
        w.Frames(2);
        EXPECT_EQ(c.group->passes, 0) << k.what << ": laid out again without a change";
    }
}

TEST(UiCanvas, ATextChangeRefitsItsRectAndOnlyItsOwnCanvasLaysOut) {
    TestWorld w;
    Column c = MakeColumn(w);
    Column other = MakeColumn(w);
    c.label->SetWrap(false);
    c.rows[0]->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    w.Frame();
    float shortWidth = c.rows[0]->size().x;
    c.group->passes = other.group->passes = 0;

    c.label->SetText("a much longer first row");
    w.Frame();
    EXPECT_GT(c.rows[0]->size().x, shortWidth * 2);
    EXPECT_GE(c.group->passes, 1);
    EXPECT_EQ(other.group->passes, 0);

    // Setting the same text again is no change.
    c.group->passes = 0;
    c.label->SetText("a much longer first row");
    w.Frame();
    EXPECT_EQ(c.group->passes, 0);
}

TEST(UiCanvas, TheRaycastHitsOnlyWhatEnabledCanvasesHold) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* box = MakeRect(canvas->transform(), "Box", {100, 100, 50, 50});
    box->gameObject()->AddComponent<engine::Image>();
    // An image outside any canvas is not UI.
    engine::GameObject* loose = w.engine().CreateGameObject("Loose");
    engine::EnsureRectTransform(loose)->SetAnchoredPosition({400, 400});
    loose->AddComponent<engine::Image>();
    w.Frame();
    auto& ui = w.engine().Module<engine::UiEvents>();
    EXPECT_EQ(ui.Raycast({120, 120}), box->gameObject());
    EXPECT_EQ(ui.Raycast({400, 400}), nullptr);
    canvas->SetEnabled(false);
    EXPECT_EQ(ui.Raycast({120, 120}), nullptr);
}

}  // namespace
