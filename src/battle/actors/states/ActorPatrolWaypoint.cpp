/*
 * Alternates between two phases held in _reachWaypoint: walking to the current waypoint, then
 * counting _delayTimer up to _currentDelay. Initialize chooses the first waypoint and may teleport
 * the unit onto it. PickNextWaypoint ends each wait by drawing a new delay and selecting the next
 * child of the root. Enter restarts the phase but keeps the index, so a patrol that is entered
 * again resumes towards the same waypoint.
 */
#include "battle/actors/states/ActorPatrolWaypoint.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

void ActorPatrolWaypoint::Fields(engine::FieldVisitor& f) {
    f("_idleAnimation", _idleAnimation);
    f("_runAnimation", _runAnimation);
    f("_waypoints", _waypoints);
    f("_randomStartingIndex", _randomStartingIndex);
    f("_startingIndex", _startingIndex);
    f("_startAtWaypoint", _startAtWaypoint);
    f("_randomNextWaypoint", _randomNextWaypoint);
    f("_delayNextWaypointTime", _delayNextWaypointTime);
    f("_randomDelay", _randomDelay);
    f("_onReachWaypoint", _onReachWaypoint);
}

void ActorPatrolWaypoint::SetCurrentWayPointIndex(int index) {
    engine::Transform* root = _waypoints.Get();
    _currentIndex = index;
    // With three children, index 3 or -1 leaves no waypoint, and Execute then does nothing until a
    // valid index is selected.
    _currentWaypoint = root && index >= 0 && index < root->childCount() ? root->GetChild(index) : nullptr;
}

void ActorPatrolWaypoint::Initialize() {
    State<Actor>::Initialize();
    engine::Transform* root = _waypoints.Get();
    int count = root ? root->childCount() : 0;
    if (_randomStartingIndex && count > 0) _startingIndex = engine::Random::Range(0, count);
    SetCurrentWayPointIndex(_startingIndex);
    Actor* actor = machine();
    if (_startAtWaypoint && actor && _currentWaypoint.Get())
        actor->MovementEngine()->Teleport(_currentWaypoint->position());
}

void ActorPatrolWaypoint::Enter() {
    State<Actor>::Enter();
    _delayTimer = 0;
    _reachWaypoint = false;
}

void ActorPatrolWaypoint::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    engine::Transform* waypoint = _currentWaypoint.Get();
    if (!actor || !waypoint) return;
    if (!_reachWaypoint) {
        actor->AnimationEngine()->ChangeAnimation(_runAnimation, true);
        actor->MovementEngine()->MoveTo(waypoint->position());
        // Setting the flag on arrival sends later calls to the waiting branch, so the reach event
        // is invoked once per arrival.
        if (ExtensionVector3::Compare(actor->CachedTransform()->position(), waypoint->position())) {
            _reachWaypoint = true;
            _onReachWaypoint.Invoke();
            actor->AnimationEngine()->ChangeAnimation(_idleAnimation, true);
        }
        return;
    }
    _delayTimer += engine::Time::deltaTime();
    if (_delayTimer >= _currentDelay) {
        _delayTimer = 0;
        PickNextWaypoint();
        _reachWaypoint = false;
    }
}

void ActorPatrolWaypoint::PickNextWaypoint() {
    engine::Transform* root = _waypoints.Get();
    int count = root ? root->childCount() : 0;
    // This delay applies to the wait at the waypoint selected below, not to the wait that has just
    // ended.
    _currentDelay = _delayNextWaypointTime + engine::Random::Range(0.0f, _randomDelay);
    if (count <= 0) {
        SetCurrentWayPointIndex(-1);
        return;
    }
    // In order, the index wraps: with three children, index 2 gives (2 + 1) % 3 = 0. The random
    // draw does not exclude the current waypoint.
    SetCurrentWayPointIndex(_randomNextWaypoint ? engine::Random::Range(0, count)
                                                : (_currentIndex + 1) % count);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorPatrolWaypoint);
