#pragma once
// Each cast of the holder lengthens the cast skill's cooldown by a percentage more: one modifier per
// skill whose value grows with the casts. Remove takes them all off.
#include <memory>
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Items {

class IncreaseCooldownUsingSkillAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override { _actor = actor; }
    void Remove(Character::Actor* actor) override;
    void OnCast(Character::Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct SkillMod {
        engine::Ref<Skills::BaseSkill> skill;
        std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> mod;
        int casts = 0;
    };
    float _percentage = 0;
    engine::Ref<Character::Actor> _actor;
    std::vector<SkillMod> _mods;
};

}  // namespace Framework::Items
