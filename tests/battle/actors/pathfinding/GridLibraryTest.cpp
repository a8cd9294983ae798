// The grid library: the stable priority queue, the static grid and the A* search.
#include <gtest/gtest.h>

#include <fstream>
#include <queue>
#include <string>
#include <vector>

#include "battle/actors/pathfinding/grid/AStarFinder.h"
#include "battle/actors/pathfinding/grid/Heuristic.h"
#include "battle/actors/pathfinding/grid/PriorityQueue.h"
#include "battle/actors/pathfinding/grid/StaticGrid.h"

namespace {

using GridLib::AStarFinder;
using GridLib::AStarParam;
using GridLib::GridPath;
using GridLib::GridPos;
using GridLib::StaticGrid;

// Checks the grid library from its parts up to the search: the queue that hands out the smallest
// priority first, the grid of walkable flags, the distance estimates, and the A* finder that works
// on them. A search takes an AStarParam with grid, start and end, and returns the cells from start
// to end, both included, so a path of n steps has n + 1 cells; no path is an empty list. Flags are
// 1 for walkable and 0 for blocked, stored row by row from y = 0. Small cases compare whole paths,
// and the cluttered grid compares path lengths with a separate breadth-first count.
TEST(PriorityQueue, SmallestFirstAndEqualPrioritiesInQueuedOrder) {
    GridLib::PriorityQueue<std::string> queue;
    queue.Enqueue("nine", 9);
    queue.Enqueue("three-a", 3);
    queue.Enqueue("three-b", 3);
    queue.Enqueue("half", 0.5f);
    queue.Enqueue("three-c", 3);
    EXPECT_EQ(queue.Dequeue(), "half");
    EXPECT_EQ(queue.Dequeue(), "three-a");
    // Queued after some left: still behind the equals that were queued before it.
    queue.Enqueue("three-d", 3);
    // Queued last, yet it leaves before the waiting threes: queue order counts only among equal
    // priorities.
    queue.Enqueue("two", 2);
    std::vector<std::string> rest;
    while (!queue.Empty()) rest.push_back(queue.Dequeue());
    EXPECT_EQ(rest, (std::vector<std::string>{"two", "three-b", "three-c", "three-d", "nine"}));
    // Taking from an empty queue throws, so a loop has to ask Empty() first.
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

TEST(PriorityQueue, ManyTiesKeepTheirOrderThroughTheHeap) {
    GridLib::PriorityQueue<int> queue;
    // Only three priorities for 200 items, so each is shared by 66 or 67 of them and the heap has
    // to move many equals past each other.
    for (int i = 0; i < 200; ++i) queue.Enqueue(i, static_cast<float>(i % 3));
    // The last item seen for each priority; -1 lets item 0 pass the strict comparison.
    int last[3] = {-1, -1, -1};
    float lastPriority = -1;
    while (!queue.Empty()) {
        // Read before the item is taken, since Dequeue returns the item without its priority.
        const float p = queue.PeekPriority();
        const int item = queue.Dequeue();
        ASSERT_GE(p, lastPriority);
        // item % 3 is the priority it was queued with, so within a priority the numbers must keep
        // growing.
        ASSERT_GT(item, last[item % 3]) << "item " << item << " left before an equal queued earlier";
        last[item % 3] = item;
        lastPriority = p;
    }
}

TEST(StaticGrid, OutsideIsBlockedAndResetKeepsTheFlags) {
    StaticGrid grid(4, 3);
    EXPECT_TRUE(grid.IsWalkableAt(0, 0));
    EXPECT_TRUE(grid.IsWalkableAt(3, 2));
    for (GridPos p : {GridPos{-1, 0}, GridPos{4, 0}, GridPos{0, -1}, GridPos{0, 3}}) {
        EXPECT_FALSE(grid.IsWalkableAt(p)) << p.x << "," << p.y;
        // The result tells whether a flag changed, so a cell outside gives false even when asked
        // to become walkable.
        EXPECT_FALSE(grid.SetWalkableAt(p.x, p.y, true));  // ignored, no fault
    }
    // The revision grows by one for a real change only, so equal revisions of one grid mean equal
    // flags.
    const uint64_t before = grid.Revision();
    EXPECT_TRUE(grid.SetWalkableAt(1, 1, false));
    EXPECT_FALSE(grid.SetWalkableAt(1, 1, false));  // no change, same revision
    EXPECT_EQ(grid.Revision(), before + 1);

    AStarParam param(&grid, {0, 1}, {2, 1});
    // Straight through would be 3 cells; the detour above or below the blocked cell takes 4 steps
    // and so 5 cells.
    EXPECT_EQ(AStarFinder::FindPath(param).size(), 5u);  // around (1, 1)
    grid.Reset();
    EXPECT_FALSE(grid.IsWalkableAt(1, 1));
    EXPECT_TRUE(grid.IsWalkableAt(0, 1));
    // A reset changes no flag and so does not count as a revision.
    EXPECT_EQ(grid.Revision(), before + 1);

    // The index is y * width + x: the zeros at 1 and 3 are the cells (1, 0) and (0, 1).
    const std::vector<uint8_t> flags{1, 0, 1, 0, 1, 1};  // 3 x 2, row by row
    StaticGrid made(3, 2, flags);
    EXPECT_FALSE(made.IsWalkableAt(1, 0));
    EXPECT_FALSE(made.IsWalkableAt(0, 1));
    EXPECT_TRUE(made.IsWalkableAt(2, 1));
    // 3 by 3 needs 9 flags and gets 6.
    EXPECT_THROW(StaticGrid(3, 3, flags), std::logic_error);
}

// Offsets may be negative and only their size counts: (-2, -5) gives 2 + 5 = 7, the larger one 5,
// and the root of 29.
TEST(Heuristic, EstimatesOverCellOffsets) {
    struct Case {
        int dx, dy;
        float manhattan, chebyshev, euclidean;
    } cases[] = {
        {3, -1, 4, 3, 3.1622777f}, {0, 0, 0, 0, 0}, {-2, -5, 7, 5, 5.3851648f}, {4, 4, 8, 4, 5.6568542f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GridLib::Heuristic::Manhattan(c.dx, c.dy), c.manhattan);
        EXPECT_FLOAT_EQ(GridLib::Heuristic::Chebyshev(c.dx, c.dy), c.chebyshev);
        EXPECT_FLOAT_EQ(GridLib::Heuristic::Euclidean(c.dx, c.dy), c.euclidean);
        EXPECT_FLOAT_EQ(GridLib::Heuristic::Of(GridLib::HeuristicMode::Chebyshev, c.dx, c.dy), c.chebyshev);
    }
}

// A map read from text: the first line is the top row; 'S' and 'E' mark the start and the end.
struct Map {
    int width = 0, height = 0;
    // Entry y * width + x, with y = 0 as the bottom row, the reverse of the order in the text.
    std::vector<uint8_t> flags;
    GridPos start, end;
};

// Skips empty lines, lines that begin with a space and notes that begin with "# "; a row of the
// map may begin with '#' as long as no space follows. The first row sets the width, so the others
// must be at least as long. A file that cannot be opened gives a map of 0 by 0, which a check of
// the size catches.
Map ReadMap(const std::string& file) {
    std::ifstream in(std::string(RAVUDE_TEST_FIXTURES_DIR) + "/battle/pathfinding/maps/" + file);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ' ' && line.rfind("# ", 0) != 0) rows.push_back(line);
    Map m;
    m.height = static_cast<int>(rows.size());
    m.width = m.height ? static_cast<int>(rows[0].size()) : 0;
    m.flags.assign(static_cast<size_t>(m.width * m.height), 1);
    for (int r = 0; r < m.height; ++r)
        for (int x = 0; x < m.width; ++x) {
            // Flips the rows: with 5 of them, text row 0 becomes y = 4 and text row 4 becomes y =
            // 0.
            const int y = m.height - 1 - r;
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            // Only '#' blocks; any other character, 'S' and 'E' among them, leaves the cell
            // walkable.
            if (ch == '#') m.flags[static_cast<size_t>(y * m.width + x)] = 0;
            if (ch == 'S') m.start = {x, y};
            if (ch == 'E') m.end = {x, y};
        }
    return m;
}

TEST(AStar, FindsTheOnlyWayThroughTheMazeByStraightSteps) {
    Map m = ReadMap("Maze.txt");
    ASSERT_EQ(m.width, 7);
    ASSERT_EQ(m.height, 5);
    StaticGrid grid(m.width, m.height, m.flags);
    AStarParam param(&grid, m.start, m.end);
    // With a single way through, the exact cells can be compared, whichever equal choice the
    // search tries first.
    const GridPath expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}};
    EXPECT_EQ(AStarFinder::FindPath(param), expected);
    // The same search again on the same grid: the state of the first one is forgotten.
    EXPECT_EQ(AStarFinder::FindPath(param), expected);
    // Backwards too.
    param.Reset(m.end, m.start);
    EXPECT_EQ(AStarFinder::FindPath(param), GridPath(expected.rbegin(), expected.rend()));
}

