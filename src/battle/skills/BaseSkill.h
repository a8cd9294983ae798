#pragma once
// One skill of a battle unit: a component on a child object of the unit. The base owns what every skill
// shares: the id, the gating flags, priority and favour, a cooldown held in a modifiable attribute, the
// three event lists and the fixed cast sequence with its hooks. A skill has no frame hook of its own:
// the unit's skill scheduler runs its life-cycle hooks and calls Tick every frame. Kinds override the
// protected hooks (calling the base first) and end their effect with SetIsExecuting(false).
#include <memory>
#include <string>
#include <vector>

#include "battle/skills/BaseSkillCost.h"
#include "battle/skills/BaseSkillScore.h"
#include "battle/skills/SkillTag.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

class BaseSkill : public engine::Behaviour {
public:
    using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;
    static constexpr int BASIC_ATTACK = -1;
    static constexpr int DASH = 6;

    int Id() const { return _id; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool v) { _isLocked = v; }
    bool Ignore() const { return _ignore; }
    void SetIgnore(bool v) { _ignore = v; }
    bool IsPassive() const { return _isPassive; }
    void SetIsPassive(bool v) { _isPassive = v; }
    bool AutoCast() const { return _autoCast; }
    void SetAutoCast(bool v) { _autoCast = v; }
    bool Interruptible() const { return _interruptible; }
    void SetInterruptible(bool v) { _interruptible = v; }
    int Priority() const { return _priority; }
    // The cooldown attribute's final value; writing sets its base value.
    float Cooldown() const { return _cooldown.Value(); }
    void SetCooldown(float seconds) { _cooldown.SetBaseValue(seconds); }
    BrackwynGames::Attributes::Attribute& CooldownAttribute() { return _cooldown; }
    const std::string& CastingAnimation() const { return _castingAnimation; }
    float CastingRange() const { return _castingRange; }
    // The cost component, or none when the skill is free (a destroyed component counts as none).
    BaseSkillCost* SkillCost() const { return _skillCost.Get(); }
    void SetSkillCost(BaseSkillCost* cost) { _skillCost = cost; }
    std::vector<SkillTag>& Tags() { return _tags; }
    std::vector<engine::Ref<BaseSkillScore>>& FavourScorers() { return _favourScorers; }
    bool HasTag(SkillTag tag) const;
    bool InvokeCastingSkillManually() const { return _invokeCastingSkillManually; }
    void SetInvokeCastingSkillManually(bool v) { _invokeCastingSkillManually = v; }
    bool StartCooldownManually() const { return _startCooldownManually; }
    void SetStartCooldownManually(bool v) { _startCooldownManually = v; }
    bool LockOtherSkill() const { return _lockOtherSkills; }
    void SetLockOtherSkill(bool v) { _lockOtherSkills = v; }
    bool IsCooldowning() const { return _isCooldowning; }
    bool IsCooldownTimerRunning() const { return _isCooldownTimerRunning; }
    engine::UiEvent<>& OnCastingEvent() { return _onCasting; }
    // Invoked whenever the execution ends, also when the skill is stopped; code may add listeners.
    engine::UiEvent<>& OnExitEvent() { return _onExit; }
    engine::UiEvent<>& OnInterruptEvent() { return _onInterrupt; }
    Character::Actor* Caster() const { return _caster.Get(); }
    void SetCaster(Character::Actor* caster);
    float RemainingCooldownTime() const;
    float RemainingCooldownPercentage() const;
    // False while locked, cooling down or executing; otherwise whether the cost (if any) can be paid.
    bool CanCast() const;
    float StartingCooldown() const { return _startingCooldown; }
    void SetStartingCooldown(float secondsLeft);
    // The base favour plus the current score of every favour scorer.
    float Favour() const;
    bool CastNoCooldown() const { return _castNoCooldown; }
    void SetCastNoCooldown(bool v);
    bool IsExecuting() const { return _isExecuting; }
    // Ending an execution runs OnExit first.
    void SetIsExecuting(bool v);

    void ResetCooldown();
    virtual void FasterCooldown(float duration);
    virtual void StartCooldown();
    // The cast sequence: the casting step, the cooldown, executing, OnCasting.
    void Cast();
    // The casting step: the cost, the "CustomSound" audio event, "cast" on the battle bus, then the
    // casting event list.
    void InvokeCastingSkill();
    void AddCooldownModifier(const ModifierPtr& modifier);
    void RemoveCooldownModifier(const ModifierPtr& modifier);
    void RemoveCooldownModifierFromSource(const void* source);
    virtual void Reset();
    // The interruption: "intrr", the interrupt event, OnExit when executing.
    virtual void Stop();
    // The per-frame step, run by the scheduler whether or not the skill is locked.
    void Tick();
    virtual void SetActiveCooldownTimer(bool active) { _isCooldownTimerRunning = active; }

    // Life-cycle hooks forwarded by the scheduler.
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineAwake();
    virtual void EngineStart();
    virtual void EngineDestroy() {}

    void Fields(engine::FieldVisitor& f) override;

protected:
    virtual void OnCooldownComplete() {}
    virtual void OnCasting() {}
    virtual void OnExecuting() {}
    virtual void OnExit();

private:
    // What the skill engine reads of every skill every frame (its tick, the available list), together
    // at the front.
    int _id = 0;
    bool _isLocked = false;
    bool _ignore = false;
    bool _isPassive = false;
    bool _autoCast = false;
    bool _interruptible = true;
    bool _isExecuting = false;
    bool _isCooldowning = false;
    bool _isCooldownTimerRunning = true;
    float _cooldownTimer = 0;
    engine::Ref<BaseSkillCost> _skillCost;
    int _priority = 0;
    float _favour = 0;
    BrackwynGames::Attributes::Attribute _cooldown;
    std::string _castingAnimation;
    bool _lockOtherSkills = true;
    bool _invokeCastingSkillManually = false;
    bool _startCooldownManually = false;
    float _castingRange = 0;
    std::vector<SkillTag> _tags;
    std::vector<engine::Ref<BaseSkillScore>> _favourScorers;
    engine::UiEvent<> _onCasting;
    engine::UiEvent<> _onExit;
    engine::UiEvent<> _onInterrupt;
    engine::Ref<Character::Actor> _caster;
    bool _castNoCooldown = false;
    float _startingCooldown = 0;
};

}  // namespace Framework::Skills
