/*
 * Polls the owner's health in Update and forces the skill while health is at or below the
 * threshold and the skill is idle. Start can set a minimum of 1 HP, which Update lifts once it has
 * forced the skill.
 */
#include "battle/skills/triggers/CastOnHealthThreshold.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnHealthThreshold::Fields(engine::FieldVisitor& f) {
    f("_percentage", _percentage);
    f("_limitUse", _limitUse);
    f("_stopWhenOverThreshold", _stopWhenOverThreshold);
    f("_resetWhenAboveThreshold", _resetWhenAboveThreshold);
    f("_onCasting", _onCasting);
    f("_onStop", _onStop);
    TriggerBase::Fields(f);
    f("_interruptOther", _interruptOther);
    f("_keepAliveUntilCast", _keepAliveUntilCast);
}

void CastOnHealthThreshold::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) skill->SetAutoCast(true);
}

void CastOnHealthThreshold::OnEnable() {
    // Each enable grants the full number of uses again.
    _useCount = 0;
}

void CastOnHealthThreshold::Start() {
    if (_keepAliveUntilCast)
        if (Character::Actor* actor = Owner(); actor && actor->Health()) actor->Health()->SetMinHP(1);
}

void CastOnHealthThreshold::Update() {
    Character::Actor* actor = Owner();
    BaseSkill* skill = Skill();
    if (!actor || !skill || !actor->Health()) return;
    // With _percentage 0.3, a reading of 0.31 waits while exactly 0.3 goes on.
    if (actor->Health()->CurrentHealthPercentage() > _percentage) return;
    if (skill->IsExecuting() || skill->IsCooldowning() || skill->IsLocked()) return;
    if (_limitUse >= 1) {
        if (_useCount >= _limitUse) return;
        _onCasting.Invoke();
        // The use is spent before the request, whose result is not checked.
        ++_useCount;
    } else {
        _onCasting.Invoke();
    }
    // Must come before the forced cast, or the interruption could hit the skill just started.
    if (_interruptOther) actor->SkillEngine()->InterrupAllSkills();
    actor->SkillEngine()->ForceCastSkillById(skill->Id());
    // Lifted only after the request, so the actor cannot die before the skill has been asked for.
    if (_keepAliveUntilCast) actor->Health()->SetMinHP(0);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnHealthThreshold);
