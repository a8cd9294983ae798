#pragma once
// What an A* search is asked: the grid, the start and end nodes, the weight of the estimate and the
// estimate itself. The search steps between straight neighbours only (never diagonally).
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "battle/actors/pathfinding/grid/Heuristic.h"

namespace GridLib {

class StaticGrid;

class AStarParam {
public:
    AStarParam() = default;
    AStarParam(StaticGrid* grid, GridPos start, GridPos end, float weight = 1.0f,
               HeuristicMode heuristic = HeuristicMode::Chebyshev)
        : Grid(grid), StartPos(start), EndPos(end), Weight(weight), Heuristic(heuristic) {}

    // New start and end on a grid (none keeps the current grid).
    void Reset(GridPos start, GridPos end, StaticGrid* grid = nullptr) {
        StartPos = start;
        EndPos = end;
        if (grid) Grid = grid;
    }

    StaticGrid* Grid = nullptr;
    GridPos StartPos{};
    GridPos EndPos{};
    float Weight = 1.0f;
    HeuristicMode Heuristic = HeuristicMode::Chebyshev;
};

}  // namespace GridLib
