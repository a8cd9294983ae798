/*
 * Moves between inactive and active on status events from the caster. Becoming active swaps the
 * skill into the original's slot, and Update then keeps trying to cast it. Reset leads back,
 * called either by OnRemoveStatus or by the skill's exit event, and _active makes sure each swap
 * is undone once.
 */
#include "battle/skills/triggers/CastOnStatus.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnStatus::Fields(engine::FieldVisitor& f) {
    f("_statusType", _statusType);
    f("_originalSkill", _originalSkill);
    f("_useOriginalCooldown", _useOriginalCooldown);
    f("_limitUse", _limitUse);
    f("_numberOfUse", _numberOfUse);
    f("_onEndStatus", _onEndStatus);
}

void CastOnStatus::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) {
        skill->SetAutoCast(true);
        skill->OnExitEvent().AddListener(this, &CastOnStatus::Reset);
        // Kept so that OnDestroy unregisters from the skill that was actually listened to.
        _listenedSkill = skill;
    }
}

void CastOnStatus::OnDestroy() {
    if (BaseSkill* skill = _listenedSkill.Get())
        skill->OnExitEvent().RemoveListener(this, &CastOnStatus::Reset);
}

void CastOnStatus::OnEnable() {
    _count = 0;
    _active = false;
    BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                         BattleEvents::StatusHandler(this, &CastOnStatus::OnAddStatus));
    BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                         BattleEvents::StatusHandler(this, &CastOnStatus::OnRemoveStatus));
}

void CastOnStatus::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &CastOnStatus::OnAddStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &CastOnStatus::OnRemoveStatus));
}

void CastOnStatus::Start() {
    _count = 0;
    BaseSkill* skill = Skill();
    // Copies the cooldown once; later changes to the original's are not followed.
    if (_useOriginalCooldown && skill && _originalSkill) skill->SetCooldown(_originalSkill->Cooldown());
}

bool CastOnStatus::Matches(engine::GameObject* owner, Status::BaseStatus* status) const {
    Character::Actor* caster = Caster();
    return caster && status && owner == caster->gameObject() && status->TypeName() == _statusType;
}

void CastOnStatus::OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    // A second matching status while active is ignored, as swapping again would disturb the slots.
    if (_active || !Matches(owner, status)) return;
    BaseSkill* skill = Skill();
    if (skill && _originalSkill && Scheduler())
        Scheduler()->SwapActiveSkillById(_originalSkill->Id(), skill->Id());
    // Set even when no swap was possible, so without an original skill the forced casts still
    // happen.
    _active = true;
}

void CastOnStatus::OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    // If the skill's exit has already reset the state, the removal does nothing and _onEndStatus
    // is not invoked.
    if (!_active || !Matches(owner, status)) return;
    Reset();
    _onEndStatus.Invoke();
}

void CastOnStatus::Update() {
    BaseSkill* skill = Skill();
    if (_active && skill && !skill->IsExecuting()) Cast();
}

void CastOnStatus::Cast() {
    BaseSkill* skill = Skill();
    if (!skill) return;
    if (_limitUse) {
        if (_count >= _numberOfUse) return;
        // Counts attempts, not casts: with _numberOfUse 3, three calls during the cooldown use up
        // the limit.
        ++_count;
    }
    if (!skill->IsExecuting() && !skill->IsCooldowning() && Scheduler())
        Scheduler()->ForceCastSkillById(skill->Id());
}

void CastOnStatus::Reset() {
    // Saved before the flag is cleared, because an exit while inactive must not swap anything.
    // After an exit while the status is still there, casting resumes only when a matching status
    // is added again.
    bool wasActive = _active;
    _count = 0;
    _active = false;
    BaseSkill* skill = Skill();
    if (wasActive && skill && _originalSkill && Scheduler())
        Scheduler()->SwapActiveSkillById(skill->Id(), _originalSkill->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnStatus);
