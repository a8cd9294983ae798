/*
 * Looks up the boss's shield skill once, on Awake, and keeps a reference that SetActiveAura later
 * locks or unlocks.
 */
#include "battle/skills/field/SetLazyAura.h"

#include <span>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/buffs/StatusSkills.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Framework::Skills {

void SetLazyAura::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_bossMask", _bossMask);
}

void SetLazyAura::Awake() {
    const engine::Vector3 at = transform()->position();
    _bossCol.fill(nullptr);
    // The buffer has two slots, so hits is at most 2 and indexing by it stays in range.
    const int hits =
        engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, SEARCH_RADIUS, std::span(_bossCol), _bossMask);
    for (int i = 0; i < hits; ++i) {
        engine::Collider2D* col = _bossCol[static_cast<size_t>(i)];
        if (!col || !col->gameObject()->CompareTag("Boss")) continue;
        for (BaseSkill* skill : col->gameObject()->GetInterfacesInChildren<BaseSkill>(true))
            if (dynamic_cast<Framework::Skills::StatusShield*>(skill)) {
                _statusShield = skill;
                break;
            }
        // The search ends at the first collider tagged as boss, whether or not a shield was found
        // on it.
        break;
    }
}

void SetLazyAura::SetActiveAura(bool active) {
    // The sense is inverted: active true unlocks the skill, false locks it.
    if (BaseSkill* shield = _statusShield.Get()) shield->SetIsLocked(!active);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SetLazyAura);
ENGINE_METHOD(Framework::Skills::SetLazyAura, SetActiveAura);
