#pragma once
// The scene's grid service: owns the path-finding grids and the registered obstacles, builds their
// blocked and border cells, tells which grid serves a size class of units, and answers path requests
// a few per frame from its own frame step, each through the requester's completion callback.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/actors/pathfinding/AgentLayer.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/events/Callback.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/util/SceneSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Framework::PathFinding {

class Blockable;
class GridContainer;
class PathProvider;
class PathRequest;

class GridManager : public BrackwynGames::Util::SceneSingleton<GridManager> {
public:
    // Receives the path found for a request (empty when the end cannot be reached); the list is the
    // requester's to copy and cut, the cache keeps its own.
    using PathCallback = std::function<void(const GridLib::GridPath&)>;
    // The same bound to a method of a scene object, which is not called when the object was destroyed
    // while its request waited.
    using PathMethod = BrackwynGames::EventSystem::Callback<GridLib::GridPath>;

    GridManager();
    ~GridManager() override;

    const std::vector<engine::Ref<GridContainer>>& GridContainers() const { return _grids; }
    // The first grid, in array order, that serves the layer; none when none does.
    GridContainer* GetGrid(AgentLayer agentLayer) const;
    // False when no grid serves the layer.
    bool IsCellAvailableAt(AgentLayer agentLayer, engine::Vector3 position) const;
    // Whether a registered obstacle's collider contains the point.
    bool IsInsideObstacle(engine::Vector3 position) const;

    // Registration only: cells change at the next InitializeObstacles.
    void AddObstacle(Blockable* obstacle);
    void RemoveObstacle(Blockable* obstacle);
    const std::vector<engine::Ref<Blockable>>& Obstacles() const { return _obstacles; }
    // Blocks the covered cells and marks the border cells of every registered obstacle, and forgets
    // the cached paths. Cells of obstacles no longer registered stay as they are.
    void InitializeObstacles();

    // Queues a path search for a requester (its instance id). True when queued, or when a request of
    // this id is already queued: then nothing is queued and this callback is dropped. The answer comes
    // from the service's frame step, this frame at the earliest, never from inside this call. A layer
    // without a grid is answered with an empty path.
    bool RequestPath(int requestId, AgentLayer agentLayer, GridLib::GridPos startCell,
                     GridLib::GridPos endCell, PathCallback onComplete);
    bool RequestPath(int requestId, AgentLayer agentLayer, GridLib::GridPos startCell,
                     GridLib::GridPos endCell, PathMethod onComplete);
    // The provider's completion handler: calls the requester back and returns the request to the pool.
    void OnFindingPathComplete(PathRequest* request, const GridLib::GridPath& path);
    void ClearPathCache();

    int MaxPathPerFrame() const { return _maxPathPerFrame; }
    // The request queue and solver; none before the service wakes.
    PathProvider* Provider() const { return _pathProvider.get(); }

    // Whether the object and all its parents are switched on: the hierarchy's own state, which holds
    // even while a tree is still waking from the top down.
    static bool IsActiveInTree(const engine::GameObject* object);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using RequestPool = BrackwynGames::Pooling::ObjectPool<std::shared_ptr<PathRequest>>;

    int _maxPathPerFrame = 5;
    std::vector<engine::Ref<GridContainer>> _grids;
    engine::Ref<engine::Transform> _obstacleRoot;
    std::vector<engine::Ref<Blockable>> _obstacles;
    std::unique_ptr<PathProvider> _pathProvider;
    std::unordered_map<int, PathCallback> _requestCallbacks;
    std::unique_ptr<RequestPool> _pathRequestPool;
};

}  // namespace Framework::PathFinding
