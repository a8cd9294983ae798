#pragma once
// Walking to a target: the unit runs after the target's position every frame, with no arrival test,
// until the brain moves it on; without a target it goes idle.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class Transform;
}

namespace Framework::Character {

class ActorMoveToTargetState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Exit() override;
    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _target;
};

}  // namespace Framework::Character
