#pragma once
// The queue of path requests and its solver. Requests wait ordered by priority (nearest pairs first,
// equal priorities in the order queued); each Run solves at most MaxPathPerFrame of them, from the
// cache when it holds the pair, and raises OnFindingPathComplete for each.
#include <memory>
#include <unordered_set>

#include "battle/actors/pathfinding/PathCache.h"
#include "battle/actors/pathfinding/PathRequest.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "battle/actors/pathfinding/grid/PriorityQueue.h"
#include "framework/events/Callback.h"
#include "framework/events/MulticastEvent.h"

namespace Framework::PathFinding {

class PathProvider {
public:
    // (the request, the path found for it: empty when its end cannot be reached).
    using FindingPathComplele = BrackwynGames::EventSystem::Callback<PathRequest*, const GridLib::GridPath&>;

    PathProvider() = default;
    explicit PathProvider(int maxPathPerFrame) : MaxPathPerFrame(maxPathPerFrame) {}

    bool AlreadyInQueue(int requestId) const { return _enqueuedRequestId.count(requestId) > 0; }
    // False, queuing nothing, when a request with the same id is already queued.
    bool RequestPath(std::shared_ptr<PathRequest> request);
    bool HasPendingRequest() const { return !_queue.Empty(); }
    int PendingCount() const { return _queue.Count(); }
    // The request being solved, during a Run; none between runs.
    PathRequest* CurrentRequest() const { return _currentRequest.get(); }
    void Run();

    PathCache& Cache() { return _cache; }
    const PathCache& Cache() const { return _cache; }

    int MaxPathPerFrame = 5;
    BrackwynGames::EventSystem::MulticastEvent<PathRequest*, const GridLib::GridPath&> OnFindingPathComplete;

private:
    GridLib::GridPath Solve(PathRequest& request);

    GridLib::PriorityQueue<std::shared_ptr<PathRequest>> _queue;
    PathCache _cache{5};
    std::shared_ptr<PathRequest> _currentRequest;
    std::unordered_set<int> _enqueuedRequestId;
};

}  // namespace Framework::PathFinding
