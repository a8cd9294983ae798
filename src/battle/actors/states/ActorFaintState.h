#pragma once
// Fainting: the unit stands out of sight with its skills locked (and, when set, refilled health and a
// task graph running) until its task graph, its brain or other code changes the state.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}

namespace Framework::Character {

class ActorFaintState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Exit() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _invincible = false;
    bool _resetHealth = true;
    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _taskRunner;
    engine::EventList _onEnter;
    engine::EventList _onExit;
};

}  // namespace Framework::Character
