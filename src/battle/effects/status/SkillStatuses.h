#pragma once
// The statuses that act on the carrier's skills: a modifier on the cooldown of every active skill
// (BradSkill3BuffCooldown spares hero 8's third skill), a modifier on the damage of the three button
// skills, and a chance for each button-skill cast to skip its cooldown. What a kind puts on a skill it
// takes off that same skill at its end.
#include <memory>
#include <vector>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Skills {
class BaseSkill;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Status {

class ModifyActiveSkillCooldown : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
    // Whether the modifier goes on that skill of that unit.
    virtual bool Applies(Character::Actor& actor, Skills::BaseSkill& skill) const { return true; }

private:
    BrackwynGames::Attributes::AttributeModifier _mod;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _applied;
    std::vector<engine::Ref<Skills::BaseSkill>> _skills;
};

class BradSkill3BuffCooldown : public ModifyActiveSkillCooldown {
public:
    static constexpr int HERO_ID = 8;
    static constexpr int SPARED_SKILL = 2;

protected:
    bool Applies(Character::Actor& actor, Skills::BaseSkill& skill) const override;
};

class ModifyActiveSkillDamage : public ActorStatus {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    BrackwynGames::Attributes::AttributeModifier _mod;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _applied;
    std::vector<engine::Ref<Damage::DamageDealer>> _dealers;
};

class ResetCooldownChance : public ActorStatus {
public:
    float Chance() const { return _chance; }
    void SetChance(float v) { _chance = v; }
    void OnCastSkill(Character::Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    float _chance = 0;
};

}  // namespace Framework::Status
