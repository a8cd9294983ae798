#pragma once
// Lays the children out in a grid of cellSize cells, spacing apart, filling rows (startAxis
// horizontal) or columns (vertical) from the start corner. The constraint fixes the number of
// columns or rows; flexible fits as many as the rect's size allows.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void SetLayoutAlongAxis(int axis) override;

    void Fields(FieldVisitor& f) override;

private:
    // Columns and rows used for n children in the current rect.
    void CellCounts(int n, int& columns, int& rows, int& perMainAxis) const;
};

}  // namespace engine
