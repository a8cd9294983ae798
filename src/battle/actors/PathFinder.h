#pragma once
// Straight-line movement that, when an obstacle blocks the way, asks the grid service for a path around
// it and follows it cell by cell: the engine of AI control. Three modes: straight, following a path,
// and waiting (a refused request: every MoveTo is refused until a path is delivered).
#include "battle/actors/BaseMovementEngine.h"
#include "battle/actors/pathfinding/grid/GridPos.h"
#include "engine/Ref.h"

namespace Framework::Character {

class PathFinder : public BaseMovementEngine {
public:
    void Initialize(Actor* actor) override;
    using BaseMovementEngine::MoveDirection;
    using BaseMovementEngine::MoveTo;
    bool MoveTo(engine::Vector3 position, float speed) override;
    bool MoveDirection(engine::Vector3 direction, float speed) override;
    // Inside the obstacle last met while not following a path round it.
    bool IsStuck() const override;
    void Unstuck() override;

    // The path being followed (the engine's own copy), or none.
    const GridLib::GridPath* Path() const { return _hasPath ? &_path : nullptr; }
    bool AvoidingObstacle() const { return _avoidingObstacle; }
    bool WaitingForPath() const { return _waitPath; }
    // The completion of a path request, from the grid service's frame step.
    void OnFindingPathComplete(const GridLib::GridPath& path);

protected:
    void OnDisable() override;

private:
    // `freeCell`: the unit's cell is known to be free (it is asked again when the bound moves the unit).
    bool StraightStep(engine::Vector3 target, engine::Vector3 dir, float speed, bool freeCell = false);
    bool FollowPath(float speed);
    void DropPath();

    engine::Ref<Actor> _actor;
    engine::Vector3 _tmpDestination{};
    int _currentIndex = 0;
    // How long the unit has been heading for the current waypoint: a unit held off it by another body
    // counts it as reached once it is within a cell of it for longer than a free walk there would take.
    float _waypointTime = 0;
    GridLib::GridPath _path;
    bool _hasPath = false;
    bool _avoidingObstacle = false;
    engine::Ref<engine::Component> _currentObstacle;
    engine::Vector3 _lastGoodPosition{};
    bool _waitPath = false;
};

}  // namespace Framework::Character
