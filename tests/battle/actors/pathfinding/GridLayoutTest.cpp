// The rectangular grid layout: world positions to cells and back.
#include <gtest/gtest.h>

#include "battle/actors/pathfinding/grid/GridLayout.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

using GridLib::GridLayout;
using GridLib::Vector3Int;

// Turns world positions into cells and cells back into corners, on layouts with a chosen origin
// and cell size. The layout's object stands at the lower-left corner of cell (0, 0), and cells
// count up to the right and upwards, with negative ones on the other side. The tests start with
// single positions and whole ranges of cells, then move and resize a layout between two equal
// questions, and end with cell sizes that are refused.
GridLayout* MakeLayout(TestWorld& world, engine::Vector3 origin, engine::Vector2 cellSize) {
    engine::GameObject* o = world.Create("Layout");
    o->transform()->SetPosition(origin);
    auto* layout = o->AddComponent<GridLayout>();
    layout->SetCellSize(cellSize);
    return layout;
}

// Below zero the cell is rounded down, not towards zero: -0.01 / 0.5 is -0.02 and lands in cell
// -1. The row at -5.3 needs care with floats: -5.3f + 5.5f comes out slightly under 0.2, so
// dividing and rounding down alone would give 0, where the edge must give 1.
TEST(GridLayout, WorldToCellAtCellEdgesAndBelowZero) {
    struct Case {
        engine::Vector3 origin;
        float cell;
        engine::Vector3 position;
        Vector3Int expected;
    } cases[] = {
        {{0, 0}, 0.5f, {0, 0}, {0, 0}},
        {{0, 0}, 0.5f, {0.49f, 0.01f}, {0, 0}},
        {{0, 0}, 0.5f, {0.5f, 0.5f}, {1, 1}},  // an edge belongs to the cell above / right
        {{0, 0}, 0.5f, {-0.01f, -0.5f}, {-1, -1}},
        {{0, 0}, 0.5f, {-0.51f, -1.0f}, {-2, -2}},
        {{0, 0}, 0.5f, {1.2f, -0.2f, 7}, {2, -1}},  // z plays no part
        {{-5.5f, -2.8f}, 0.2f, {-5.5f, -2.8f}, {0, 0}},
        {{-5.5f, -2.8f}, 0.2f, {-5.3f, -2.6f}, {1, 1}},
        {{-5.5f, -2.8f}, 0.2f, {-5.31f, -2.61f}, {0, 0}},
        {{-5.5f, -2.8f}, 0.2f, {5.5f, 1.4f}, {55, 21}},
        {{-5.5f, -2.8f}, 0.2f, {-5.6f, -2.9f}, {-1, -1}},
        {{2, 1}, 1.0f, {0, 0}, {-2, -1}},
    };
    TestWorld world;
    for (const Case& c : cases) {
        GridLayout* layout = MakeLayout(world, c.origin, {c.cell, c.cell});
        EXPECT_EQ(layout->WorldToCell(c.position), c.expected)
            << "(" << c.position.x << ", " << c.position.y << ") on cells of " << c.cell;
    }
}

TEST(GridLayout, EveryCellCornerMapsBackToItsCell) {
    TestWorld world;
    GridLayout* layout = MakeLayout(world, {-5.5f, -2.8f}, {0.2f, 0.2f});
    // The range goes below the origin and far to the right, so rounding errors of many sizes meet
    // the edge rule.
    for (int x = -3; x <= 60; ++x)
        for (int y = -3; y <= 25; ++y) {
            const Vector3Int cell{x, y, 0};
            const engine::Vector3 corner = layout->CellToWorld(cell);
            ASSERT_EQ(layout->WorldToCell(corner), cell) << x << "," << y;
            // Half a cell up and right of the corner is the cell's centre.
            ASSERT_EQ(layout->WorldToCell(corner + engine::Vector3{0.1f, 0.1f}), cell);
            // Just 0.01 before the corner is already the previous cell on both axes, so any
            // tolerance at an edge must stay under a twentieth of a cell.
            ASSERT_EQ(layout->WorldToCell(corner - engine::Vector3{0.01f, 0.01f}),
                      (Vector3Int{x - 1, y - 1, 0}));
        }
}

