/*
 * Gathers frame time until a count is due, counts the near enemies in sight and adds or removes
 * one modifier when the result crosses the minimum. _activeBuff remembers whether the modifier is
 * on, so it is added once and removed once per crossing.
 */
#include "battle/skills/buffs/BuffByEnemyNumber.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

void BuffByEnemyNumber::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_minEnemyNumber", _minEnemyNumber);
    f("_radius", _radius);
    f("_buffData", _buffData);
}

void BuffByEnemyNumber::OnExecuting() {
    PassiveSkill::OnExecuting();
    _timer += engine::Time::deltaTime();
    if (_timer < kCountPeriod) return;
    // With frames of 0.04 s the sum reaches 0.12 on the third and a count runs; the 0.02 left over
    // is dropped.
    _timer = 0;
    Character::Actor* caster = Caster();
    Attributes::AttributeGroup* group = caster ? caster->Attribute() : nullptr;
    if (!group) return;
    const engine::Vector3 at = caster->CachedTransform()->position();
    int count = 0;
    for (const auto& ref : caster->TargetFinder()->InSightEnemy()) {
        // Enemies beyond the minimum change nothing, so the count stops there.
        if (count >= _minEnemyNumber) break;
        Character::Actor* enemy = ref.Get();
        if (enemy && (enemy->CachedTransform()->position() - at).SqrMagnitude() <= _radius * _radius) ++count;
    }
    if (_activeBuff && count < _minEnemyNumber) {
        group->RemoveModifier(_buffData.AttributeName(), _buffData.Modifier());
        _activeBuff = false;
    } else if (!_activeBuff && count >= _minEnemyNumber) {
        group->AddModifier(_buffData.AttributeName(), _buffData.Modifier(), gameObject());
        _activeBuff = true;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BuffByEnemyNumber);
