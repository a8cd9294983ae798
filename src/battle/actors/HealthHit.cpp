/*
 * Takes hits and heals from the battle bus and applies them straight to health, with no shield in
 * between. Initialize subscribes the handlers and OnDestroy removes them, with _subscribed keeping
 * the two in step. Both handlers end in SetCurrentHealth, which clamps the value and raises the
 * zero and full events.
 */
#include "battle/actors/HealthHit.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void HealthHit::Initialize() {
    IHealth::Initialize();
    // Only the subscription is skipped on a repeated call; the base has already rebuilt its
    // shields.
    if (_subscribed) return;
    BattleEvents::Bus::AddListener(BattleEvents::Key::HEALTH_CHANGE,
                                   BattleEvents::HealthChangeHandler(this, &HealthHit::OnHealthChange));
    BattleEvents::Bus::AddListener(BattleEvents::Key::DAMAGE_TO_HEALTH,
                                   BattleEvents::DamageToHealthHandler(this, &HealthHit::OnDamageToHealth));
    _subscribed = true;
}

void HealthHit::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_CHANGE,
                           BattleEvents::HealthChangeHandler(this, &HealthHit::OnHealthChange));
    BattleEvents::Unlisten(BattleEvents::Key::DAMAGE_TO_HEALTH,
                           BattleEvents::DamageToHealthHandler(this, &HealthHit::OnDamageToHealth));
    // Lets a later Initialize subscribe again and makes a second OnDestroy do nothing.
    _subscribed = false;
}

void HealthHit::OnDamageToHealth(Actor* attacker, Actor* defender, float damage,
                                 Damage::DamageSource* source) {
    // The bus reports hits on other units too, so the defender must be this object. At 3 health,
    // three hits of 1 give 2, 1 and 0; further hits are then ignored.
    if (_invincible || _currentHealth <= 0 || !defender || defender->gameObject() != gameObject()) return;
    SetCurrentHealth(_currentHealth - damage);
}

// Invincibility does not stop a heal, and an object without an Actor can be healed as well.
void HealthHit::OnHealthChange(int objectId, float amount) {
    if (objectId != gameObject()->GetInstanceID() || amount < 0) return;
    // As for every health part: no heal reaches a unit that died before it is reset.
    if (const Actor* actor = gameObject()->GetInterface<Actor>(); actor && actor->Die()) return;
    if (amount > 0)
        SetCurrentHealth(_currentHealth + amount);
    else if (_currentHealth > 0 && !_invincible)
        SetCurrentHealth(_currentHealth + amount);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HealthHit);
