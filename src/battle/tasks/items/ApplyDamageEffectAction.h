#pragma once
// Registers its damage effects with the dealer of one of the target's skills, each effect once per
// dealer however often it is applied.
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"

namespace Framework::Damage {
class BaseDamageEffect;
}

namespace Framework::Items {

class ApplyDamageEffectAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    int _skillId = 0;
    std::vector<engine::Ref<Damage::BaseDamageEffect>> _damageEffects;
};

}  // namespace Framework::Items
