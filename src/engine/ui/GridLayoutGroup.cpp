/*
 * Places children in equal cells and reports how much room the grid wants. The size queries work
 * from the child count and the constraint, while SetLayoutAlongAxis asks CellCounts how many cells
 * the current rect takes and then turns each child's index into a column and row. It is called
 * once per axis and sets only that axis of the children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

float GridLayoutGroup::MinSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = constraintCount < 1 ? 1 : constraintCount;
    if (axis == 0) {
        int columns = constraint == Constraint::FixedColumnCount ? count
                      : constraint == Constraint::FixedRowCount  ? CeilDiv(n, count)
                                                                 : 1;
        // The sum counts a gap after every column, so the last one is taken off: 3 columns of 100
        // with spacing 10 need 3 * 110 - 10 = 320, plus padding.
        return static_cast<float>(padding.horizontal()) +
               (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    // Rows cannot be squeezed, so the least height is the preferred one.
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = constraintCount < 1 ? 1 : constraintCount;
    if (axis == 0) {
        // A flexible grid prefers to be about square: 10 children have a root of 3.16 and ask for
        // 4 columns.
        int columns = constraint == Constraint::FixedColumnCount ? count
                      : constraint == Constraint::FixedRowCount
                          ? CeilDiv(n, count)
                          : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        return static_cast<float>(padding.horizontal()) +
               (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // The flexible height depends on the rect's present width, so the width has to be settled
        // before the height is asked for.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->size().x : 0;
        // One spacing is added because the last cell has no gap after it: width 320 with cells of
        // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a
        // cell that fits exactly, and a rect too narrow for one cell still gets one.
        int perRow = std::max(1, static_cast<int>(std::floor(
                                     (width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                     (cellSize.x + spacing.x))));
        rows = CeilDiv(n, perRow);
    }
    return static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) -
           spacing.y;
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows, int& perMainAxis) const {
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->size() : Vector2{};
    int count = constraintCount < 1 ? 1 : constraintCount;
    int cx = 1, cy = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cx = count;
        if (n > cx) cy = CeilDiv(n, cx);
    } else if (constraint == Constraint::FixedRowCount) {
        cy = count;
        if (n > cy) cx = CeilDiv(n, cy);
    } else {
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cx = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cy = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // columns and rows are trimmed to the cells in use, while perMainAxis keeps the full line
    // length. Three children in a row with room for five give perMainAxis 5, columns 3 and rows 1,
    // so alignment measures three cells, not five. m is at least 1 because std::clamp needs an
    // upper bound no lower than its lower one.
    int m = std::max(n, 1);
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cx;
        columns = std::clamp(cx, 1, m);
        rows = std::clamp(cy, 1, CeilDiv(m, perMainAxis));
    } else {
        perMainAxis = cy;
        rows = std::clamp(cy, 1, m);
        columns = std::clamp(cx, 1, CeilDiv(m, perMainAxis));
    }
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1, perMain = 1;
    CellCounts(n, columns, rows, perMain);
    int corner = static_cast<int>(startCorner);
    float required =
        axis == 0 ? static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x
                  : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    float start = StartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // With lines of 3, child 5 lands at column 2, row 1 when filling rows, and at column 1,
        // row 2 when filling columns.
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        // Relies on the order of the Corner values: odd ones are on the right and those from 2 up
        // are at the bottom. LowerRight, 3, mirrors both, so in 3 columns x = 0 becomes 2.
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                              start + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        else
            SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                              start + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("startCorner", startCorner);
    f("startAxis", startAxis);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

}  // namespace engine

ENGINE_COMPONENT(engine::GridLayoutGroup);
