/*
 * Runs a skill's cast, cooldown and execution state. Cast checks the gates, pays and announces,
 * starts the cooldown and marks the skill as executing; Tick then advances the cooldown and calls
 * OnExecuting until SetIsExecuting, Stop or Reset ends the execution through OnExit. The cooldown
 * timer counts up from zero towards the attribute's current value, so a modifier changes the time
 * left even in the middle of a cooldown.
 */
#include "battle/skills/BaseSkill.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using Character::BattleEvents;

void BaseSkill::Fields(engine::FieldVisitor& f) {
    f("_id", _id);
    f("_isLocked", _isLocked);
    f("_ignore", _ignore);
    f("_isPassive", _isPassive);
    f("_autoCast", _autoCast);
    f("_interruptible", _interruptible);
    f("_priority", _priority);
    f("_favour", _favour);
    f("_cooldown", _cooldown);
    f("_castingAnimation", _castingAnimation);
    f("_lockOtherSkills", _lockOtherSkills);
    f("_invokeCastingSkillManually", _invokeCastingSkillManually);
    f("_startCooldownManually", _startCooldownManually);
    f("_castingRange", _castingRange);
    f("_skillCost", _skillCost);
    f("_tags", _tags);
    f("_favourScorers", _favourScorers);
    f("_onCasting", _onCasting);
    f("_onExit", _onExit);
    f("_onInterrupt", _onInterrupt);
}

// A cooldown of 8 with the timer at 3 leaves 5. The upper bound is held at zero or more because
// clamp needs its bounds in order, even if modifiers push the cooldown below zero.
float BaseSkill::RemainingCooldownTime() const {
    float cd = Cooldown();
    return std::clamp(cd - _cooldownTimer, 0.0f, std::max(0.0f, cd));
}

float BaseSkill::RemainingCooldownPercentage() const {
    float cd = Cooldown();
    return cd > 0 ? RemainingCooldownTime() / cd : 0.0f;
}

bool BaseSkill::CanCast() const {
    if (_isLocked || _isCooldowning || _isExecuting) return false;
    BaseSkillCost* cost = _skillCost.Get();
    return !cost || cost->CanCast();
}

bool BaseSkill::HasTag(SkillTag tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

float BaseSkill::Favour() const {
    float favour = _favour;
    for (const auto& scorer : _favourScorers)
        if (scorer) favour += scorer->GetScore();
    return favour;
}

// With a cooldown of 10, 4 seconds left puts the timer at 6. Asking for 12 gives timer 0, so the
// wait is 10, though _startingCooldown still keeps the 12.
void BaseSkill::SetStartingCooldown(float secondsLeft) {
    _isCooldowning = true;
    _startingCooldown = secondsLeft;
    float cd = Cooldown();
    _cooldownTimer = std::clamp(cd - secondsLeft, 0.0f, std::max(0.0f, cd));
}

// Turning this on ends a running cooldown without calling OnCooldownComplete. The flag then lasts
// until the next StartCooldown uses it up, or Reset clears it.
void BaseSkill::SetCastNoCooldown(bool v) {
    _castNoCooldown = v;
    if (v && _isCooldowning) {
        _isCooldowning = false;
        _cooldownTimer = 0;
    }
}

// OnExit runs while the skill still counts as executing, so an override must not call
// SetIsExecuting(false) itself, or it would enter OnExit again.
void BaseSkill::SetIsExecuting(bool v) {
    if (_isExecuting && !v) OnExit();
    _isExecuting = v;
}

void BaseSkill::ResetCooldown() {
    _cooldownTimer = 0;
    _isCooldowning = false;
}

// Only moves the timer. Even when it reaches the full cooldown, the skill stays on cooldown until
// the next Tick completes it.
void BaseSkill::FasterCooldown(float duration) {
    _cooldownTimer = std::clamp(_cooldownTimer + duration, 0.0f, std::max(0.0f, Cooldown()));
}

void BaseSkill::StartCooldown() {
    if (!_castNoCooldown) {
        _cooldownTimer = 0;
        _isCooldowning = true;
    }
    _castNoCooldown = false;
}

void BaseSkill::Cast() {
    if (!CanCast()) return;
    if (!_invokeCastingSkillManually) InvokeCastingSkill();
    if (!_startCooldownManually) StartCooldown();
    // Set before OnCasting so that a kind with an instant effect can end itself inside the hook;
    // set afterwards, it would leave that skill executing.
    _isExecuting = true;
    OnCasting();
}

void BaseSkill::InvokeCastingSkill() {
    if (BaseSkillCost* cost = _skillCost.Get()) cost->Consume();
    Character::BattleAudio::PlayEvent("CustomSound", transform()->position());
    BattleEvents::CastSkill(_caster.Get(), this);
    _onCasting.Invoke();
}

void BaseSkill::AddCooldownModifier(const ModifierPtr& modifier) {
    _cooldown.AddModifier(modifier);
}

void BaseSkill::RemoveCooldownModifier(const ModifierPtr& modifier) {
    _cooldown.RemoveModifier(modifier);
}

void BaseSkill::RemoveCooldownModifierFromSource(const void* source) {
    _cooldown.RemoveAllModifiersFromSource(source);
}

// Ends an execution through OnExit but sends no interrupt and no cooldown completion. Cooldown
// modifiers stay in place.
void BaseSkill::Reset() {
    if (_isExecuting) OnExit();
    _cooldownTimer = 0;
    _isExecuting = false;
    _isCooldowning = false;
    _castNoCooldown = false;
}

// The interruption is announced even when the skill is not executing, and the cooldown is left as
// it is.
void BaseSkill::Stop() {
    BattleEvents::InterruptSkill(_caster.Get(), this);
    _onInterrupt.Invoke();
    if (_isExecuting) OnExit();
    _isExecuting = false;
}

void BaseSkill::Tick() {
    if (_isCooldowning) {
        if (_isCooldownTimerRunning) _cooldownTimer += engine::Time::deltaTime();
        // Checked even while the timer is paused, so a cooldown filled by FasterCooldown still
        // completes. The state is cleared before the hook, which may therefore cast again at once.
        if (_cooldownTimer >= Cooldown()) {
            _cooldownTimer = 0;
            _isCooldowning = false;
            OnCooldownComplete();
        }
    }
    if (_isExecuting) OnExecuting();
}

void BaseSkill::SetCaster(Character::Actor* caster) {
    _caster = caster;
}

void BaseSkill::EngineAwake() {
    _caster = gameObject()->GetInterfaceInParent<Character::Actor>(true);
    // The stored cooldown is read as written; its value follows its base and modifiers from here on.
    _cooldown.SortModifiers();
    _cooldown.RecalculateValue();
}

void BaseSkill::EngineStart() {
    if (_isPassive && !_isLocked) Cast();
}

void BaseSkill::OnExit() {
    _onExit.Invoke();
}

}  // namespace Framework::Skills
