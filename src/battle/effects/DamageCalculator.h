#pragma once
// A unit's resolver of the hits it receives: picks the formula by the hit's damage type, applies the
// modifiers queued for this hit, rolls evasion, criticals, life steal and the hurt reaction, and
// announces the result. It does not touch health: the defender's health part subtracts the damage when
// it hears "dtd", synchronously, before the calculator checks for the kill.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/IDamageCalculator.h"
#include "engine/Component.h"

namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Damage {

class DamageCalculator : public engine::Behaviour, public IDamageCalculator {
public:
    // Modifiers queued for one actor's next calculation, at most one per attribute name.
    class TemporaryModifier {
    public:
        void AddTemporaryModifier(const std::string& name, ModifierPtr mod);
        void ApplyTemporaryModifiers(Attributes::AttributeGroup* attribute);
        // Removes this queue's modifiers from the group (when there is one) and empties the queue.
        void Clear(Attributes::AttributeGroup* attribute);
        bool Empty() const { return _tempDict.empty(); }

    private:
        std::vector<std::pair<std::string, ModifierPtr>> _tempDict;  // in the order queued
    };

    void Initialize() override;
    void SetImmuneDamageType(DamageType type, bool immune) override { _immuneDict[type] = immune; }
    bool IsImmune(DamageType type) const;
    bool CalculateDamage(Character::Actor* defender, Character::Actor* attacker, DamageSource& source,
                         bool& lastHit, bool& crit) override;
    void AddAttackerTemporaryModifier(const std::string& name, ModifierPtr mod) override;
    void AddDefenderTemporaryModifier(const std::string& name, ModifierPtr mod) override;

    void Fields(engine::FieldVisitor& f) override;

private:
    float Physical(Character::Actor* defender, Character::Actor* attacker, DamageSource& source, bool& landed,
                   bool& crit);
    float Magic(Character::Actor* defender, Character::Actor* attacker, DamageSource& source);
    float HealthShare(Character::Actor* defender, const DamageSource& source) const;
    void LifeStealAndHurt(Character::Actor* defender, Character::Actor* attacker, const DamageSource& source,
                          float d, float lifeSteal, float hurtChance);
    float RandomFactor() const;
    void ClearQueues(Character::Actor* defender, Character::Actor* attacker);

    float _armorEffectiveness = 1;
    float _attackerRandDamageMin = 1;
    float _attackerRandDamageMax = 1;
    std::map<DamageType, bool> _immuneDict;
    std::unique_ptr<TemporaryModifier> _attackerTempMods;
    std::unique_ptr<TemporaryModifier> _defenderTempMods;
};

}  // namespace Framework::Damage
