#pragma once
// Derives a unit's animation time scales from its stats: "scale_speed" (run animations) follows
// "speed" and "add_speed", "scale_atk" (attack animations) follows "attack speed".
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Util {

class SyncAnimationSpeedAttribute : public engine::Behaviour {
public:
    // The run time scale for a speed and an additional speed: scale x addSpeed + 1, for every speed.
    float CalculateMovementAnimSpeed(float speed, float addSpeed) const;
    // The attack time scale: attack speed / 100 + 1.
    static float CalculateAttackAnimSpeed(float atkSpeed) { return atkSpeed / 100 + 1; }

    void OnUpdateSpeed(float speed);
    void OnUpdateAttackSpeed(float attackSpeed);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Subscribe();

    float _movementSpeedScale = 1;
    bool _syncAttackSpeed = true;
    bool _syncMovementSpeed = true;
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
    bool _subscribed = false;
};

}  // namespace Framework::Util
