/*
 * Holds the rules shared by the health kinds: shields per damage type, and clamping with events
 * that fire once per crossing.
 */
#include "battle/actors/IHealth.h"

#include <cmath>

#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void IHealth::Fields(engine::FieldVisitor& f) {
    f("_minHealth", _minHealth);
}

void IHealth::Initialize() {
    _shieldDict.clear();
    for (DamageType type : Damage::AllDamageTypes) _shieldDict[type] = 0;
}

// A type without an entry reads as 0 and is not added to the map.
float IHealth::GetShieldDamageType(DamageType type) const {
    auto it = _shieldDict.find(type);
    return it == _shieldDict.end() ? 0.0f : it->second;
}

// A shield of 30 against 50 damage drops to 0 and returns 20; against 10 it keeps 20 and returns
// 0.
float IHealth::Absorb(float& shield, float damage) {
    if (shield <= 0) return damage;
    if (damage < shield) {
        shield -= damage;
        return 0;
    }
    float rest = damage - shield;
    shield = 0;
    return rest;
}

float IHealth::DamageShieldDamageType(DamageType type, float damage) {
    return Absorb(_shieldDict[type], damage);
}

float IHealth::Fraction(float current, float maximum) {
    return maximum > 0 ? current / maximum : 0.0f;
}

void IHealth::StoreClampedHealth(float value, float maxHealth, float& current, bool& isZero, bool& isFull) {
    if (std::isnan(value)) return;
    // A floor above 0 keeps health from reaching the zero branch: with a floor of 1, a store of -5
    // becomes 1.
    if (value < MinHP())
        value = MinHP();
    else if (value > maxHealth)
        value = maxHealth;
    current = value;
    if (current <= 0) {
        if (Initialized() && !isZero) BattleEvents::HealthZero(gameObject()->GetInstanceID());
        current = 0;
        // The mark is set even while not Initialized, when no event is sent; the full mark works
        // alike, so a silent fill is not announced later.
        isZero = true;
        return;
    }
    if (current >= maxHealth) {
        if (Initialized() && !isFull) BattleEvents::HealthFull(gameObject()->GetInstanceID());
        current = maxHealth;
        isFull = true;
        return;
    }
    isZero = false;
    isFull = false;
}

}  // namespace Framework::Character
