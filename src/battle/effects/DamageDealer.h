#pragma once
// The component that deals hits on behalf of an actor: one damage source, stamped with the skill id and
// the attacker's position on every hit and resolved by the defender's damage calculator, with the
// dealer's on-hit effects run before and (when the hit landed) after the calculation. Bound to an
// attribute group, the source's base damage follows that group's "attack".
//
// A dealer on a pooled object starts every use from its template: when its object is enabled again, the
// source's configured values, the effect switch, the template's effect list and the owner go back to
// the template's, so nothing one use copied in or attached reaches the next. The base-damage binding is
// kept (it changes only through SetBaseDamageAttribute) and re-read at once.
#include <vector>

#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageSource.h"
#include "battle/effects/TemplateValues.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Attributes {
class AttributeGroup;
}
namespace Framework::Character {
class Actor;
}

namespace Framework::Damage {

class DamageDealer : public engine::Behaviour {
public:
    Character::Actor* Owner() const { return _owner.Get(); }
    void SetOwner(Character::Actor* owner) { _owner = owner; }
    DamageSource& Source() { return _source; }
    const DamageSource& Source() const { return _source; }
    bool CanApplyEffect() const { return _applyEffect; }
    void SetCanApplyEffect(bool v) { _applyEffect = v; }

    // The group whose "attack" feeds the base damage; rebinding leaves the old group first.
    Attributes::AttributeGroup* BaseDamageAttribute() const { return _baseDamage.Get(); }
    void SetBaseDamageAttribute(Attributes::AttributeGroup* group);

    // The plain form: no "begincal". False at once for a dead defender; a missing attacker means the
    // owner. Whether the hit landed.
    bool DealDamage(Character::Actor* attacker, Character::Actor* defender, int sourceSkillId);
    // Announces "begincal"; lastHit when this hit killed the defender.
    bool DealDamage(Character::Actor* attacker, Character::Actor* defender, int sourceSkillId, bool& lastHit);
    // Announces "begincal"; also reports whether the physical formula rolled a critical.
    bool DealDamage(Character::Actor* attacker, Character::Actor* defender, int sourceSkillId, bool& lastHit,
                    bool& crit);
    // Takes the other dealer's current value (as base), type, method, health share, skill id, flags,
    // owner, and every effect of its list this one lacks.
    void CopyData(const DamageDealer& other);

    // Effects are referred to, not owned; the same effect may be added twice and then applies twice.
    const std::vector<engine::Ref<BaseDamageEffect>>& DamageEffects() const { return _damageEffects; }
    void AddEffect(BaseDamageEffect* effect);
    void RemoveEffect(BaseDamageEffect* effect);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Deal(Character::Actor* attacker, Character::Actor* defender, int sourceSkillId, bool announce,
              bool& lastHit, bool& crit);
    void RunEffects(ApplyingOrder order, Character::Actor* attacker, Character::Actor* defender);
    void OnAttackChanged(float value);
    void Bind();
    void Unbind();

    engine::Ref<Attributes::AttributeGroup> _baseDamage;
    DamageSource _source;
    bool _applyEffect = true;
    std::vector<engine::Ref<BaseDamageEffect>> _damageEffects;
    engine::Ref<Character::Actor> _owner;
    engine::Ref<Attributes::AttributeGroup> _boundGroup;  // the group currently listened to
    Damage::TemplateValues _templateValues;
    bool _disabledSinceUse = false;  // set once the object was disabled: the next enable is a new use
};

}  // namespace Framework::Damage
