#include "framework/attributes/SyncAnimationSpeedAttribute.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Util {

using Attributes::AttributeGroup;

void SyncAnimationSpeedAttribute::Fields(engine::FieldVisitor& f) {
    f("_movementSpeedScale", _movementSpeedScale);
    f("_syncAttackSpeed", _syncAttackSpeed);
    f("_syncMovementSpeed", _syncMovementSpeed);
}

float SyncAnimationSpeedAttribute::CalculateMovementAnimSpeed(float, float addSpeed) const {
    // One rule for every speed. (A second rule above speed 3.5, 525 - addSpeed, would play runs
    // hundreds of times too fast; it is deliberately not used.)
    return _movementSpeedScale * addSpeed + 1;
}

void SyncAnimationSpeedAttribute::Awake() {
    _attributeGroup = gameObject()->GetInterface<AttributeGroup>();
    // The unit initialises its group when it wakes; a unit whose group is not ready yet subscribes
    // before its first frame instead.
    if (_attributeGroup && _attributeGroup->IsInitialized()) Subscribe();
}

void SyncAnimationSpeedAttribute::Start() {
    Subscribe();
}

void SyncAnimationSpeedAttribute::Subscribe() {
    AttributeGroup* group = _attributeGroup.Get();
    if (!group || _subscribed) return;
    _subscribed = true;
    if (_syncMovementSpeed)
        group->AddListener(AttributeKey::MOVEMENT_SPEED,
                           AttributeGroup::Listener(this, &SyncAnimationSpeedAttribute::OnUpdateSpeed));
    if (_syncAttackSpeed)
        group->AddListener(AttributeKey::ATTACK_SPEED,
                           AttributeGroup::Listener(this, &SyncAnimationSpeedAttribute::OnUpdateAttackSpeed));
}

void SyncAnimationSpeedAttribute::OnUpdateSpeed(float speed) {
    AttributeGroup* group = _attributeGroup.Get();
    if (!group) return;
    float addSpeed = group->GetAttributeValue(AttributeKey::ADDITIONAL_SPEED);
    group->SetBaseValue(AttributeKey::TIMESCALE_SPEED, CalculateMovementAnimSpeed(speed, addSpeed));
}

void SyncAnimationSpeedAttribute::OnUpdateAttackSpeed(float attackSpeed) {
    if (AttributeGroup* group = _attributeGroup.Get())
        group->SetBaseValue(AttributeKey::TIMESCALE_ATTACK, CalculateAttackAnimSpeed(attackSpeed));
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SyncAnimationSpeedAttribute);
