#pragma once
// A BEFORE on-hit effect that, for the hits of its attacker with its skill id, puts a defender modifier
// on for the calculation ("begincal") and takes it off with the result ("damresult"). Without a
// defender modifier it does nothing.
#include <memory>

#include "battle/effects/BaseDamageEffect.h"
#include "engine/Ref.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {

class DamageSource;

class AttributeDamageEffect : public BaseDamageEffect {
public:
    AttributeDamageEffect();
    Character::Actor* Attacker() const { return _attacker.Get(); }
    void SetAttacker(Character::Actor* attacker) { _attacker = attacker; }
    int SkillId() const { return _skillId; }
    void SetSkillId(int id) { _skillId = id; }
    void SetDefenderMod(const Attributes::ModifierData& mod) {
        _defenderModData = mod;
        _hasDefenderMod = true;
    }
    void Apply(Character::Actor*, Character::Actor*) override {}
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, DamageSource*, int skillId);
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Matches(Character::Actor* attacker, int skillId) const;

    engine::Ref<Character::Actor> _attacker;
    int _skillId = 0;
    bool _hasDefenderMod = false;
    Attributes::ModifierData _defenderModData;
    engine::Ref<Character::Actor> _modifiedDefender;
};

}  // namespace Framework::Damage
