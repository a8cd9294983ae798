#pragma once
// An actor that ends itself after a set time: traps and temporary summons. After its own frame step it
// counts the frame time; when the count reaches the lifetime it starts again from 0, raises
// "endlifetime", runs its template event and, when an end state is named, switches to it. Without an
// end state it raises again every lifetime while it lives. The count restarts after every disable,
// reset or expiry, and stands still while the unit is dead or already in its end state.
#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {

class LifeTimeActor : public Actor {
public:
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }
    // Seconds counted since the last restart.
    float Timer() const { return _timer; }
    const std::type_info* EndLifeTimeState() const { return _endLifeTimeState.Type(); }
    void SetEndLifeTimeState(const std::type_info* type) { _endLifeTimeState.Set(type); }
    engine::EventList& OnEndLifeTime() { return _onEndLifeTime; }

    void Reset() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _lifeTime = 0;
    BrackwynGames::StateMachine::StateTypeReference _endLifeTimeState;
    engine::EventList _onEndLifeTime;
    float _timer = 0;
};

}  // namespace Framework::Character
