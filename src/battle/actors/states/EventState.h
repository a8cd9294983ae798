#pragma once
// Fires its editor-configured event when entered; nothing else.
#include "battle/actors/Actor.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class EventState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::EventList _onEnter;
};

}  // namespace Framework::Character