TEST(GridLayout, CellCornersAndLocalBounds) {
    TestWorld world;
    GridLayout* layout = MakeLayout(world, {1, 2, 3}, {0.5f, 0.25f});
    // The layout stands at z = 3, but the corner comes back with z = 0.
    EXPECT_EQ(layout->CellToWorld({0, 0, 0}), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(layout->CellToWorld({-2, 4, 0}), (engine::Vector3{0, 3, 0}));
    // Local bounds leave out the origin: cell (2, -1) spans x from 1 to 1.5 and y from -0.25 to 0.
    const engine::Bounds b = layout->GetBoundsLocal({2, -1, 0});
    EXPECT_FLOAT_EQ(b.center.x, 1.25f);
    EXPECT_FLOAT_EQ(b.center.y, -0.125f);
    EXPECT_FLOAT_EQ(b.size().x, 0.5f);
    EXPECT_FLOAT_EQ(b.size().y, 0.25f);
    EXPECT_EQ(layout->LocalToCell(b.center), (Vector3Int{2, -1, 0}));
}

// A unit asks for its cell several times a frame, so the last answer is kept: whatever moves the grid
// or changes its cells must still give the new cell for the same position.
TEST(GridLayout, TheSamePositionAskedAgainFollowsTheGrid) {
    TestWorld world;
    GridLayout* layout = MakeLayout(world, {}, {0.5f, 0.5f});
    const engine::Vector3 at{1.1f, 0.6f, 0};
    ASSERT_EQ(layout->WorldToCell(at), (Vector3Int{2, 1, 0}));
    // Asked a second time with nothing changed, which is where a kept answer may be used.
    EXPECT_EQ(layout->WorldToCell(at), (Vector3Int{2, 1, 0}));

    // Now (1.1 - 0.5) / 0.5 = 1.2, which is cell 1 in x; y is unchanged.
    layout->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(layout->WorldToCell(at), (Vector3Int{1, 1, 0})) << "after the grid moved";

    // 0.6 / 0.25 = 2.4 gives 2, and 0.6 / 0.2 = 3 gives 3.
    layout->SetCellSize({0.25f, 0.2f});
    EXPECT_EQ(layout->WorldToCell(at), (Vector3Int{2, 3, 0})) << "after the cell size changed";

    engine::GameObject* holder = world.Create("Holder");
    layout->transform()->SetParent(holder->transform());
    // Only the parent moves here, which takes the grid to (-0.5, -1): 1.6 / 0.25 = 6.4 gives 6,
    // and 1.6 / 0.2 = 8 gives 8. A kept answer that watched only the layout's own local position
    // would be stale.
    holder->transform()->SetPosition({-1, -1, 0});
    EXPECT_EQ(layout->WorldToCell(at), (Vector3Int{6, 8, 0})) << "after what carries the grid moved";

    // A different position in between, so the next question cannot rest on the latest answer
    // alone.
    EXPECT_EQ(layout->WorldToCell({-0.5f, -1, 0}), (Vector3Int{0, 0, 0}));
    EXPECT_EQ(layout->WorldToCell(at), (Vector3Int{6, 8, 0})) << "back to a position asked before";
}

TEST(GridLayout, ANonPositiveCellSizeIsRefused) {
    TestWorld world;
    GridLayout* layout = MakeLayout(world, {}, {0.5f, 0.5f});
    engine::Log::ClearRecent();
    // One bad side is enough: the whole size is refused and the old one stays in both axes.
    layout->SetCellSize({0, 1});
    layout->SetCellSize({-1, 1});
    EXPECT_EQ(layout->cellSize(), (engine::Vector2{0.5f, 0.5f}));
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_NE(engine::Log::Recent().back().find("must be positive"), std::string::npos);
}

}  // namespace
