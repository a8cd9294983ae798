#include "battle/actors/pathfinding/PathProvider.h"

#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/grid/AStarFinder.h"

namespace Framework::PathFinding {

bool PathProvider::RequestPath(std::shared_ptr<PathRequest> request) {
    if (!request || AlreadyInQueue(request->RequestId)) return false;
    _enqueuedRequestId.insert(request->RequestId);
    const float priority = request->Priority;
    _queue.Enqueue(std::move(request), priority);
    return true;
}

void PathProvider::Run() {
    if (_queue.Empty()) return;
    for (int solved = 0; solved < MaxPathPerFrame; ++solved) {
        _currentRequest = _queue.Dequeue();
        std::shared_ptr<PathRequest> request = _currentRequest;
        // Read now: the completion hands the request back to its pool, which may give it out again.
        const int requestId = request->RequestId;
        const GridLib::GridPath path = Solve(*request);
        OnFindingPathComplete.Invoke(request.get(), path);
        _enqueuedRequestId.erase(requestId);
        if (_queue.Empty()) break;
    }
    _currentRequest = nullptr;
}

GridLib::GridPath PathProvider::Solve(PathRequest& request) {
    // The flags as they stand now: the grid may have changed, or gone, while the request waited.
    GridContainer* grid = request.Grid();
    request.Param.Grid = grid ? grid->Grid() : nullptr;
    if (!request.Param.Grid) return {};
    const PathCache::GridStamp stamp{grid->GetInstanceID(), grid->Revision()};
    if (auto cached = _cache.GetPath(stamp, request.StartCell, request.EndCell)) return std::move(*cached);
    GridLib::GridPath path = GridLib::AStarFinder::FindPath(request.Param);
    _cache.Cache(stamp, path);
    return path;
}

}  // namespace Framework::PathFinding
