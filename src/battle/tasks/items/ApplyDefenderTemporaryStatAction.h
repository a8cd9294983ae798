#pragma once
// For the holder's hits with one skill, with a chance, shapes the defender's side of that one
// calculation with temporary modifiers.
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Items {

class ApplyDefenderTemporaryStatAction : public BaseItemAction {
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
    float _chance = 1;
    int _skillId = 0;
    std::vector<Attributes::ModifierData> _modifiers;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
