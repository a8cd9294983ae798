/*
 * Alternates two skills in one slot on a timer. Update swaps the component's skill in and sets
 * _casted, which stops the timer; the skill's exit event then calls OnExit, which swaps the target
 * back and lets the timer run again.
 */
#include "battle/skills/triggers/AutoSwap.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Skills {

using Character::BattleEvents;

void AutoSwap::Fields(engine::FieldVisitor& f) {
    f("_targetSkill", _targetSkill);
    f("_period", _period);
}

void AutoSwap::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) {
        skill->SetAutoCast(true);
        skill->OnExitEvent().AddListener(this, &AutoSwap::OnExit);
        // Remembered so that OnDestroy removes the listener from this same skill, whatever Skill()
        // returns by then.
        _listenedSkill = skill;
    }
}

void AutoSwap::OnDestroy() {
    if (BaseSkill* skill = _listenedSkill.Get()) skill->OnExitEvent().RemoveListener(this, &AutoSwap::OnExit);
}

void AutoSwap::OnEnable() {
    _timer = 0;
    _casted = false;
}

void AutoSwap::Update() {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    if (_casted || !skill || !_targetSkill || !scheduler || scheduler->IsLocked() || skill->IsLocked())
        return;
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    // Restarts from zero, so time beyond the period is not carried into the next one.
    _timer = 0;
    scheduler->SwapActiveSkillById(_targetSkill->Id(), skill->Id());
    _casted = true;
}

void AutoSwap::OnExit() {
    // Exits outside a swap are ignored; otherwise they would swap slots that were never exchanged.
    if (!_casted) return;
    _casted = false;
    if (BaseSkill* skill = Skill(); skill && _targetSkill && Scheduler())
        Scheduler()->SwapActiveSkillById(skill->Id(), _targetSkill->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::AutoSwap);
