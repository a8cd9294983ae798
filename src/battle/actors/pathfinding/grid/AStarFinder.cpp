/*
 * Searches a grid by taking the cheapest open node from a priority queue until the end node is
 * taken, then walks the parent links back to build the path. The per-node state lives in the
 * StaticGrid, not here, so two searches on one grid must not overlap. Reset has to come before the
 * first SearchNode call of a search.
 */
#include "battle/actors/pathfinding/grid/AStarFinder.h"

#include <algorithm>

#include "battle/actors/pathfinding/grid/PriorityQueue.h"
#include "battle/actors/pathfinding/grid/StaticGrid.h"

namespace GridLib {

namespace {

// The two arrays are read as pairs; their order decides between paths of equal cost.
constexpr int kStepX[4] = {0, 1, 0, -1};
constexpr int kStepY[4] = {1, 0, -1, 0};

GridPath Backtrace(StaticGrid& grid, int endIndex) {
    GridPath path;
    // The start keeps parent -1, which ends the walk: it is closed first, and closed nodes are
    // never given a parent.
    for (int i = endIndex; i >= 0; i = grid.SearchNode(i).parent) path.push_back(grid.PosOf(i));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

GridPath AStarFinder::FindPath(AStarParam& param) {
    StaticGrid* grid = param.Grid;
    const GridPos start = param.StartPos, end = param.EndPos;
    if (!grid || !grid->IsInside(start) || !grid->IsInside(end)) return {};
    // Answered before the walkable test, so a blocked cell still has a path to itself.
    if (start == end) return {start};
    if (!grid->IsWalkableAt(end)) return {};

    grid->Reset();
    const float weight = param.Weight;
    const HeuristicMode mode = param.Heuristic;
    // With weight 1 and Chebyshev this never exceeds the steps left: offset (3, 1) gives 3, while
    // four straight steps are needed.
    auto estimate = [&](int x, int y) { return weight * Heuristic::Of(mode, x - end.x, y - end.y); };

    PriorityQueue<int> open;
    open.Reserve(64);
    const int startIndex = grid->Index(start.x, start.y);
    const int endIndex = grid->Index(end.x, end.y);
    StaticGrid::Node& first = grid->SearchNode(startIndex);
    first.g = 0;
    first.f = estimate(start.x, start.y);
    first.opened = true;
    open.Enqueue(startIndex, first.f);

    while (!open.Empty()) {
        const int index = open.Dequeue();
        StaticGrid::Node& node = grid->SearchNode(index);
        if (node.closed) continue;  // an older entry of a node reopened at a lower cost
        node.closed = true;
        if (index == endIndex) return Backtrace(*grid, endIndex);

        const GridPos at = grid->PosOf(index);
        for (int k = 0; k < 4; ++k) {
            const int nx = at.x + kStepX[k], ny = at.y + kStepY[k];
            if (!grid->IsWalkableAt(nx, ny)) continue;
            const int nIndex = grid->Index(nx, ny);
            StaticGrid::Node& next = grid->SearchNode(nIndex);
            if (next.closed) continue;
            const float g = node.g + 1.0f;
            // An equal cost is rejected too, so the parent found first stays.
            if (next.opened && g >= next.g) continue;
            next.g = g;
            next.f = g + estimate(nx, ny);
            next.parent = index;
            next.opened = true;
            open.Enqueue(nIndex, next.f);
        }
    }
    return {};
}

}  // namespace GridLib
