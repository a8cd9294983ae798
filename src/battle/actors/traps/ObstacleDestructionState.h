#pragma once
// The state in which a destructible obstacle unit is destroyed: on entering it shows its effect,
// force-casts the unit's skill 0 and, when asked to, returns the unit to the pool at once.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace engine {
class GameObject;
}
namespace Framework::PathFinding {
class Blockable;
}

namespace Framework::Character {

class ObstacleDestructionState : public BrackwynGames::StateMachine::State<Actor> {
public:
    bool DespawnOnDeath() const { return _despawnOnDeath; }
    void SetDespawnOnDeath(bool value) { _despawnOnDeath = value; }
    PathFinding::Blockable* Blockable() const { return _blockable.Get(); }

    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    bool _despawnOnDeath = false;
    engine::Ref<engine::GameObject> _effect;
    engine::EventList _onDestruction;
    engine::Ref<PathFinding::Blockable> _blockable;
};

}  // namespace Framework::Character
