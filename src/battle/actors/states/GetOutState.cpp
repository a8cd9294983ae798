/*
 * Sends a unit off the field and ends its life there. Enter locks and clears skills and statuses,
 * lifts the movement bound and fixes the destination once; Execute runs towards it and zeroes the
 * health on arrival. Exit takes back both locks and restores the bound, so the three switches must
 * stay paired between the two methods.
 */
#include "battle/actors/states/GetOutState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

void GetOutState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->SetIsLocked(true);
    actor->SkillEngine()->InterrupAllSkills();
    actor->StatusEngine()->SetIsLocked(true);
    actor->StatusEngine()->ClearAllStatus(false);
    IMovementEngine* movement = actor->MovementEngine();
    // The destination lies outside the bound, so the bound must not hold the unit back.
    movement->SetUsingMovementBound(false);
    const auto& bound = movement->MovementBound();
    _destination = actor->CachedTransform()->position();
    // Only x changes. For a bound from 0 to 20, a unit at 10 gives 10 >= 10 and heads for 23,
    // while one at 9 heads for -3.
    bool right = _destination.x - bound.XLow >= bound.Width() * 0.5f;
    _destination.x = right ? bound.XHigh + Margin : bound.XLow - Margin;
}

void GetOutState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    actor->AnimationEngine()->ChangeAnimation("run", true);
    actor->MovementEngine()->MoveTo(_destination);
    if (ExtensionVector3::Compare(actor->CachedTransform()->position(), _destination))
        if (IHealth* health = actor->Health()) health->SetCurrentHealth(0);
}

void GetOutState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    actor->SkillEngine()->SetIsLocked(false);
    actor->StatusEngine()->SetIsLocked(false);
    actor->MovementEngine()->SetUsingMovementBound(true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::GetOutState);
