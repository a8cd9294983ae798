/*
 * Awake subscribes to the casting events of the listed skills, and from then until OnDestroy a
 * watched cast leads straight to OnWatchedCast. That method calls Cast on its own skill directly
 * and asks the scheduler only whether it is locked.
 */
#include "battle/skills/triggers/CastOnUsingSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnUsingSkill::Fields(engine::FieldVisitor& f) {
    f("_skills", _skills);
}

void CastOnUsingSkill::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* skill = Skill()) {
        skill->SetAutoCast(true);
        skill->SetLockOtherSkill(false);
    }
    for (const auto& ref : _skills)
        if (BaseSkill* watched = ref.Get()) {
            watched->OnCastingEvent().AddListener(this, &CastOnUsingSkill::OnWatchedCast);
            // Kept apart from _skills so that OnDestroy unsubscribes from the skills found here,
            // whatever the configured list holds by then.
            _watched.push_back(watched);
        }
}

void CastOnUsingSkill::OnDestroy() {
    for (const auto& ref : _watched)
        if (BaseSkill* watched = ref.Get())
            watched->OnCastingEvent().RemoveListener(this, &CastOnUsingSkill::OnWatchedCast);
    _watched.clear();
}

void CastOnUsingSkill::OnWatchedCast() {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    // A watched cast that arrives while this skill is running is dropped, not queued. Having no
    // scheduler does not block the cast.
    if (!skill || skill->IsLocked() || skill->IsExecuting() || (scheduler && scheduler->IsLocked())) return;
    skill->Cast();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnUsingSkill);
