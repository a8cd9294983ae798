/*
 * Brings a unit in by switching its movement bound off in Enter, steering to a point fixed there,
 * and switching the bound on again in Exit. Execute checks for rage before anything else, then
 * hands over to the configured state.
 */
#include "battle/actors/states/ActorEngageBattleState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorRageState.h"
#include "battle/actors/states/ExactKind.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorEngageBattleState::Fields(engine::FieldVisitor& f) {
    f("_nextState", _nextState.Text());
}

void ActorEngageBattleState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    IMovementEngine* movement = actor->MovementEngine();
    movement->SetUsingMovementBound(false);
    engine::Vector2 centre = movement->MovementBound().Center();
    _dest = {centre.x, centre.y, 0};
}

void ActorEngageBattleState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    if (actor->HasState<ActorRageState>() && ExactKind::HasStatus(actor->StatusEngine(), "Rage")) {
        actor->ChangeState<ActorRageState>();
        // Returning here keeps the handover below from requesting a second state change in the
        // same frame.
        return;
    }
    IMovementEngine* movement = actor->MovementEngine();
    actor->AnimationEngine()->ChangeAnimation("run", true);
    movement->MoveTo(_dest);
    const auto& bound = movement->MovementBound();
    float x = actor->CachedTransform()->position().x;
    // Only x counts, and the edges are included: with a bound from -8 to 8, a unit coming from x =
    // 12 hands over at 8, well before the centre. If _nextState gives no type, it keeps running to
    // the centre.
    if (bound.XLow <= x && x <= bound.XHigh) {
        if (const std::type_info* next = _nextState.Type()) actor->ChangeState(*next);
    }
}

void ActorEngageBattleState::Exit() {
    State<Actor>::Exit();
    if (Actor* actor = machine()) actor->MovementEngine()->SetUsingMovementBound(true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorEngageBattleState);
