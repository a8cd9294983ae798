/*
 * Fills a request for one search, either at construction or again through Set when the object is
 * reused. PathProvider::Solve later reads the grid afresh from _grid.
 */
#include "battle/actors/pathfinding/PathRequest.h"

#include "battle/actors/pathfinding/GridContainer.h"

namespace Framework::PathFinding {

// Param starts without a grid, so solving this request before Set yields an empty path.
PathRequest::PathRequest(int requestId)
    : RequestId(requestId), Param(nullptr, {0, 0}, {0, 0}, 1.0f, GridLib::HeuristicMode::Chebyshev) {}

PathRequest::PathRequest(int requestId, GridContainer* grid, GridLib::GridPos start, GridLib::GridPos end,
                         float priority)
    : PathRequest(requestId) {
    Set(requestId, grid, start, end, priority);
}

void PathRequest::Set(int requestId, GridContainer* grid, GridLib::GridPos start, GridLib::GridPos end,
                      float priority) {
    RequestId = requestId;
    StartCell = start;
    EndCell = end;
    Priority = priority;
    _grid = grid;
    // Assigned directly because Param.Reset ignores a null grid and would keep the previous
    // search's one.
    Param.Grid = grid ? grid->Grid() : nullptr;
    Param.Reset(start, end);
}

}  // namespace Framework::PathFinding
