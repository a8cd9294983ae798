// Obstacles on the grids: blocked and border cells, the grid service's wake and rebuild, switching an
// obstacle off, and the cell where a unit leaves an obstacle.
#include <gtest/gtest.h>

#include <algorithm>

#include "PathfindingTestSupport.h"
#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "framework/util/Bound2D.h"

namespace {

using Framework::PathFinding::AgentLayer;
using Framework::PathFinding::Blockable;
using Framework::PathFinding::GridContainer;
using Framework::PathFinding::GridManager;
using GridLib::Vector3Int;

class ObstacleTest : public ::testing::Test {
protected:
    TestWorld world{pathtest::FixtureDir()};
    GridManager* service = nullptr;
    GridContainer* grid = nullptr;
    Blockable* rock = nullptr;
    void SetUp() override {
        engine::GameObject* field = world.Spawn("templates/Field");
        ASSERT_NE(field, nullptr);
        service = GridManager::Instance();
        ASSERT_NE(service, nullptr);
        grid = service->GetGrid(AgentLayer::SMALL);
        rock = field->transform()->Find("Obstacles/Rock/Body")->gameObject()->GetComponent<Blockable>();
        ASSERT_NE(rock, nullptr);
    }
    std::vector<Vector3Int> Border() const {
        std::vector<Vector3Int> cells(grid->ObstacleBorderCells().begin(), grid->ObstacleBorderCells().end());
        std::sort(cells.begin(), cells.end(),
                  [](Vector3Int a, Vector3Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return cells;
    }
};

std::vector<Vector3Int> Ring(int x0, int y0, int x1, int y1) {
    std::vector<Vector3Int> out;
    for (Vector3Int c : pathtest::Rect(x0, y0, x1, y1))
        if (c.x == x0 || c.x == x1 || c.y == y0 || c.y == y1) out.push_back(c);
    return out;
}

TEST_F(ObstacleTest, TheServiceWakeBlocksTheObstaclesUnderItsRoot) {
    // Only the active child is registered, although the obstacles wake after the service.
    ASSERT_EQ(service->Obstacles().size(), 1u);
    EXPECT_EQ(service->Obstacles()[0].Get(), rock);
    ASSERT_EQ(rock->Bounds().size(), 1u);
    const Blockable::BlockableBounds& b = rock->Bounds()[0];
    EXPECT_EQ(b.GridMap.Get(), grid);
    EXPECT_EQ(b.BottomLeft, (Vector3Int{3, 2, 0}));
    EXPECT_EQ(b.TopRight, (Vector3Int{5, 4, 0}));
    EXPECT_EQ(b.BottomLeftSafe, (Vector3Int{2, 1, 0}));
    EXPECT_EQ(b.TopRightSafe, (Vector3Int{6, 5, 0}));
    EXPECT_EQ(pathtest::BlockedCells(*grid), pathtest::Rect(3, 2, 5, 4));
    EXPECT_EQ(Border(), Ring(2, 1, 6, 5));
    EXPECT_TRUE(rock->IsOnBorder(grid, {6, 3, 0}));
    EXPECT_FALSE(rock->IsOnBorder(grid, {7, 3, 0}));
    EXPECT_EQ(rock->GetBoundsByGrid(grid), &b);
    EXPECT_EQ(rock->GetBoundsByGrid(nullptr), nullptr);
    EXPECT_TRUE(service->IsInsideObstacle({4.5f, 3.5f}));
    EXPECT_TRUE(service->IsInsideObstacle({3.5f, 2.5f}));  // the collider's edge
    EXPECT_FALSE(service->IsInsideObstacle({2.0f, 3.5f}));
    EXPECT_FALSE(service->IsCellAvailableAt(AgentLayer::SMALL, {4.5f, 3.5f}));
    EXPECT_TRUE(service->IsCellAvailableAt(AgentLayer::MEDIUM, {1.5f, 3.5f}));
    EXPECT_FALSE(service->IsCellAvailableAt(AgentLayer::LARGE, {1.5f, 3.5f}));  // no grid serves it
}

TEST_F(ObstacleTest, ObstaclesAtTheGridEdgeAreClampedToTheGrid) {
    // Over the left edge, on the left edge, and over the top-right corner.
    Blockable* over = pathtest::MakeObstacle(world, {0.5f, 6.5f}, {2, 0.8f}, "OverLeft");
    Blockable* onEdge = pathtest::MakeObstacle(world, {1, 0.5f}, {1.6f, 0.8f}, "OnLeftEdge");
    Blockable* corner = pathtest::MakeObstacle(world, {11.5f, 7.5f}, {2, 2}, "OverCorner");
    for (Blockable* b : {over, onEdge, corner}) service->AddObstacle(b);
    service->InitializeObstacles();

    EXPECT_EQ(over->Bounds()[0].BottomLeft, (Vector3Int{-1, 6, 0}));  // not clamped itself
    EXPECT_EQ(over->Bounds()[0].BottomLeftSafe, (Vector3Int{0, 5, 0}));
    EXPECT_EQ(onEdge->Bounds()[0].BottomLeftSafe, (Vector3Int{0, 0, 0}));
    EXPECT_EQ(corner->Bounds()[0].TopRight, (Vector3Int{12, 8, 0}));
    EXPECT_EQ(corner->Bounds()[0].TopRightSafe, (Vector3Int{11, 7, 0}));

    std::vector<Vector3Int> expected = pathtest::Rect(3, 2, 5, 4);
    for (auto part : {pathtest::Rect(0, 6, 1, 6), pathtest::Rect(0, 0, 1, 0), pathtest::Rect(10, 6, 11, 7)})
        expected.insert(expected.end(), part.begin(), part.end());
    auto blocked = pathtest::BlockedCells(*grid);
    std::sort(expected.begin(), expected.end(),
              [](Vector3Int a, Vector3Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    EXPECT_EQ(blocked, expected);
    // The ring column that falls inside the covered cells is blocked and no border cell.
    EXPECT_FALSE(grid->IsOnBorder({0, 0, 0}));
    EXPECT_FALSE(grid->IsOnBorder({0, 6, 0}));
    EXPECT_FALSE(grid->IsOnBorder({11, 7, 0}));
    EXPECT_TRUE(grid->IsOnBorder({0, 5, 0}));
    EXPECT_TRUE(grid->IsOnBorder({0, 1, 0}));
    EXPECT_TRUE(grid->IsOnBorder({9, 5, 0}));
    EXPECT_TRUE(onEdge->IsOnBorder(grid, {0, 0, 0}));  // on its ring, though not a border cell
}

TEST_F(ObstacleTest, ARingCellInsideAnotherObstacleIsNoBorderCell) {
    Blockable* wall = pathtest::MakeObstacle(world, {7, 3.5f}, {1.6f, 2}, "Wall");  // covers (6..7, 2..4)
    service->AddObstacle(wall);
    service->AddObstacle(wall);  // once only
    EXPECT_EQ(service->Obstacles().size(), 2u);
    service->InitializeObstacles();
    // A rebuild never takes a cell out of a border set: the rock's ring under the new wall stays.
    EXPECT_TRUE(grid->IsOnBorder({6, 3, 0}));
    // Built afresh with both obstacles, those cells are blocked before any ring is laid.
    grid->Initialize();
    service->InitializeObstacles();
    for (int y = 2; y <= 4; ++y) EXPECT_FALSE(grid->IsOnBorder({6, y, 0})) << y;
    EXPECT_TRUE(grid->IsOnBorder({6, 1, 0}));
    EXPECT_TRUE(grid->IsOnBorder({6, 5, 0}));
    EXPECT_TRUE(grid->IsOnBorder({8, 3, 0}));
}

TEST_F(ObstacleTest, SwitchingAnObstacleOffFreesItsCellsAtOnce) {
    rock->gameObject()->SetActive(false);
    EXPECT_TRUE(pathtest::BlockedCells(*grid).empty());
    EXPECT_EQ(Border(), Ring(2, 1, 6, 5));  // its ring stays
    EXPECT_EQ(service->Obstacles().size(), 1u);
    EXPECT_FALSE(service->IsInsideObstacle({4.5f, 3.5f}));
    service->InitializeObstacles();  // still registered, but its bounds block again
    EXPECT_EQ(pathtest::BlockedCells(*grid), pathtest::Rect(3, 2, 5, 4));
}

TEST_F(ObstacleTest, AnObstacleUnregisteredWhileOnKeepsItsCells) {
    service->RemoveObstacle(rock);
    EXPECT_TRUE(service->Obstacles().empty());
    service->InitializeObstacles();
    EXPECT_EQ(pathtest::BlockedCells(*grid), pathtest::Rect(3, 2, 5, 4));
    EXPECT_FALSE(service->IsInsideObstacle({4.5f, 3.5f}));  // no longer asked
}

TEST_F(ObstacleTest, ExitBorderCellAcrossTheObstacle) {
    // Walking right from the left ring: the far ring cell.
    EXPECT_EQ(rock->GetExitBorderCell(grid, {2, 3, 0}, {1, 0}), (Vector3Int{6, 3, 0}));
    // Walking up from below the rock.
    EXPECT_EQ(rock->GetExitBorderCell(grid, {4, 0, 0}, {0, 1}), (Vector3Int{4, 5, 0}));
    // A movement bound the walk leaves: the start, although a ring cell was met first.
    BrackwynGames::Util::Bound2D bound(0, 5.5f, 0, 8);
    EXPECT_EQ(rock->GetExitBorderCell(grid, {1, 3, 0}, {1, 0}, &bound), (Vector3Int{1, 3, 0}));
    BrackwynGames::Util::Bound2D wide(0, 12, 0, 8);
    EXPECT_EQ(rock->GetExitBorderCell(grid, {1, 3, 0}, {1, 0}, &wide), (Vector3Int{6, 3, 0}));
    // Away from the rock: nothing met, the start.
    EXPECT_EQ(rock->GetExitBorderCell(grid, {9, 3, 0}, {1, 0}), (Vector3Int{9, 3, 0}));
    EXPECT_EQ(rock->GetExitBorderCell(nullptr, {9, 3, 0}, {1, 0}), (Vector3Int{9, 3, 0}));
}

TEST(GridService, EachGridServesItsLayersAndGetsItsOwnCells) {
    // Here the obstacles come before the service in the tree, and wake first.
    TestWorld world(pathtest::FixtureDir());
    ASSERT_NE(world.Spawn("templates/TwoGrids"), nullptr);
    GridManager* service = GridManager::Instance();
    ASSERT_EQ(service->GridContainers().size(), 2u);
    GridContainer* coarse = service->GridContainers()[0].Get();
    GridContainer* fine = service->GridContainers()[1].Get();
    EXPECT_EQ(service->GetGrid(AgentLayer::SMALL), coarse);  // both list it: the earlier one
    EXPECT_EQ(service->GetGrid(AgentLayer::LARGE), fine);
    EXPECT_EQ(service->GetGrid(AgentLayer::MEDIUM), nullptr);
    EXPECT_EQ(pathtest::BlockedCells(*coarse), pathtest::Rect(3, 2, 5, 4));
    EXPECT_EQ(pathtest::BlockedCells(*fine), pathtest::Rect(7, 5, 11, 9));
}

TEST(GridService, AnObstacleWithoutAServiceWaitsForOne) {
    TestWorld world(pathtest::FixtureDir());
    Blockable* early = pathtest::MakeObstacle(world, {8.5f, 1.5f}, {1, 1}, "Early");
    EXPECT_FALSE(early->BoundsPrepared());
    EXPECT_TRUE(early->Bounds().empty());
    ASSERT_NE(world.Spawn("templates/Field"), nullptr);
    GridManager* service = GridManager::Instance();
    service->AddObstacle(early);
    service->InitializeObstacles();
    EXPECT_TRUE(early->BoundsPrepared());
    EXPECT_FALSE(service->GetGrid(AgentLayer::SMALL)->IsCellAvailable({8, 1, 0}));
}

}  // namespace
