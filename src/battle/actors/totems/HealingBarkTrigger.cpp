/*
 * Heals sighted allies in one-second ticks for a limited time, then requests the spent state. Two
 * clocks advance together in Execute: _timer measures the activation and restarts in Enter, while
 * _healthTimer spaces the ticks and is left alone there. Enter and Exit show and hide the optional
 * effect object as a pair.
 */
#include "battle/actors/totems/HealingBarkTrigger.h"

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/totems/HealingBarkDeactive.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void HealingBarkTrigger::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_effect", _effect);
    f("_healingAnimation", _healingAnimation);
    f("_duration", _duration);
    f("_healthPerSec", _healthPerSec);
    f("_healthPercentagePerSec", _healthPercentagePerSec);
}

void HealingBarkTrigger::SetEffectVisible(bool visible) {
    if (engine::GameObject* effect = _effect.Get()) effect->SetActive(visible);
}

void HealingBarkTrigger::Enter() {
    State::Enter();
    // Only the activation clock restarts: if 0.4 seconds are left on the tick clock, the first
    // heal comes after 0.6.
    _timer = 0;
    machine()->AnimationEngine()->ChangeAnimation(_healingAnimation, true);
    SetEffectVisible(true);
}

void HealingBarkTrigger::Exit() {
    State::Exit();
    SetEffectVisible(false);
}

void HealingBarkTrigger::Execute() {
    State::Execute();
    Actor* bark = machine();
    const float dt = engine::Time::deltaTime();
    _timer += dt;
    _healthTimer += dt;
    // The switch applies at the machine's next step, so this frame still heals.
    if (_timer >= _duration) {
        // Zeroing keeps another Execute before the switch from requesting it again.
        _timer = 0;
        bark->ChangeState<HealingBarkDeactive>();
    }
    if (_healthTimer < 1) return;
    // The excess over one second is dropped, so with frames of 0.3 seconds a tick falls every 1.2.
    _healthTimer = 0;
    for (const engine::Ref<Actor>& ref : bark->TargetFinder()->InSightAllies()) {
        Actor* ally = ref.Get();
        if (!ally || ally == bark) continue;
        if (!bark->IsInsideLOS(ally->CachedTransform()->position())) continue;
        const IHealth* health = ally->Health();
        const float maxHealth = health ? health->MaxHealth() : 0;
        // The heal is posted as an event under the ally's instance id. A flat 5 plus a share of
        // 0.02 of 500 maximum health gives 15; an ally without a health component gets the flat
        // part only.
        BattleEvents::HealthChange(ally->gameObject()->GetInstanceID(),
                                   _healthPerSec + _healthPercentagePerSec * maxHealth);
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HealingBarkTrigger);
