#pragma once
// Patrolling: the unit walks from waypoint to waypoint (the children of the waypoint root, in child
// order, or at random), waiting at each for the delay drawn when it was picked. The first wait is 0.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace engine {
class Transform;
}

namespace Framework::Character {

class ActorPatrolWaypoint : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Initialize() override;
    void Enter() override;

    engine::Transform* WaypointRoot() const { return _waypoints.Get(); }
    void SetWaypointRoot(engine::Transform* root) { _waypoints = root; }
    int CurrentWayPointIndex() const { return _currentIndex; }
    // Selects that waypoint as the one to walk to (an index outside the root's children selects none).
    void SetCurrentWayPointIndex(int index);
    bool ReachWayPoint() const { return _reachWaypoint; }
    float CurrentDelay() const { return _currentDelay; }
    void Fields(engine::FieldVisitor& f) override;

private:
    void PickNextWaypoint();

    std::string _idleAnimation = "idle";
    std::string _runAnimation = "run";
    engine::Ref<engine::Transform> _waypoints;
    bool _randomStartingIndex = false;
    int _startingIndex = 0;
    bool _startAtWaypoint = true;
    bool _randomNextWaypoint = false;
    float _delayNextWaypointTime = 1;
    float _randomDelay = 0;
    engine::EventList _onReachWaypoint;

    engine::Ref<engine::Transform> _currentWaypoint;
    int _currentIndex = 0;
    bool _reachWaypoint = false;
    float _delayTimer = 0;
    float _currentDelay = 0;
};

}  // namespace Framework::Character
