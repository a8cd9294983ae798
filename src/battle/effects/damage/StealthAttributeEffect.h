#pragma once
// The on-hit effect that steals a share of one attribute: each landed hit takes a stack of the
// defender's attribute (a PercentAdd cut) and gives its worth to the attacker (a Flat gain, capped per
// defender), one steal per defender, handed back a while after its last stack, when the defender or
// the attacker dies, on Reset, or (kept for later) while the effect is disabled.
#include <map>
#include <memory>
#include <vector>

#include "battle/effects/BaseDamageEffect.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/util/Keyword.h"

namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Damage {

class StealthAttributeEffect : public BaseDamageEffect {
public:
    using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;
    struct StealInstance {
        ModifierPtr DefModifier;
        ModifierPtr AtkModifier;
        engine::Ref<Attributes::AttributeGroup> Target;
        float GainPerStack = 0;
        int StackCount = 0;
        float Timer = 0;
    };

    float TotalGainCap() const { return _totalGainCap; }
    void SetTotalGainCap(float v) { _totalGainCap = v; }
    float Duration() const { return _duration; }
    void SetDuration(float v) { _duration = v; }
    float PercentageGainPerStack() const { return _percentageGainPerStack; }
    void SetPercentageGainPerStack(float v) { _percentageGainPerStack = v; }
    float TotalGain() const;
    const StealInstance* GetStealInstance(int id) const;
    std::string AttributeName() const { return _attributeName.Key(); }

    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Reset();
    void OnHealthZero(int id);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplySteal(StealInstance& steal);
    void HandBack(StealInstance& steal);
    void HandBackAndForget(int id);

    BrackwynGames::Inspector::Keyword _attributeName;
    float _totalGainCap = 0;
    int _maxStack = 1;
    bool _refreshDuration = false;
    float _percentageGainPerStack = 0.05f;
    float _duration = 3;
    float _returnStatDelay = 0;
    std::map<int, StealInstance> _instanceDict;
    std::vector<int> _timeOutInstances;
    engine::Ref<Character::Actor> _attacker;
};

}  // namespace Framework::Damage
