/*
 * Checks where layout groups and size fitters put their children, comparing world rects with
 * positions worked out by hand. Each test builds a small tree under a canvas, lets a frame or a
 * direct rebuild lay it out, then reads the results. World y grows upwards and a rect's x and y
 * are its lower-left corner, so rows stacked from the top have falling y values.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Rect;
using engine::RectTransform;
using engine::Transform;
using uitest::MakeRect;

namespace {

// Compares all four values even after one fails and prints the object's name, so a failure shows
// which child is wrong. The pointer is dereferenced at once and must not be null.
void ExpectRect(const RectTransform* rt, const Rect& want) {
    Rect got = rt->WorldRect();
    EXPECT_NEAR(got.x, want.x, 1e-3f) << rt->name();
    EXPECT_NEAR(got.y, want.y, 1e-3f) << rt->name();
    EXPECT_NEAR(got.width, want.width, 1e-3f) << rt->name();
    EXPECT_NEAR(got.height, want.height, 1e-3f) << rt->name();
}

TEST(UiLayout, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    TestWorld w(TestWorld::Fixtures("ui"));
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    engine::GameObject* menu = w.engine().Instantiate(w.Template("templates/Menu"), canvas->transform());
    w.Frame();
    // The list's top-left corner is at (20, 700); padding left 5, top 8; spacing 10.
    Transform* list = menu->transform()->Find("List");
    // From 700, less the top padding of 8 and the row's height of 30, comes 662. The next row is
    // 10 + 40 lower at 612, and the last 10 + 20 lower at 582.
    ExpectRect(dynamic_cast<RectTransform*>(list->Find("Row0")), {25, 662, 100, 30});
    ExpectRect(dynamic_cast<RectTransform*>(list->Find("Row1")), {25, 612, 120, 40});
    ExpectRect(dynamic_cast<RectTransform*>(list->Find("Row2")), {25, 582, 80, 20});

    // A row switched off leaves its place; one moved first goes to the top.
    list->Find("Row1")->gameObject()->SetActive(false);
    list->Find("Row2")->SetAsFirstSibling();
    // Both changes are laid out together in this frame: Row2 now starts at 692 and ends at 672,
    // and Row0 follows at 672 - 10 - 30 = 632.
    w.Frame();
    ExpectRect(dynamic_cast<RectTransform*>(list->Find("Row2")), {25, 672, 80, 20});
    ExpectRect(dynamic_cast<RectTransform*>(list->Find("Row0")), {25, 632, 100, 30});
}

TEST(UiLayout, HorizontalGroupSizesControlledChildrenByPreferenceAndShare) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* bar = MakeRect(canvas->transform(), "Bar", {100, 100, 400, 50});
    auto* group = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With both sizes controlled, the 10 x 10 given to the children below is overwritten by the
    // group.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->spacing = 10;
    group->padding.left = group->padding.right = 10;
    RectTransform* a = MakeRect(bar, "A", {0, 0, 10, 10});
    RectTransform* b = MakeRect(bar, "B", {0, 0, 10, 10});
    auto* fixed = a->gameObject()->AddComponent<engine::LayoutElement>();
    fixed->preferredWidth = 100;
    // Rebuilds at once, so no frame is needed before the rects are read.
    engine::LayoutUtility::Rebuild(bar);
    // 380 inside the padding, less one gap: 370, preferred 100 + 0, the 270 left split evenly.
    ExpectRect(a, {110, 100, 235, 50});
    // A ends at 110 + 235 = 345, the gap brings B to 355, and its 135 ends at 490, exactly the
    // right padding away from the bar's edge at 500.
    ExpectRect(b, {355, 100, 135, 50});

    group->childForceExpandWidth = false;
    group->childAlignment = engine::TextAnchor::MiddleRight;
    engine::LayoutUtility::Rebuild(bar);
    // Without expansion the content is 100 + 10 + 0 = 110 wide. Aligned right it ends at 490, so A
    // starts at 380 and B keeps a zero width at the edge.
    ExpectRect(a, {380, 100, 100, 50});
    ExpectRect(b, {490, 100, 0, 50});
}

TEST(UiLayout, GridFillsRowsByColumnCountAndAFitterGrowsToItsContent) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* grid = MakeRect(canvas->transform(), "Grid", {0, 0, 1000, 10});
    // Anchors and pivot share the top-left corner, so the fitter's resizing grows the grid right
    // and down and that corner stays put.
    grid->SetAnchors({0, 1}, {0, 1});
    grid->SetPivot({0, 1});
    grid->SetAnchoredPosition({0, 0});  // top-left corner at the top of the screen
    auto* g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {5, 6};
    g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    auto* fitter = grid->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(grid, "Cell" + std::to_string(i), {0, 0, 1, 1}));
    w.Frame();
    // Five cells in three columns need two rows. The fitter therefore replaces the initial 1000 x
    // 10 with 160 x 86, counting gaps only between cells.
    EXPECT_NEAR(grid->size().x, 3 * 50 + 2 * 5, 1e-3f);
    EXPECT_NEAR(grid->size().y, 2 * 40 + 6, 1e-3f);
    ExpectRect(cells[0], {0, 680, 50, 40});
    ExpectRect(cells[2], {110, 680, 50, 40});
    // The fourth cell wraps to the second row: 720 - 40 - 6 - 40 = 634.
    ExpectRect(cells[3], {0, 634, 50, 40});
    ExpectRect(cells[4], {55, 634, 50, 40});

    g->startCorner = engine::GridLayoutGroup::Corner::UpperRight;
    g->SetLayoutDirty();  // a field changed from code
    w.Frame();
    // Filling now runs from the right, so the first cell of each row takes the last column, at 160
    // - 50 = 110.
    ExpectRect(cells[0], {110, 680, 50, 40});
    ExpectRect(cells[3], {110, 634, 50, 40});
}

TEST(UiLayout, FitterSizesAColumnOfTextsToTheirWrappedHeight) {
    TestWorld w;
    engine::Canvas* canvas = uitest::MakeCanvas(w.engine());
    RectTransform* column = MakeRect(canvas->transform(), "Column", {0, 0, 200, 10});
    auto* v = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    // Spare height must not be shared out, or the rows would no longer match their texts'
    // preferred heights.
    v->childForceExpandHeight = false;
    column->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* shortRow = MakeRect(column, "Short", {0, 0, 1, 1});
    auto* t1 = shortRow->gameObject()->AddComponent<engine::Text>();
    t1->SetText("one line");
    RectTransform* longRow = MakeRect(column, "Long", {0, 0, 1, 1});
    auto* t2 = longRow->gameObject()->AddComponent<engine::Text>();
    t2->SetText("a much longer text that cannot fit on one line of two hundred units and wraps");
    w.Frame();
    float line = t1->PreferredHeight();
    // Guards the comparison below, which a line height of zero would let almost every result pass.
    EXPECT_GT(line, 10);
    EXPECT_NEAR(shortRow->size().x, 200, 1e-3f);
    EXPECT_GT(longRow->size().y, 1.5f * line);  // wrapped at the column's width
    // The group sets no padding or spacing here, so the column is just the sum of its rows.
    EXPECT_NEAR(column->size().y, shortRow->size().y + longRow->size().y, 1e-2f);
}

}  // namespace
