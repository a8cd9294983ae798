#pragma once
// Beside a skill of a totem-planting unit: when the leader totem of its SummonTotem is killed, the caster
// teleports onto the fallen totem and casts the skill on this object (nothing while its scheduler is
// locked).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class BaseSkill;
class SummonTotem;

class JumpTotem : public engine::Behaviour {
public:
    BaseSkill* Skill() const { return _skill.Get(); }
    void OnChosenTotemDie(Character::Actor* totem);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SummonTotem> _summonTotemSkill;
    engine::Ref<BaseSkill> _skill;
};

}  // namespace Framework::Skills
