/*
 * Prices a cast in health and takes it from the set health part, or else from that of the actor
 * above this object. CanCast and Consume work out the amount separately, each from the maximum
 * health at that moment.
 */
#include "battle/skills/BloodMagicCost.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void BloodMagicCost::Fields(engine::FieldVisitor& f) {
    f("_health", _health);
    f("_percentage", _percentage);
    f("_flatHealth", _flatHealth);
}

void BloodMagicCost::SetHealth(Character::IHealth* health) {
    _health = health;
}

Character::IHealth* BloodMagicCost::HealthPart() const {
    if (Character::IHealth* h = _health.Get()) return h;
    auto* actor = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    return actor ? actor->Health() : nullptr;
}

// The percentage is a fraction: 0.1 of 500 plus a flat 20 costs 70, so a unit at exactly 70 health
// cannot cast.
float BloodMagicCost::Amount(const Character::IHealth& health) const {
    return _percentage * health.MaxHealth() + _flatHealth;
}

bool BloodMagicCost::CanCast() const {
    Character::IHealth* health = HealthPart();
    return health && health->CurrentHealth() > Amount(*health);
}

bool BloodMagicCost::Consume() {
    Character::IHealth* health = HealthPart();
    if (!health) return true;
    float amount = Amount(*health);
    engine::Log::Info("Consume {}", amount);
    // The event goes out before the health drops, so its listeners still see the old value.
    Character::BattleEvents::SacrificeHealth(health->gameObject()->GetInstanceID(), amount);
    health->SetCurrentHealth(health->CurrentHealth() - amount);
    return true;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BloodMagicCost);
