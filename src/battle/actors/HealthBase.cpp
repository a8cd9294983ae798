/*
 * Gives the health kinds their common reset and field list.
 */
#include "battle/actors/HealthBase.h"

#include "engine/Reflection.h"

namespace Framework::Character {

void HealthBase::Reset() {
    _isFull = false;
    _isZero = false;
    // Keeps StoreClampedHealth from announcing events until health is filled again.
    SetInitialized(false);
}

void HealthBase::Fields(engine::FieldVisitor& f) {
    IHealth::Fields(f);
    f("_maxHealth", _maxHealth);
    f("_currentHealth", _currentHealth);
    f("_invincible", _invincible);
}

}  // namespace Framework::Character
