#pragma once
// One pooled path request: who asks, the start and end cells, the search parameters and the queue
// priority (the Manhattan distance between start and end).
#include "battle/actors/pathfinding/grid/AStarParam.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "engine/Ref.h"

namespace Framework::PathFinding {

class GridContainer;

class PathRequest {
public:
    explicit PathRequest(int requestId);
    PathRequest(int requestId, GridContainer* grid, GridLib::GridPos start, GridLib::GridPos end,
                float priority);

    // Takes the request for another search (the pool hands requests out again).
    void Set(int requestId, GridContainer* grid, GridLib::GridPos start, GridLib::GridPos end,
             float priority);

    // The grid the path is searched on; none when no grid serves the requester.
    GridContainer* Grid() const { return _grid.Get(); }

    int RequestId = 0;  // the requester's instance id: at most one request of a requester is queued
    GridLib::GridPos StartCell{};
    GridLib::GridPos EndCell{};
    GridLib::AStarParam Param;  // weight 1, straight moves, the Chebyshev estimate
    float Priority = 0;

private:
    engine::Ref<GridContainer> _grid;
};

}  // namespace Framework::PathFinding
