#pragma once
// Following a master (pets): the unit runs after its target and, each time it comes within the radius,
// rests for at least a second before it sets off again once the target is out of the radius.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class Transform;
}

namespace Framework::Character {

class ActorFollowState : public BrackwynGames::StateMachine::State<Actor> {
public:
    static constexpr float MinRest = 1.0f;

    void Execute() override;
    void Enter() override;
    void Exit() override;
    bool Stopped() const { return _stop; }
    void Fields(engine::FieldVisitor& f) override;

    engine::Ref<engine::Transform> Target;  // written by the pet manager with the master's transform

private:
    float _radius = 0;
    bool _stop = false;
    float _stopTimer = 0;
};

}  // namespace Framework::Character
