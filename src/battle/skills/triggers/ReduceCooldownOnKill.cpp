/*
 * Listens to the KILLED_BY battle event between EngineEnable and EngineDisable. OnKill filters by
 * lock, killer and the victim's statuses, then speeds up the listed skills that are cooling down
 * at that moment.
 */
#include "battle/skills/triggers/ReduceCooldownOnKill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void ReduceCooldownOnKill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_requiredStatus", _requiredStatus);
    f("_reduction", _reduction);
    f("_skills", _skills);
}

void ReduceCooldownOnKill::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &ReduceCooldownOnKill::OnKill));
}

void ReduceCooldownOnKill::EngineDisable() {
    // The handler is built anew from the same object and method as in EngineEnable, since no
    // handle is stored. Both must name the same pair for the listener to be taken off.
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &ReduceCooldownOnKill::OnKill));
    BaseSkill::EngineDisable();
}

void ReduceCooldownOnKill::OnKill(Character::Actor* victim, Character::Actor* killer, int) {
    // A kill without a victim is ignored even when no status is required. The skill id goes
    // unused, so it does not matter which skill made the kill.
    if (IsLocked() || !killer || killer != Caster() || !victim) return;
    if (!_requiredStatus.empty()) {
        bool carries = false;
        // A status counts only while it is running, and its type name must match _requiredStatus
        // exactly; one match is enough.
        for (const auto& s : victim->StatusEngine()->Statuses())
            if (s && s->IsRunning() && s->TypeName() == _requiredStatus) carries = true;
        if (!carries) return;
    }
    for (const auto& ref : _skills)
        if (BaseSkill* s = ref.Get(); s && s->IsCooldowning()) s->FasterCooldown(_reduction);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ReduceCooldownOnKill);
