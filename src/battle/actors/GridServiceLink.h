#pragma once
// The one place where the movement engines meet the scene's grid service and its obstacles: the grid
// that serves an agent layer, the obstacle test, path requests and the obstacle's border queries.
// Without a grid service in the scene every answer is "no grid", "not inside" and "refused".
#include <functional>

#include "battle/actors/pathfinding/AgentLayer.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "battle/actors/pathfinding/grid/Vector3Int.h"
#include "engine/Math.h"
#include "framework/util/Bound2D.h"

namespace engine {
class Collider2D;
class Component;
}  // namespace engine
namespace Framework::PathFinding {
class GridContainer;
}

namespace Framework::Character {

class GridServiceLink {
public:
    using Cell = GridLib::Vector3Int;
    using PathCallback = std::function<void(const GridLib::GridPath&)>;

    static PathFinding::GridContainer* GridFor(PathFinding::AgentLayer layer);
    // Whether the point lies inside a registered obstacle's collider.
    static bool IsInsideObstacle(engine::Vector3 position);
    // Queues a path request answered from the service's frame step; false when refused. A request id
    // that is already queued is answered true without a second request.
    static bool RequestPath(int requestId, PathFinding::AgentLayer layer, GridLib::GridPos start,
                            GridLib::GridPos end, PathCallback onComplete);
    // The obstacle (its component) that the collider belongs to, or none.
    static engine::Component* ObstacleOf(engine::Collider2D* collider);
    static bool ObstacleIsOnBorder(engine::Component* obstacle, PathFinding::GridContainer* grid, Cell cell);
    static Cell ObstacleExitBorderCell(engine::Component* obstacle, PathFinding::GridContainer* grid,
                                       Cell start, engine::Vector3 direction,
                                       const BrackwynGames::Util::Bound2D* movementBound);
    static bool ObstacleIsInside(engine::Component* obstacle, engine::Vector3 position);
};

}  // namespace Framework::Character
