/*
 * Plays a sleep animation on entry, then checks the sighted allies each frame and requests the
 * healing state at the first one close enough.
 */
#include "battle/actors/totems/HealingBarkIdle.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/totems/HealingBarkTrigger.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void HealingBarkIdle::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_sleepAnimation", _sleepAnimation);
    f("_triggerRadius", _triggerRadius);
}

void HealingBarkIdle::Enter() {
    State::Enter();
    machine()->AnimationEngine()->ChangeAnimation(_sleepAnimation, true);
}

void HealingBarkIdle::Execute() {
    State::Execute();
    Actor* bark = machine();
    const engine::Vector3 here = bark->CachedTransform()->position();
    for (const engine::Ref<Actor>& ref : bark->TargetFinder()->InSightAllies()) {
        Actor* ally = ref.Get();
        // The bark is at distance 0 from itself and would wake at once if the list held it.
        if (!ally || ally == bark) continue;
        // Squared lengths avoid a root: with a radius of 3, an ally exactly 3 away gives 9 <= 9
        // and wakes the bark.
        if ((ally->CachedTransform()->position() - here).SqrMagnitude() <= _triggerRadius * _triggerRadius) {
            bark->ChangeState<HealingBarkTrigger>();
            return;
        }
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HealingBarkIdle);
