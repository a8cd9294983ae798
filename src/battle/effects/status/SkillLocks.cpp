/*
 * Stateless helpers that walk the unit's active skills and set one switch on each that qualifies.
 * The lock and ignore switches share one walk, which leaves out the basic attack.
 */
#include "battle/effects/status/SkillLocks.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Silence.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::Status {

namespace {
// Works on its own list, so f may cause changes to the engine's list, and skips refs that no
// longer resolve.
template <class F>
void EachActiveSkillButBasic(Character::Actor& actor, F f) {
    for (const auto& ref : Character::ISkillEngine::SkillList(actor.SkillEngine()->ActiveSkills()))
        if (Skills::BaseSkill* s = ref.Get(); s && s->Id() != Skills::BaseSkill::BASIC_ATTACK) f(*s);
}
}  // namespace

void SkillLocks::SetActiveSkillsLocked(Character::Actor& actor, bool locked) {
    EachActiveSkillButBasic(actor, [locked](Skills::BaseSkill& s) { s.SetIsLocked(locked); });
}

void SkillLocks::SetActiveSkillsIgnored(Character::Actor& actor, bool ignored) {
    EachActiveSkillButBasic(actor, [ignored](Skills::BaseSkill& s) { s.SetIgnore(ignored); });
}

// The basic attack is included here. Skills not cooling down at the time of the call are left as
// they are.
void SkillLocks::SetCooldownTimersRunning(Character::Actor& actor, bool running) {
    for (const auto& ref : Character::ISkillEngine::SkillList(actor.SkillEngine()->ActiveSkills()))
        if (Skills::BaseSkill* s = ref.Get(); s && s->IsCooldowning()) s->SetActiveCooldownTimer(running);
}

bool SkillLocks::IsSilenced(const Character::Actor& actor) {
    return actor.StatusEngine()->HasStatus<Silence>();
}

}  // namespace Framework::Status
