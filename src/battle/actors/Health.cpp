/*
 * Turns the hits and heals sent over the battle bus into changes of one unit's health. Initialize
 * subscribes the two handlers and OnDestroy removes them; each handler first drops events meant
 * for other objects. A hit passes the shield of its damage type, then the plain shield, and the
 * rest goes through SetCurrentHealth, which clamps it and raises the zero and full events.
 */
#include "battle/actors/Health.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageSource.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Character {

void Health::Fields(engine::FieldVisitor& f) {
    HealthBase::Fields(f);
    f("_maxShield", _maxShield);
    f("_currentShield", _currentShield);
}

void Health::Initialize() {
    IHealth::Initialize();
    _attributeGroup = gameObject()->GetInterface<Attributes::AttributeGroup>();
    // A repeated Initialize still rebuilds the type shields and looks up the attributes, but must
    // not add the handlers twice.
    if (_subscribed) return;
    // Heard for the unit's whole life, also while it lies disabled in the pool.
    BattleEvents::Bus::AddListener(BattleEvents::Key::HEALTH_CHANGE,
                                   BattleEvents::HealthChangeHandler(this, &Health::OnHealthChange));
    BattleEvents::Bus::AddListener(BattleEvents::Key::DAMAGE_TO_HEALTH,
                                   BattleEvents::DamageToHealthHandler(this, &Health::OnDamageToHealth));
    _subscribed = true;
}

void Health::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_CHANGE,
                           BattleEvents::HealthChangeHandler(this, &Health::OnHealthChange));
    BattleEvents::Unlisten(BattleEvents::Key::DAMAGE_TO_HEALTH,
                           BattleEvents::DamageToHealthHandler(this, &Health::OnDamageToHealth));
    _subscribed = false;
}

// The new maximum is stored first because SetCurrentHealth clamps to it: going from 100 to 150 at
// 40 health gives 90.
void Health::SetMaxHealth(float value) {
    float old = _maxHealth;
    _maxHealth = value;
    if (value > old) SetCurrentHealth(_currentHealth + (value - old));
}

void Health::SetCurrentShield(float value) {
    // A NaN shield would make Absorb return NaN, and StoreClampedHealth would then drop the whole
    // hit.
    if (std::isnan(value)) return;
    _currentShield = value;
}

// With 50 damage, 20 on the type shield and 10 on the plain one, health loses 20. Without a source
// only the plain shield absorbs.
void Health::OnDamageToHealth(Actor* attacker, Actor* defender, float damage, Damage::DamageSource* source) {
    if (_invincible || _currentHealth <= 0 || !defender || defender->gameObject() != gameObject()) return;
    float rest = source ? DamageShieldDamageType(source->Type(), damage) : damage;
    rest = Absorb(_currentShield, rest);
    SetCurrentHealth(_currentHealth - rest);
}

bool Health::UnitIsDead() const {
    const Actor* actor = gameObject()->GetInterface<Actor>();
    return actor && actor->Die();
}

void Health::OnHealthChange(int objectId, float amount) {
    if (amount <= 0 || objectId != gameObject()->GetInstanceID()) return;
    // A unit that died stays dead until it is reset: a heal arriving before it is pooled must not
    // bring the number back and let it fall (and announce "hzero") a second time.
    if (UnitIsDead()) return;
    // Announced before the multiplier: a heal of 20 at 1.5 is passed on as 20 but adds 30, up to
    // the maximum.
    BattleEvents::BuffHealth(gameObject(), amount);
    if (auto* group = _attributeGroup.Get();
        group && group->HasAttribute(AttributeKey::HEALING_EFFICIENCY_MULTIPLIER))
        amount *= group->GetAttributeValue(AttributeKey::HEALING_EFFICIENCY_MULTIPLIER);
    SetCurrentHealth(_currentHealth + amount);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Health);
