// A grid's cell questions: neighbours by direction, walkability at and beyond the edge, group changes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "PathfindingTestSupport.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/Log.h"

namespace {

using Framework::PathFinding::GridContainer;
using Framework::PathFinding::GridManager;
using GridLib::Vector3Int;

// Puts cell questions to the grid of a spawned field: 12 by 8 cells of one unit, with a rock in
// it. The fixture spawns the field first and then takes the small agents' grid from the
// GridManager, and the tests change that grid directly and read it back. Directions at a chosen
// angle are made with 0 as up and positive angles turning left, so 90 gives (-1, 0). The test of
// the cell count range works without the field: it writes small templates to a temporary directory
// and loads them.
engine::Vector3 Turned(float degreesCounterClockwiseFromUp) {
    const float r = degreesCounterClockwiseFromUp * engine::kDeg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

// GoogleTest makes a new fixture object for each test, so the world is built and the field spawned
// again every time.
class GridContainerTest : public ::testing::Test {
protected:
    TestWorld world{pathtest::FixtureDir()};
    GridContainer* grid = nullptr;
    void SetUp() override {
        // The spawn has to come before the manager is asked for a grid. A failed ASSERT in SetUp
        // keeps the test body from running, so the tests can use the grid pointer without a check
        // of their own.
        ASSERT_NE(world.Spawn("templates/Field"), nullptr);
        grid = GridManager::Instance()->GetGrid(Framework::PathFinding::AgentLayer::SMALL);
        ASSERT_NE(grid, nullptr);
    }
};

// Cell counts a side allocate the grid: a count past a few thousand is refused where the template is
// read, with the field named, before anything is allocated.
TEST(GridContainerContent, CellCountsHaveARange) {
    struct Case {
        const char* fields;
        const char* error;  // empty: loads
    };
    // 4096 is the last count accepted, on both sides at once, and 4097 the first one refused. The
    // largest int and a negative count are refused by the same range.
    const Case cases[] = {
        {R"("_widthCellNumber": 160, "_heightCellNumber": 20)", ""},
        {R"("_widthCellNumber": 4096, "_heightCellNumber": 4096)", ""},
        {R"("_widthCellNumber": 2147483647, "_heightCellNumber": 20)", "_widthCellNumber"},
        {R"("_widthCellNumber": 160, "_heightCellNumber": 4097)", "_heightCellNumber"},
        {R"("_widthCellNumber": -3, "_heightCellNumber": 20)", "_widthCellNumber"},
    };
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ravude-grid-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "t");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The stream is a temporary: it closes at the end of this statement, so the whole file is
        // on disk before the template is loaded. Opening it again for the next case replaces the
        // old content.
        std::ofstream(dir / "t" / "Grid.json")
            << R"({"name": "Grid", "components": [{"type": "GridContainer", )" << c.fields << "}]}";
        // Every case loads the same template name, so each one gets a world of its own.
        TestWorld world(dir.string());
        engine::Log::SetQuiet(true);
        engine::GameObject* grid = world.resources().LoadTemplate("t/Grid");
        engine::Log::SetQuiet(false);
        // An empty string marks a row that must load; for the others the error has to name both
        // the field and the allowed range.
        if (!*c.error) {
            EXPECT_NE(grid, nullptr) << world.resources().LastError();
            continue;
        }
        EXPECT_EQ(grid, nullptr);
        const std::string& error = world.resources().LastError();
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("from 0 to 4096"), std::string::npos) << error;
    }
    // Reached after failed checks too, since the loop uses only EXPECT, which does not leave the
    // function.
    std::filesystem::remove_all(dir);
}

