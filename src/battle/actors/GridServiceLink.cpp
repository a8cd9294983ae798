/*
 * Forwards grid, path and obstacle calls to the scene's GridManager or to a Blockable, and turns a
 * missing one into a plain answer instead of a null access. The service is looked up anew on each
 * call that needs it, so no pointer to it is kept here. Obstacles travel as engine::Component
 * pointers from ObstacleOf to the later queries, which cast them back.
 */
#include "battle/actors/GridServiceLink.h"

#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Character {

using PathFinding::Blockable;
using PathFinding::GridManager;

PathFinding::GridContainer* GridServiceLink::GridFor(PathFinding::AgentLayer layer) {
    GridManager* service = GridManager::Instance();
    return service ? service->GetGrid(layer) : nullptr;
}

bool GridServiceLink::IsInsideObstacle(engine::Vector3 position) {
    GridManager* service = GridManager::Instance();
    return service && service->IsInsideObstacle(position);
}

// Without a service the callback is neither stored nor called, so the caller has only the false
// result to act on.
bool GridServiceLink::RequestPath(int requestId, PathFinding::AgentLayer layer, GridLib::GridPos start,
                                  GridLib::GridPos end, PathCallback onComplete) {
    GridManager* service = GridManager::Instance();
    return service && service->RequestPath(requestId, layer, start, end, std::move(onComplete));
}

engine::Component* GridServiceLink::ObstacleOf(engine::Collider2D* collider) {
    if (!collider) return nullptr;
    return collider->gameObject()->GetInterfaceInParent<Blockable>(true);
}

bool GridServiceLink::ObstacleIsOnBorder(engine::Component* obstacle, PathFinding::GridContainer* grid,
                                         Cell cell) {
    // dynamic_cast gives null for a null obstacle as well as for a component that is not a
    // Blockable, so both answer false.
    auto* b = dynamic_cast<Blockable*>(obstacle);
    return b && b->IsOnBorder(grid, cell);
}

GridServiceLink::Cell GridServiceLink::ObstacleExitBorderCell(
    engine::Component* obstacle, PathFinding::GridContainer* grid, Cell start, engine::Vector3 direction,
    const BrackwynGames::Util::Bound2D* movementBound) {
    auto* b = dynamic_cast<Blockable*>(obstacle);
    // Falls back to the start cell, so getting start back need not mean that a border was found.
    return b ? b->GetExitBorderCell(grid, start, direction, movementBound) : start;
}

bool GridServiceLink::ObstacleIsInside(engine::Component* obstacle, engine::Vector3 position) {
    auto* b = dynamic_cast<Blockable*>(obstacle);
    return b && b->IsInside(position);
}

}  // namespace Framework::Character
