#pragma once
// The description of one hit: its value (an attribute, so skill levels can scale it), the share of the
// defender's maximum health it adds, its damage type and delivery, its flags, and what every dealt hit
// stamps on it (where it came from and which skill dealt it). One per damage dealer, owned by it.
#include <memory>

#include "battle/effects/DamageType.h"
#include "battle/effects/MethodType.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Damage {

class DamageSource {
public:
    // Skill id of damage that comes from no skill.
    static constexpr int NO_SKILL = -999;

    // The final value of the damage attribute; writing sets its base value.
    float Value() const { return _damage.Value(); }
    void SetValue(float value) { _damage.SetBaseValue(value); }
    float BaseDamage() const { return _damage.BaseValue(); }
    BrackwynGames::Attributes::Attribute& DamageAttribute() { return _damage; }
    const BrackwynGames::Attributes::Attribute& DamageAttribute() const { return _damage; }
    // Sets the value of the index-th modifier of the damage (in its sorted order) and recomputes; an
    // index outside the list changes nothing.
    void SetModifierValue(int index, float value) {
        if (index < 0 || static_cast<size_t>(index) >= _damage.ModifierCount()) return;
        _damage.GetModifier(static_cast<size_t>(index))->SetValue(value);
        _damage.RecalculateValue();
    }
    void AddModifier(std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> mod) {
        _damage.AddModifier(std::move(mod));
    }

    float DamageHealthPercentage() const { return _damageHealthPercentage; }
    void SetDamageHealthPercentage(float v) { _damageHealthPercentage = v; }
    DamageType Type() const { return _type; }
    void SetType(DamageType t) { _type = t; }
    MethodType Method() const { return _method; }
    void SetMethod(MethodType m) { _method = m; }
    bool CannotEvade() const { return _cannotEvade; }
    void SetCannotEvade(bool v) { _cannotEvade = v; }
    bool CannotHurt() const { return _cannotHurt; }
    void SetCannotHurt(bool v) { _cannotHurt = v; }
    bool IgnoreHealthHit() const { return _ignoreHealthHit; }
    void SetIgnoreHealthHit(bool v) { _ignoreHealthHit = v; }

    engine::Vector3 HitPosition{};
    int SourceSkillId = NO_SKILL;
    bool IsReflected = false;

    void Fields(engine::FieldVisitor& f) {
        f("_damage", _damage);
        f("_damageHealthPercentage", _damageHealthPercentage);
        f("_type", _type);
        f("_method", _method);
        f("_cannotEvade", _cannotEvade);
        f("_cannotHurt", _cannotHurt);
        f("_ignoreHealthHit", _ignoreHealthHit);
    }

private:
    BrackwynGames::Attributes::Attribute _damage;
    float _damageHealthPercentage = 0;
    DamageType _type = DamageType::PHYSICAL;
    MethodType _method = MethodType::MELEE;
    bool _cannotEvade = false;
    bool _cannotHurt = false;
    bool _ignoreHealthHit = false;
};

}  // namespace Framework::Damage
