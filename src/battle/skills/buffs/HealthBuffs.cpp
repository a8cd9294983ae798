/*
 * Recomputes health conditions each frame and turns them into modifiers on the caster's attribute
 * group. One skill keeps its modifier attached for the whole cast and rewrites its value; the
 * other two attach and detach theirs as conditions start and stop holding. Each remembers its last
 * result (a step, a count or a flag), so the group is touched only on a change. OnExit undoes what
 * was attached, which matters because these skills can be cast again.
 */
#include "battle/skills/buffs/HealthBuffs.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

namespace {
Attributes::AttributeGroup* GroupOf(Character::Actor* actor) {
    return actor ? actor->Attribute() : nullptr;
}
// An actor that is null or has no health part counts as being at full health, so it has lost
// nothing.
float HealthFraction(Character::Actor* actor) {
    return actor && actor->Health() ? actor->Health()->CurrentHealthPercentage() : 1.0f;
}
}  // namespace

void BuffByHealthLost::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_mod", _mod);
    f("_percentBuffAdd", _percentBuffAdd);
    f("_healthPercentStep", _healthPercentStep);
}

void BuffByHealthLost::OnCasting() {
    BaseSkill::OnCasting();
    // Minus one means no step measured yet, so the first frame of this cast takes its own starting
    // point instead of comparing with the previous cast.
    _currentStep = _prevStep = -1;
    if (auto* group = GroupOf(Caster())) group->AddModifier(_mod.AttributeName(), _mod.Modifier());
}

void BuffByHealthLost::OnExecuting() {
    BaseSkill::OnExecuting();
    // A step of zero or less would divide by nothing: such a template buffs nothing.
    if (_healthPercentStep <= 0) return;
    // Whole steps of lost health. The small addition catches quotients that rounding leaves just
    // under a whole number: at 0.8 health with a step of 0.1 the float division gives about
    // 1.9999999, which would be cut to 1 and not 2.
    const int step =
        static_cast<int>(std::trunc((1.0f - HealthFraction(Caster())) / _healthPercentStep + 1e-4f));
    // The first measurement is only recorded; the value is written when the step next changes.
    if (_currentStep == -1) {
        _currentStep = _prevStep = step;
        return;
    }
    if (step == _currentStep) return;
    _prevStep = _currentStep;
    _currentStep = step;
    // Taken from the step itself, so healing lowers the buff again: with 0.05 for each step, step
    // 3 gives 0.15 and a return to step 1 gives 0.05.
    _percentBuff = _percentBuffAdd * static_cast<float>(step);
    _mod.SetValue(_percentBuff);
}

void BuffByHealthLost::OnExit() {
    BaseSkill::OnExit();
    if (auto* group = GroupOf(Caster())) group->RemoveModifier(_mod.AttributeName(), _mod.Modifier());
}

void BuffOnAlliesHealthThreshold::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_allyHealthThreshold", _allyHealthThreshold);
    f("_modData", _modData);
}

void BuffOnAlliesHealthThreshold::OnCasting() {
    BaseSkill::OnCasting();
    // Values are noted before scaling starts. OnExecuting multiplies these and OnExit restores
    // them; clearing first keeps entries of an earlier cast out.
    _baseModValues.clear();
    for (const auto& m : _modData) _baseModValues.push_back(m.Value());
}

void BuffOnAlliesHealthThreshold::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    auto* group = GroupOf(caster);
    // A null caster also gives no group, so the caster can be dereferenced below.
    if (!group) return;
    int count = 0;
    for (const auto& ref : caster->TargetFinder()->InSightAllies()) {
        Character::Actor* ally = ref.Get();
        if (ally && ally->Health() && ally->Health()->CurrentHealthPercentage() <= _allyHealthThreshold)
            ++count;
    }
    // Acts only when the number of low allies changes, not on each frame it holds.
    if (count > 0 && count != _currentBuffStack) {
        _currentBuffStack = count;
        for (size_t j = 0; j < _modData.size(); ++j) {
            // Attached once, when the first low ally appears; later changes of the count only
            // rescale the values.
            if (!_active) group->AddModifier(_modData[j].AttributeName(), _modData[j].Modifier(), this);
            const float base = j < _baseModValues.size() ? _baseModValues[j] : _modData[j].Value();
            // Multiplies the noted value, not the current one, so scaling does not build up: a
            // base of 10 gives 30 with three low allies and 20 when one recovers.
            _modData[j].SetValue(base * static_cast<float>(count));
        }
        _active = true;
    } else if (count == 0 && _active) {
        _active = false;
        // Zero differs from the next positive count, so the modifiers are attached and scaled anew
        // when an ally falls low again.
        _currentBuffStack = 0;
        for (const auto& m : _modData) group->RemoveModifier(m.AttributeName(), m.Modifier());
    }
}

void BuffOnAlliesHealthThreshold::OnExit() {
    BaseSkill::OnExit();
    // Skipped when the count had already dropped to zero, since OnExecuting took the modifiers off
    // then.
    if (auto* group = GroupOf(Caster()); group && _active)
        for (const auto& m : _modData) group->RemoveModifier(m.AttributeName(), m.Modifier());
    // Bounded by both lists: without a cast there are no noted values, and nothing is overwritten.
    for (size_t j = 0; j < _modData.size() && j < _baseModValues.size(); ++j)
        _modData[j].SetValue(_baseModValues[j]);
    _active = false;
    _currentBuffStack = 0;
}

void BuffOnHealthThreshold::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_buffThresholds", _buffThresholds);
}

void BuffOnHealthThreshold::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    auto* group = GroupOf(caster);
    if (!group) return;
    // Entries are independent and several can hold at once: with thresholds of 0.5 and 0.3, a
    // health of 0.4 holds the first and 0.25 holds both. The loop needs references because it
    // writes Active.
    for (auto& entry : _buffThresholds) {
        // Active lets the modifier be added once per crossing; without it another would be added
        // each frame. Health exactly at the threshold counts as low.
        if (HealthFraction(caster) <= entry.HealthThreshold() && !entry.Active) {
            entry.Active = true;
            group->AddModifier(entry._modData.AttributeName(), entry._modData.Modifier(), this);
        }
        if (HealthFraction(caster) > entry.HealthThreshold() && entry.Active) {
            entry.Active = false;
            group->RemoveModifier(entry._modData.AttributeName(), entry._modData.Modifier());
        }
    }
}

void BuffOnHealthThreshold::OnExit() {
    BaseSkill::OnExit();
    // Finds the modifiers by their source, so the AddModifier call in OnExecuting has to keep
    // passing this.
    if (auto* group = GroupOf(Caster())) group->RemoveModifiersFromSource(this);
    // The modifiers are gone, so no entry holds any more: a later cast adds them again.
    for (auto& entry : _buffThresholds) entry.Active = false;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BuffByHealthLost);
ENGINE_COMPONENT(Framework::Skills::BuffOnAlliesHealthThreshold);
ENGINE_COMPONENT(Framework::Skills::BuffOnHealthThreshold);
