#include "battle/behaviours/SetImmuneDamage.h"

#include "battle/effects/DamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Util {

void SetImmuneDamage::Fields(engine::FieldVisitor& f) {
    f("_damageTypes", _damageTypes);
}

void SetImmuneDamage::Awake() {
    Apply();
}

// Again before the first frame: the actor initialises its calculator (every type not immune) when it
// wakes, which may come after this component woke.
void SetImmuneDamage::Start() {
    Apply();
}

void SetImmuneDamage::Apply() {
    Damage::DamageCalculator* calculator = gameObject()->GetInterface<Damage::DamageCalculator>();
    if (!calculator) return;
    for (Damage::DamageType type : _damageTypes) calculator->SetImmuneDamageType(type, true);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SetImmuneDamage);