TEST(AStar, NeverStepsDiagonally) {
    StaticGrid grid(3, 3);
    AStarParam param(&grid, {0, 0}, {2, 2});
    const GridPath path = AStarFinder::FindPath(param);
    // Four straight steps plus the start cell. Several paths are this short, so the test checks
    // the length, the ends and each step, not the exact cells.
    ASSERT_EQ(path.size(), 5u);  // a diagonal walk would take 3 cells
    EXPECT_EQ(path.front(), (GridPos{0, 0}));
    EXPECT_EQ(path.back(), (GridPos{2, 2}));
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
}

TEST(AStar, EdgeCasesOfStartAndEnd) {
    StaticGrid grid(5, 5);
    grid.SetWalkableAt(0, 0, false);
    // The start may be blocked: a unit standing on an obstacle cell still gets out.
    AStarParam fromBlocked(&grid, {0, 0}, {0, 2});
    EXPECT_EQ(AStarFinder::FindPath(fromBlocked), (GridPath{{0, 0}, {0, 1}, {0, 2}}));
    // A blocked end, an end walled in, and ends outside the grid: no path.
    AStarParam toBlocked(&grid, {2, 2}, {0, 0});
    EXPECT_TRUE(AStarFinder::FindPath(toBlocked).empty());
    // Blocking (3, 4) and (4, 3) closes off the corner (4, 4), since there are no diagonal steps.
    grid.SetWalkableAt(3, 4, false);
    grid.SetWalkableAt(4, 3, false);
    AStarParam walledIn(&grid, {0, 2}, {4, 4});
    EXPECT_TRUE(AStarFinder::FindPath(walledIn).empty());
    // The grid is 5 wide, so x = 5 is the first column outside.
    AStarParam outside(&grid, {1, 1}, {5, 1});
    EXPECT_TRUE(AStarFinder::FindPath(outside).empty());
    AStarParam noGrid(nullptr, {1, 1}, {2, 1});
    EXPECT_TRUE(AStarFinder::FindPath(noGrid).empty());
    // Start and end the same cell: that cell alone.
    AStarParam same(&grid, {2, 2}, {2, 2});
    EXPECT_EQ(AStarFinder::FindPath(same), (GridPath{{2, 2}}));
}

