#pragma once
// For every hit of the holder, with a chance, strengthens the attacker's side of that one calculation.
#include "battle/tasks/items/BaseItemAction.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Items {

class BuffStatOnAttackAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override { _actor = actor; }
    void Remove(Character::Actor*) override {}
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                            Damage::DamageSource* source, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _chance = 0;
    Attributes::ModifierData _modifierData;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
