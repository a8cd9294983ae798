/*
 * Delivers hits through one reused damage source. The DealDamage overloads all end in Deal, which
 * stamps the source, runs the effects and asks the defender's calculator for the outcome.
 * Separately, Bind listens to an attribute group and OnAttackChanged writes its value into the
 * same source. Awake captures the template's values, and a re-enable after a disable restores
 * them.
 */
#include "battle/effects/DamageDealer.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Damage {

using Character::Actor;

void DamageDealer::Fields(engine::FieldVisitor& f) {
    f("_baseDamage", _baseDamage);
    f("_source", _source);
    f("_applyEffect", _applyEffect);
    f("_damageEffects", _damageEffects);
    f("_owner", _owner);
}

// The damage attribute is sorted and recalculated before the capture, so later restores start from
// settled values.
void DamageDealer::Awake() {
    _source.DamageAttribute().SortModifiers();
    _source.DamageAttribute().RecalculateValue();
    _templateValues.Capture(*this);
}

void DamageDealer::OnEnable() {
    // The first enable has no earlier use to undo, so it leaves the configured values alone.
    if (!_disabledSinceUse) return;
    _disabledSinceUse = false;
    // Restore also puts back the template's _baseDamage, so the current binding is set aside first
    // and returned afterwards. Otherwise _baseDamage and _boundGroup could name different groups.
    engine::Ref<Attributes::AttributeGroup> binding = _baseDamage;
    _templateValues.Restore(*this);
    _baseDamage = binding;
    // The restored base is the template's: a bound dealer takes the group's current "attack" again.
    if (Attributes::AttributeGroup* g = _boundGroup.Get())
        OnAttackChanged(g->GetAttributeValue(AttributeKey::DAMAGE));
}

void DamageDealer::OnDisable() {
    _disabledSinceUse = true;
}

void DamageDealer::Start() {
    Bind();
}

void DamageDealer::OnDestroy() {
    Unbind();
}

void DamageDealer::Bind() {
    // Already listening to this group, or both are null: returning here avoids registering the
    // listener twice.
    if (_boundGroup.Get() == _baseDamage.Get()) return;
    Unbind();
    if (Attributes::AttributeGroup* g = _baseDamage.Get()) {
        _boundGroup = g;
        // Delivers the current "attack" at once.
        g->AddListener(AttributeKey::DAMAGE,
                       Attributes::AttributeGroup::Listener(this, &DamageDealer::OnAttackChanged));
    }
}

// Builds the listener from the same object and method as Bind, so that it names the one registered
// there. With no bound group only the field is reset.
void DamageDealer::Unbind() {
    if (Attributes::AttributeGroup* g = _boundGroup.Get())
        g->RemoveListener(AttributeKey::DAMAGE,
                          Attributes::AttributeGroup::Listener(this, &DamageDealer::OnAttackChanged));
    _boundGroup = nullptr;
}

// Unbinding first clears _boundGroup, so setting the same group again still registers afresh and
// re-reads its attack. A null group leaves the dealer unbound with its last value.
void DamageDealer::SetBaseDamageAttribute(Attributes::AttributeGroup* group) {
    Unbind();
    _baseDamage = group;
    Bind();
}

void DamageDealer::OnAttackChanged(float value) {
    _source.SetValue(value);
}

bool DamageDealer::DealDamage(Actor* attacker, Actor* defender, int sourceSkillId) {
    bool lastHit = false, crit = false;
    return Deal(attacker, defender, sourceSkillId, false, lastHit, crit);
}

bool DamageDealer::DealDamage(Actor* attacker, Actor* defender, int sourceSkillId, bool& lastHit) {
    bool crit = false;
    return Deal(attacker, defender, sourceSkillId, true, lastHit, crit);
}

bool DamageDealer::DealDamage(Actor* attacker, Actor* defender, int sourceSkillId, bool& lastHit,
                              bool& crit) {
    return Deal(attacker, defender, sourceSkillId, true, lastHit, crit);
}

// Both results are reset before the early return, so a caller never reads stale values after a
// refused hit.
bool DamageDealer::Deal(Actor* attacker, Actor* defender, int sourceSkillId, bool announce, bool& lastHit,
                        bool& crit) {
    lastHit = false;
    crit = false;
    if (!defender || defender->Die()) return false;
    // Can still be null when no owner is set; the hit position then comes from the dealer's own
    // transform.
    if (!attacker) attacker = _owner.Get();
    // The stamping comes before the announcement and the BEFORE effects, so BeforeDamage listeners
    // receive a source that already describes this hit.
    _source.SourceSkillId = sourceSkillId;
    if (attacker && attacker->CachedTransform())
        _source.HitPosition = attacker->CachedTransform()->position();
    else
        _source.HitPosition = transform()->position();
    if (announce) Character::BattleEvents::BeforeDamage(attacker, defender, &_source, _source.SourceSkillId);
    if (_applyEffect) RunEffects(ApplyingOrder::BEFORE, attacker, defender);
    bool landed = defender->DamageCalculator()->CalculateDamage(defender, attacker, _source, lastHit, crit);
    // An evaded or immune hit skips the AFTER effects. They do run after a killing blow, so an
    // effect may meet a defender already marked dead.
    if (!landed || !_applyEffect) return landed;
    RunEffects(ApplyingOrder::AFTER, attacker, defender);
    return true;
}

void DamageDealer::RunEffects(ApplyingOrder order, Actor* attacker, Actor* defender) {
    // By index: an effect may add or remove effects of this very list while it applies.
    for (size_t i = 0; i < _damageEffects.size(); ++i) {
        BaseDamageEffect* e = _damageEffects[i].Get();
        if (e && e->Order() == order) e->Apply(attacker, defender);
    }
}

void DamageDealer::AddEffect(BaseDamageEffect* effect) {
    _damageEffects.emplace_back(effect);
}

// Removes only the first match, so an effect added twice still applies once afterwards.
void DamageDealer::RemoveEffect(BaseDamageEffect* effect) {
    auto it = std::find_if(_damageEffects.begin(), _damageEffects.end(),
                           [effect](const engine::Ref<BaseDamageEffect>& r) { return r.Get() == effect; });
    if (it != _damageEffects.end()) _damageEffects.erase(it);
}

// The group binding is not copied: if this dealer is bound, the copied value lasts only until its
// group next reports a new attack.
void DamageDealer::CopyData(const DamageDealer& other) {
    const DamageSource& o = other._source;
    _source.SetValue(o.Value());
    _source.SetType(o.Type());
    _source.SetMethod(o.Method());
    _source.SetDamageHealthPercentage(o.DamageHealthPercentage());
    _source.SourceSkillId = o.SourceSkillId;
    _source.SetCannotEvade(o.CannotEvade());
    _source.SetCannotHurt(o.CannotHurt());
    _owner = other._owner;
    for (const auto& ref : other._damageEffects) {
        BaseDamageEffect* e = ref.Get();
        if (!e) continue;
        // Checked against the growing list, so an effect the other dealer holds twice is added
        // here once.
        bool held = std::any_of(_damageEffects.begin(), _damageEffects.end(),
                                [e](const engine::Ref<BaseDamageEffect>& r) { return r.Get() == e; });
        if (!held) _damageEffects.emplace_back(e);
    }
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::DamageDealer);
