/*
 * Adds a countdown on top of the ordinary actor step.
 */
#include "battle/actors/minions/LifeTimeActor.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void LifeTimeActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_lifeTime", _lifeTime);
    f("_endLifeTimeState", _endLifeTimeState.Text());
    f("_onEndLifeTime", _onEndLifeTime);
}

void LifeTimeActor::Update() {
    Actor::Update();
    // Tested after the base step, so a unit that died during that step no longer counts.
    if (Die()) return;
    const std::type_info* endState = _endLifeTimeState.Type();
    if (endState && IsCurrentState(*endState)) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _lifeTime) return;
    // Restarted before the listeners run, so they read a Timer() of 0. The excess is dropped: at
    // lifetime 5 a count of 5.02 restarts at 0, not 0.02.
    _timer = 0;
    BattleEvents::EndLifeTime(gameObject()->GetInstanceID(), this);
    _onEndLifeTime.Invoke();
    // Uses the end state read before the listeners ran; one they set now applies from the next
    // frame.
    if (endState) ChangeState(*endState);
}

void LifeTimeActor::OnDisable() {
    Actor::OnDisable();
    _timer = 0;
}

void LifeTimeActor::Reset() {
    Actor::Reset();
    _timer = 0;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::LifeTimeActor);
