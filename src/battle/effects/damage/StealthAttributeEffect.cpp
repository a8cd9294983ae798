/*
 * Moves part of an attribute from the defenders it hits to one gainer: the defender gets a
 * negative percentage modifier, the gainer a flat bonus. Apply keeps one entry per defender in
 * _instanceDict, keyed by instance id, and further hits raise its stacks through ApplySteal. An
 * entry ends when Update sees its time run out, when the defender dies, or when the gainer dies,
 * which ends them all. These endings go through HandBack, which removes both modifiers.
 */
#include "battle/effects/damage/StealthAttributeEffect.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Damage {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

void StealthAttributeEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_attributeName", _attributeName);
    f("_totalGainCap", _totalGainCap);
    f("_maxStack", _maxStack);
    f("_refreshDuration", _refreshDuration);
    f("_percentageGainPerStack", _percentageGainPerStack);
    f("_duration", _duration);
    f("_returnStatDelay", _returnStatDelay);
}

void StealthAttributeEffect::OnEnable() {
    BattleEvents::Listen(EventKey::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &StealthAttributeEffect::OnHealthZero));
}

void StealthAttributeEffect::OnDisable() {
    BattleEvents::Unlisten(EventKey::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &StealthAttributeEffect::OnHealthZero));
    for (auto& [id, steal] : _instanceDict) HandBack(steal);
}

// Sums the gains as currently applied, after capping, over the defenders still held.
float StealthAttributeEffect::TotalGain() const {
    float sum = 0;
    for (const auto& [id, steal] : _instanceDict) sum += steal.AtkModifier ? steal.AtkModifier->Value() : 0;
    return sum;
}

const StealthAttributeEffect::StealInstance* StealthAttributeEffect::GetStealInstance(int id) const {
    auto it = _instanceDict.find(id);
    return it == _instanceDict.end() ? nullptr : &it->second;
}

void StealthAttributeEffect::Apply(Actor* attacker, Actor* defender) {
    if (!defender || !RollChance()) return;
    Attributes::AttributeGroup* target = defender->Attribute();
    if (!target) return;
    // The first attacker stays the gainer while it exists, and later hits by others still credit
    // it.
    if (!_attacker) _attacker = attacker;
    const std::string name = _attributeName.Key();
    const int id = defender->gameObject()->GetInstanceID();
    if (auto it = _instanceDict.find(id); it != _instanceDict.end()) {
        StealInstance& steal = it->second;
        if (steal.StackCount >= _maxStack) {
            // At full stacks a hit restarts the timer only for single-stack effects with
            // _refreshDuration set. With _maxStack at 3, the fourth hit changes nothing and the
            // time keeps running.
            if (_maxStack == 1 && _refreshDuration) ApplySteal(steal);
            return;
        }
        ++steal.StackCount;
        ApplySteal(steal);
        return;
    }
    StealInstance steal;
    steal.DefModifier =
        std::make_shared<AttributeModifier>(-_percentageGainPerStack, AttributeModType::PercentAdd);
    target->AddModifier(name, steal.DefModifier, this);
    // The gain per stack is fixed at the first hit from the defender's base value. A base of 100
    // at 0.1 gives 10 per stack.
    steal.GainPerStack = target->GetAttributeBaseValue(name) * _percentageGainPerStack;
    steal.AtkModifier = std::make_shared<AttributeModifier>(steal.GainPerStack, AttributeModType::Flat);
    if (Actor* gainer = _attacker.Get(); gainer && gainer->Attribute())
        gainer->Attribute()->AddModifier(name, steal.AtkModifier, this);
    steal.StackCount = 1;
    steal.Target = target;
    // The local steal has been moved from, so the values are applied through the stored entry.
    ApplySteal(_instanceDict.emplace(id, std::move(steal)).first->second);
}

void StealthAttributeEffect::ApplySteal(StealInstance& steal) {
    // Restarts the time, so each added stack prolongs the whole steal and not just itself.
    steal.Timer = 0;
    steal.DefModifier->SetValue(-_percentageGainPerStack * static_cast<float>(steal.StackCount));
    float gain = steal.GainPerStack * static_cast<float>(steal.StackCount);
    // Caps each defender's steal separately; a cap of 0 or less means no limit. Three stacks of 10
    // give 30, or 25 under a cap of 25, while the defender still loses the full 0.3.
    if (_totalGainCap > 0) gain = std::clamp(gain, 0.0f, _totalGainCap);
    steal.AtkModifier->SetValue(gain);
}

void StealthAttributeEffect::Update() {
    const float dt = engine::Time::deltaTime();
    for (auto& [id, steal] : _instanceDict) {
        steal.Timer += dt;
        if (steal.Timer >= _duration) {
            steal.Timer = 0;
            // Expired ids are only collected here, because erasing an entry inside the loop would
            // invalidate the iterator it runs on.
            _timeOutInstances.push_back(id);
        }
    }
    for (int id : _timeOutInstances) HandBackAndForget(id);
    _timeOutInstances.clear();
}

// Takes off both modifiers but keeps the entry; HandBackAndForget and Reset drop it afterwards.
// Each side is checked separately, so a vanished defender does not stop the gainer from losing its
// bonus.
void StealthAttributeEffect::HandBack(StealInstance& steal) {
    const std::string name = _attributeName.Key();
    if (Attributes::AttributeGroup* target = steal.Target.Get();
        target && target->gameObject()->activeInHierarchy())
        target->RemoveModifier(name, steal.DefModifier);
    if (Actor* gainer = _attacker.Get(); gainer && gainer->Attribute())
        gainer->Attribute()->RemoveModifier(name, steal.AtkModifier);
}

void StealthAttributeEffect::HandBackAndForget(int id) {
    auto it = _instanceDict.find(id);
    // The entry may already be gone: a delayed return from OnHealthZero can arrive after Update or
    // Reset has ended the steal.
    if (it == _instanceDict.end()) return;
    HandBack(it->second);
    _instanceDict.erase(it);
}

void StealthAttributeEffect::OnHealthZero(int id) {
    if (_instanceDict.count(id)) {
        if (_returnStatDelay <= 0) {
            HandBackAndForget(id);
            return;
        }
        engine::Ref<StealthAttributeEffect> self = this;
        // Bound to this effect: a return still waiting when the effect is destroyed never runs.
        engine::Tweens::Current()
            .After(_returnStatDelay,
                   [self, id] {
                       if (StealthAttributeEffect* e = self.Get()) e->HandBackAndForget(id);
                   })
            .Bind(this);
        return;
    }
    // Reached only when the dead unit is not a held defender. If it is the gainer, all defenders
    // get their attribute back at once, without _returnStatDelay.
    if (Actor* gainer = _attacker.Get(); gainer && gainer->gameObject()->GetInstanceID() == id) Reset();
}

void StealthAttributeEffect::Reset() {
    for (auto& [id, steal] : _instanceDict) HandBack(steal);
    _instanceDict.clear();
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::StealthAttributeEffect);