// The directions fall into eight sectors of 45 degrees. A direction on the line between two
// sectors counts as the straight one, not the diagonal: 22.5 either way is up, 67.5 to the left is
// left, 157.5 is down. Length does not matter, as (-3, 0) shows, and a zero direction counts as
// up.
TEST_F(GridContainerTest, NeighbourInTheSectorOfADirection) {
    struct Case {
        const char* what;
        engine::Vector3 direction;
        Vector3Int expected;
    } cases[] = {
        {"right", {1, 0}, {6, 5}},
        {"down", {0, -1}, {5, 4}},
        {"up-right", {1, 1}, {6, 6}},
        {"up-left", {-1, 1}, {4, 6}},
        {"left", {-3, 0}, {4, 5}},
        {"down-left", {-1, -1}, {4, 4}},
        {"down-right", {0.5f, -0.5f}, {6, 4}},
        {"zero", {0, 0}, {5, 6}},
        {"22.5 clockwise of up", Turned(-22.5f), {5, 6}},
        {"22.5 counter-clockwise of up", Turned(22.5f), {5, 6}},
        {"67.5 counter-clockwise of up", Turned(67.5f), {4, 5}},
        {"112.5 clockwise of up", Turned(-112.5f), {6, 5}},
        {"157.5 counter-clockwise of up", Turned(157.5f), {5, 4}},
        {"10 clockwise of up", Turned(-10), {5, 6}},
        {"30 clockwise of up", Turned(-30), {6, 6}},
        {"z ignored", {0, -1, 5}, {5, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid->GetNeighbourDirection(Vector3Int{5, 5, 0}, c.direction), c.expected) << c.what;
        // The position form gives the neighbour of the position's cell, by the same rule.
        EXPECT_EQ(grid->GetNeighbourDirection(engine::Vector3{5.3f, 5.7f}, c.direction), c.expected)
            << c.what;
    }
}

TEST_F(GridContainerTest, NeighbourIndexesAndNeighbourTest) {
    // Index 0 is up and the indexes go on counter-clockwise to 7, up-right; 8 is the cell itself.
    // An index below the range gives the cell itself too.
    const Vector3Int expected[9] = {{5, 6}, {4, 6}, {4, 5}, {4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {5, 5}};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GridContainer::GetNeighbourByIndex({5, 5, 0}, i), expected[i]) << i;
    EXPECT_EQ(GridContainer::GetNeighbourByIndex({5, 5, 0}, -1), (Vector3Int{5, 5, 0}));
    EXPECT_TRUE(GridContainer::IsNeighbour(Vector3Int{5, 5, 0}, Vector3Int{6, 6, 0}));
    EXPECT_FALSE(GridContainer::IsNeighbour(Vector3Int{5, 5, 0}, Vector3Int{5, 5, 0}));
    EXPECT_FALSE(GridContainer::IsNeighbour(Vector3Int{5, 5, 0}, Vector3Int{7, 5, 0}));
    // Cells count here, not distance: the points are only about 0.28 apart but lie in (0, 0) and
    // (1, 1), which touch at a corner.
    EXPECT_TRUE(grid->IsNeighbour(engine::Vector3{0.9f, 0.9f}, engine::Vector3{1.1f, 1.1f}));
}

TEST_F(GridContainerTest, CellsOutsideTheGridAreNeverAvailable) {
    // One step past the left, right, top and bottom edge in turn.
    for (Vector3Int c : {Vector3Int{-1, 0}, Vector3Int{12, 0}, Vector3Int{0, 8}, Vector3Int{0, -1}}) {
        EXPECT_FALSE(grid->IsCellAvailable(c)) << c.x << "," << c.y;
        EXPECT_FALSE(grid->IsCellLocationAvailable(c));
    }
    EXPECT_TRUE(grid->IsCellAvailable({0, 0}));
    EXPECT_TRUE(grid->IsCellAvailable({11, 7}));
    EXPECT_FALSE(grid->IsWorldPositionAvailable({-0.1f, 3}));
    // x = 12 is the right edge of the last column, and an edge belongs to the cell after it, so
    // the point is already in column 12, outside.
    EXPECT_FALSE(grid->IsWorldPositionAvailable({12.0f, 3}));
    EXPECT_FALSE(grid->IsWalkableCellDirection({11, 3, 0}, {1, 0}));
    EXPECT_TRUE(grid->IsWalkableCellDirection({10, 3, 0}, {1, 0}));
}

TEST_F(GridContainerTest, GroupChangesStayInsideTheGrid) {
    // The rock's cells are blocked from the start, so the later counts are compared with this list
    // rather than with zero.
    const auto before = pathtest::BlockedCells(*grid);
    grid->SetMovableGroup({1, 1, 0}, {-3, -3, 0}, false);    // hangs over the lower-left corner
    grid->SetMovableGroup({20, 20, 0}, {14, 14, 0}, false);  // wholly outside: nothing
    auto blocked = pathtest::BlockedCells(*grid);
    // The two corners span 5 by 5 cells, of which only (0..1, 0..1) lie in the grid; those four
    // were free before, so the count grows by exactly 4.
    EXPECT_EQ(blocked.size(), before.size() + 4);
    for (Vector3Int c : pathtest::Rect(0, 0, 1, 1)) EXPECT_FALSE(grid->IsCellAvailable(c));
    EXPECT_TRUE(grid->IsCellAvailable({2, 0, 0}));
    grid->SetMovableGroup({1, 1, 0}, {-3, -3, 0}, true);
    // Opening the group again restores the old list only because none of its cells was blocked
    // beforehand.
    EXPECT_EQ(pathtest::BlockedCells(*grid), before);
}

TEST_F(GridContainerTest, BorderCellsAreWalkableOnes) {
    // The rock covers (3..5, 2..4): its ring runs from (2, 1) to (6, 5).
    grid->AddObstacleBorderCell({4, 3, 0});  // blocked: refused
    EXPECT_FALSE(grid->IsOnBorder({4, 3, 0}));
    // This ring cell touches the rock only at a corner, so the ring includes the diagonal
    // neighbours.
    EXPECT_TRUE(grid->IsOnBorder({2, 1, 0}));
    grid->RemoveObstacleBorderCell({2, 1, 0});
    EXPECT_FALSE(grid->IsOnBorder({2, 1, 0}));
    // Accepted, unlike the rock cell above, because (2, 1) can be walked on.
    grid->AddObstacleBorderCell({2, 1, 0});
    EXPECT_TRUE(grid->IsOnBorder({2, 1, 0}));
}

TEST_F(GridContainerTest, WalkToTheFirstFreeCellAcrossAnObstacle) {
    // From (1, 3) rightwards: ring (2, 3), rock (3..5, 3), ring (6, 3), free (7, 3).
    EXPECT_EQ(grid->GetFirstWalkableCellDirection({1, 3, 0}, {1, 0}, 10), (Vector3Int{6, 3, 0}));
    // Three steps run out inside the rock, so the answer is the last walkable cell passed. With
    // ten steps the walk gets across and stops on the far ring cell, just before the first free
    // one.
    EXPECT_EQ(grid->GetFirstWalkableCellDirection({1, 3, 0}, {1, 0}, 3), (Vector3Int{2, 3, 0}));
    // Starting on free ground away from the rock: the first step is free, the start comes back.
    EXPECT_EQ(grid->GetFirstWalkableCellDirection({9, 3, 0}, {1, 0}, 10), (Vector3Int{9, 3, 0}));
}

TEST_F(GridContainerTest, SpaceHelpers) {
    EXPECT_FLOAT_EQ(grid->GetCellXLeft({3, 0, 0}), 2.5f);
    EXPECT_EQ(grid->GetRandomWalkableCellAround({4, 4, 0}, 3), (Vector3Int{4, 4, 0}));
    // Cell (1, 1) spans 1 to 2 on both axes, so the expected point is its centre.
    EXPECT_EQ(grid->UserToOriginalSpace({1, 1, 0}), (engine::Vector3{1.5f, 1.5f, 0}));
    EXPECT_EQ(grid->OriginalToUserSpace({1, 1, 0}), (engine::Vector3{1.5f, 1.5f, 0}));
}

}  // namespace
