/*
 * Polls the health part on every update and mirrors its invincible flag onto the active state of
 * the referenced object.
 */
#include "battle/behaviours/SetActiveByInvincible.h"

#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Util {

void SetActiveByInvincible::Fields(engine::FieldVisitor& f) {
    f("_gameObject", _gameObject);
}

void SetActiveByInvincible::Awake() {
    _health = gameObject()->GetInterfaceInParent<Character::IHealth>(true);
}

void SetActiveByInvincible::Update() {
    engine::GameObject* shown = _gameObject.Get();
    Character::IHealth* health = _health.Get();
    // With either one missing, the object keeps its present state.
    if (!shown || !health) return;
    const bool invincible = health->Invincible();
    // SetActive is called only when the state differs, not on each update.
    if (shown->activeSelf() != invincible) shown->SetActive(invincible);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SetActiveByInvincible);
