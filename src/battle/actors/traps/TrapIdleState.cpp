/*
 * Plays the waiting animation on entry, then sifts each staying collider by layer, by actor and by
 * height. Only one that passes all three becomes the target and springs the trap.
 */
#include "battle/actors/traps/TrapIdleState.h"

#include <cmath>

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/traps/TrapTriggerState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

void TrapIdleState::Fields(engine::FieldVisitor& f) {
    f("_startingAnimation", _startingAnimation);
    f("_diffY", _diffY);
}

void TrapIdleState::Enter() {
    State<LifeTimeActor>::Enter();
    machine()->AnimationEngine()->ChangeAnimation(_startingAnimation, true);
}

void TrapIdleState::OnTriggerStay2D(engine::Collider2D* other) {
    LifeTimeActor* trap = machine();
    if (!trap || !other) return;
    engine::GameObject* object = other->gameObject();
    if (!ExtensionLayerMask::Contains(trap->EnemyLayerMask(), object)) return;
    Actor* actor = object->GetInterface<Actor>();
    if (!actor) return;
    // The height gap counts both ways: with the default _diffY of 0.1, a trap at y 2.0 accepts an
    // actor at 2.05 or 1.95 and ignores one at 2.2.
    const float dy = actor->CachedTransform()->position().y - trap->CachedTransform()->position().y;
    if (std::fabs(dy) > _diffY) return;
    // Stored before the state change is requested, so the target is already in place when the
    // trigger state is entered.
    trap->TargetFinder()->SetCurrentTargetEnemy(actor);
    trap->ChangeState<TrapTriggerState>();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::TrapIdleState);
