/*
 * Ties grids, obstacles and path requests together for the scene. Awake creates the provider and
 * request pool, builds the grids, then collects the obstacles and stamps them onto the grids. A
 * path request takes a pooled object, enters the provider's queue and leaves its callback in a map
 * under the requester's id. Update runs the provider, whose completion event leads back to that
 * callback while this component is enabled.
 */
#include "battle/actors/pathfinding/GridManager.h"

#include <algorithm>
#include <cstdlib>

#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/PathProvider.h"
#include "battle/actors/pathfinding/PathRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::PathFinding {

GridManager::GridManager() = default;
GridManager::~GridManager() = default;

bool GridManager::IsActiveInTree(const engine::GameObject* object) {
    if (!object || object->IsDestroyRequested()) return false;
    // Each level's own switch is read, so one switched-off ancestor is enough to answer false.
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

void GridManager::Awake() {
    SceneSingleton<GridManager>::Awake();
    if (_maxPathPerFrame < 1) {
        engine::Log::Error("GridManager: _maxPathPerFrame {} must be at least 1; 1 is used",
                           _maxPathPerFrame);
        _maxPathPerFrame = 1;
    }
    _pathProvider = std::make_unique<PathProvider>(_maxPathPerFrame);
    _requestCallbacks.clear();
    // Pooled requests start with the placeholder id 0; RequestPath fills in the real values
    // through Set before queuing them.
    _pathRequestPool =
        std::make_unique<RequestPool>([] { return std::make_shared<PathRequest>(0); }, _maxPathPerFrame);
    // Grids come before obstacles, because SetMovableGroup does nothing on a container without a
    // grid and Initialize would wipe any marks already made.
    for (auto& grid : _grids)
        if (grid) grid->Initialize();

    _obstacles.clear();
    _obstacles.reserve(5);
    if (engine::Transform* root = _obstacleRoot.Get())
        for (engine::Transform* child : root->children()) {
            if (!IsActiveInTree(child->gameObject())) continue;
            // At most one obstacle is taken from each direct child of the root; others must be
            // registered through AddObstacle.
            if (auto* obstacle = child->gameObject()->GetComponentInChildren<Blockable>(true))
                _obstacles.push_back(obstacle);
        }
    InitializeObstacles();
}

void GridManager::OnEnable() {
    if (_pathProvider) _pathProvider->OnFindingPathComplete.Add({this, &GridManager::OnFindingPathComplete});
}

void GridManager::OnDisable() {
    // Removal names the same object and method pair that OnEnable added, so the two must be
    // changed together.
    if (_pathProvider)
        _pathProvider->OnFindingPathComplete.Remove({this, &GridManager::OnFindingPathComplete});
}

void GridManager::Update() {
    if (_pathProvider) _pathProvider->Run();
}

GridContainer* GridManager::GetGrid(AgentLayer agentLayer) const {
    for (const auto& grid : _grids)
        if (grid && grid->Serves(agentLayer)) return grid.Get();
    return nullptr;
}

bool GridManager::IsCellAvailableAt(AgentLayer agentLayer, engine::Vector3 position) const {
    GridContainer* grid = GetGrid(agentLayer);
    return grid && grid->IsWorldPositionAvailable(position);
}

bool GridManager::IsInsideObstacle(engine::Vector3 position) const {
    for (const auto& obstacle : _obstacles)
        if (obstacle && obstacle->IsInside(position)) return true;
    return false;
}

void GridManager::AddObstacle(Blockable* obstacle) {
    if (!obstacle) return;
    // A second registration is ignored, which lets RemoveObstacle erase a single entry.
    if (std::find(_obstacles.begin(), _obstacles.end(), obstacle) != _obstacles.end()) return;
    _obstacles.emplace_back(obstacle);
}

void GridManager::RemoveObstacle(Blockable* obstacle) {
    auto it = std::find(_obstacles.begin(), _obstacles.end(), obstacle);
    if (it != _obstacles.end()) _obstacles.erase(it);
}

void GridManager::InitializeObstacles() {
    for (auto& grid : _grids)
        if (grid) grid->Clear();
    for (auto& obstacle : _obstacles)
        if (obstacle) obstacle->PrepareBounds();
    // All obstacles are blocked before any border is marked, because border cells are accepted
    // only while walkable. In a single pass, an obstacle's ring could record cells that a
    // neighbouring obstacle blocks a moment later.
    for (auto& obstacle : _obstacles)
        if (obstacle) obstacle->InitializeBlockedCells();
    for (auto& obstacle : _obstacles)
        if (obstacle) obstacle->InitializeBorderCells();
    // Cached paths may cross cells that have just been blocked.
    ClearPathCache();
}

void GridManager::ClearPathCache() {
    if (_pathProvider) _pathProvider->Cache().Clear();
}

bool GridManager::RequestPath(int requestId, AgentLayer agentLayer, GridLib::GridPos startCell,
                              GridLib::GridPos endCell, PathCallback onComplete) {
    if (!_pathProvider) {
        engine::Log::Warning("GridManager: a path request before the service woke is refused");
        return false;
    }
    // Checked before a pooled request is taken, so a repeated id costs no pool item and the
    // callback already stored stays in place.
    if (_pathProvider->AlreadyInQueue(requestId)) return true;
    GridContainer* grid = GetGrid(agentLayer);
    // A missing grid is only logged; the request is queued with a null grid so that the requester
    // still gets its answer.
    if (!grid)
        engine::Log::Warning("GridManager: no grid serves agent layer {}; request {} gets no path",
                             static_cast<int>(agentLayer), requestId);
    // The priority is the Manhattan distance in cells: from (2, 3) to (5, 1) it is 3 + 2 = 5.
    const float priority =
        static_cast<float>(std::abs(startCell.x - endCell.x) + std::abs(startCell.y - endCell.y));
    std::shared_ptr<PathRequest> request = _pathRequestPool->GetItem();
    request->Set(requestId, grid, startCell, endCell, priority);
    if (!_pathProvider->RequestPath(request)) {
        _pathRequestPool->ReleaseItem(request);
        return false;
    }
    // Stored only once the provider has accepted the request, so a refusal leaves no callback
    // behind. This order relies on the answer never arriving from inside the provider's
    // RequestPath call.
    _requestCallbacks[requestId] = std::move(onComplete);
    return true;
}

bool GridManager::RequestPath(int requestId, AgentLayer agentLayer, GridLib::GridPos startCell,
                              GridLib::GridPos endCell, PathMethod onComplete) {
    return RequestPath(requestId, agentLayer, startCell, endCell,
                       PathCallback([method = std::move(onComplete)](const GridLib::GridPath& path) {
                           method.Invoke(path);
                       }));
}

void GridManager::OnFindingPathComplete(PathRequest* request, const GridLib::GridPath& path) {
    if (!request) return;
    auto it = _requestCallbacks.find(request->RequestId);
    if (it == _requestCallbacks.end()) return;
    // Taken out first: the callback may queue new requests.
    PathCallback callback = std::move(it->second);
    _requestCallbacks.erase(it);
    // The request returns to the pool only after the callback, so a new request made inside it
    // cannot be handed this same object while it is still in use.
    if (callback) callback(path);
    // The pool knows its requests by address; this handle owns nothing.
    _pathRequestPool->ReleaseItem(std::shared_ptr<PathRequest>(std::shared_ptr<PathRequest>(), request));
}

void GridManager::Fields(engine::FieldVisitor& f) {
    f("_maxPathPerFrame", _maxPathPerFrame);
    f("_grids", _grids);
    f("_obstacleRoot", _obstacleRoot);
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::GridManager);
