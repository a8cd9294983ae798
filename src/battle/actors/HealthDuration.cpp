/*
 * Runs a unit's lifetime down and announces its end. Initialize turns the configured type name
 * into a link to another health part, and Update passes each frame's drain through
 * SetCurrentHealth, which raises the events. Unlike StoreClampedHealth, that setter looks at
 * neither MinHP nor Initialized.
 */
#include "battle/actors/HealthDuration.h"

#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Character {

void HealthDuration::Fields(engine::FieldVisitor& f) {
    HealthBase::Fields(f);
    f("_forcedZeroHealthType", _forcedZeroHealthType);
}

void HealthDuration::Initialize() {
    IHealth::Initialize();
    // Cleared first, so that the early returns below leave no link from a previous call.
    _forcedZeroHealth = nullptr;
    if (_forcedZeroHealthType.empty()) return;
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(_forcedZeroHealthType);
    if (!info || !info->type) {
        engine::Log::Error("HealthDuration on '{}': unknown health kind '{}'", gameObject()->name(),
                           _forcedZeroHealthType);
        return;
    }
    // Compares exact types, so a class derived from the named one does not match; the first match
    // ends the search.
    for (auto& c : gameObject()->components())
        if (c.get() != this && typeid(*c) == *info->type) {
            _forcedZeroHealth = dynamic_cast<IHealth*>(c.get());
            break;
        }
}

void HealthDuration::SetCurrentHealth(float value) {
    if (!gameObject() || gameObject()->IsDestroyRequested()) return;
    _currentHealth = value;
    const int id = gameObject()->GetInstanceID();
    if (value <= 0 && !_isZero) {
        _currentHealth = 0;
        // Set before the linked part and the listeners run, so a store of 0 coming back from them
        // does not announce the end again.
        _isZero = true;
        if (IHealth* other = _forcedZeroHealth.Get()) other->SetCurrentHealth(0);
        BattleEvents::HealthDurationEnd(id);
        BattleEvents::HealthZero(id);
        return;
    }
    if (!_isFull && value >= _maxHealth) {
        _currentHealth = _maxHealth;
        _isFull = true;
        BattleEvents::HealthFull(id);
        return;
    }
    // Only a value strictly between 0 and the maximum makes both events possible again.
    if (value > 0 && value < _maxHealth) {
        _isZero = false;
        _isFull = false;
    }
}

void HealthDuration::Update() {
    if (!_invincible) SetCurrentHealth(_currentHealth - engine::Time::deltaTime());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HealthDuration);
