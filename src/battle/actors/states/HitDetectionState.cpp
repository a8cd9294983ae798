/*
 * Turns attack attempts on the battle bus into an editor-configured event. The listener lives from
 * OnEnable to OnDisable, and OnTryAttack filters by skill id, target and, optionally, the
 * attacker's tag. The direction is stored before the event is invoked, so that its receivers can
 * read HitDirection for the current hit.
 */
#include "battle/actors/states/HitDetectionState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void HitDetectionState::Fields(engine::FieldVisitor& f) {
    f("_usingTagFilter", _usingTagFilter);
    f("_tag", _tag);
    f("_onDetectingHit", _onDetectingHit);
}

void HitDetectionState::OnEnable() {
    State<Actor>::OnEnable();
    BattleEvents::Bus::AddListener(BattleEvents::Key::TRY_HIT,
                                   BattleEvents::TryAttackHandler(this, &HitDetectionState::OnTryAttack));
}

void HitDetectionState::OnDisable() {
    State<Actor>::OnDisable();
    BattleEvents::Unlisten(BattleEvents::Key::TRY_HIT,
                           BattleEvents::TryAttackHandler(this, &HitDetectionState::OnTryAttack));
}

void HitDetectionState::OnTryAttack(Actor* attacker, engine::GameObject* target, int skillId) {
    if (!attacker || skillId != -1 || target != gameObject()) return;
    if (_usingTagFilter && !attacker->gameObject()->CompareTag(_tag)) return;
    engine::Vector3 n = (transform()->position() - attacker->transform()->position()).Normalized();
    // Points from the attacker to this unit, with y dropped after normalising: an offset of (3, 4,
    // 0) becomes (0.6, 0.8, 0) and is stored as (0.6, 0, 0).
    _dir = {n.x, 0, n.z};
    _onDetectingHit.Invoke();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::HitDetectionState);