// Shortest step counts by breadth-first search, from the start.
std::vector<int> StepCounts(const StaticGrid& grid, GridPos start) {
    // -1 means not reached, and also serves as the mark for cells still to be visited.
    std::vector<int> steps(static_cast<size_t>(grid.Width() * grid.Height()), -1);
    std::queue<GridPos> open;
    steps[static_cast<size_t>(grid.Index(start.x, start.y))] = 0;
    open.push(start);
    while (!open.empty()) {
        GridPos p = open.front();
        open.pop();
        const GridPos next[4] = {{p.x, p.y + 1}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x - 1, p.y}};
        for (GridPos n : next) {
            // The order matters: a cell outside counts as blocked, so Index is asked only for
            // cells inside the grid.
            if (!grid.IsWalkableAt(n) || steps[static_cast<size_t>(grid.Index(n.x, n.y))] >= 0) continue;
            // The queue hands out cells by growing step count, so the first count a cell gets is
            // its shortest and is not replaced.
            steps[static_cast<size_t>(grid.Index(n.x, n.y))] =
                steps[static_cast<size_t>(grid.Index(p.x, p.y))] + 1;
            open.push(n);
        }
    }
    return steps;
}

TEST(AStar, PathsAreShortestOnAClutteredGrid) {
    StaticGrid grid(30, 20);
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 20; ++y)
            // Walls with gaps, and one long wall open only at its foot.
            if ((x % 4 == 2 && y % 5 != 0) || (y % 6 == 3 && x % 7 != 1) || (x == 15 && y > 2))
                grid.SetWalkableAt(x, y, false);
    // A walled pocket that nothing reaches.
    for (int x = 24; x <= 26; ++x)
        for (int y = 14; y <= 16; ++y) grid.SetWalkableAt(x, y, x == 25 && y == 15);
    const GridPos start{1, 1};
    // Keeps the start open whatever the wall pattern says about that cell.
    grid.SetWalkableAt(start.x, start.y, true);
    const std::vector<int> steps = StepCounts(grid, start);
    int reachable = 0, unreachable = 0;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 20; ++y) {
            if (!grid.IsWalkableAt(x, y) || (GridPos{x, y}) == start) continue;
            AStarParam param(&grid, start, {x, y});
            const GridPath path = AStarFinder::FindPath(param);
            const int best = steps[static_cast<size_t>(grid.Index(x, y))];
            // For a cell that cannot be reached the path must be empty, not a partial one.
            if (best < 0) {
                EXPECT_TRUE(path.empty());
                ++unreachable;
                continue;
            }
            ++reachable;
            // The count is in steps and the path in cells: a cell next to the start has count 1
            // and a path of 2.
            ASSERT_EQ(static_cast<int>(path.size()), best + 1) << "to " << x << "," << y;
            // The right length alone would not show a path that cuts through a wall or jumps, so
            // each step is checked as well.
            for (size_t i = 1; i < path.size(); ++i) {
                ASSERT_TRUE(grid.IsWalkableAt(path[i]));
                ASSERT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
            }
        }
    // Both counts guard the loop above, which would pass without proving much if few cells were
    // reachable. The pocket at (25, 15) provides the unreachable one.
    EXPECT_GT(reachable, 300);
    EXPECT_GT(unreachable, 0);
}

}  // namespace
