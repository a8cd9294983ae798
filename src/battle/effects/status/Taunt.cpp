/*
 * OnBegin clears the way for the forced attack, OnTick renews the control over target, input and
 * skill, and OnFinish hands all of it back. The taunter is found once at the start and kept as a
 * ref, so it can vanish during the status.
 */
#include "battle/effects/status/Taunt.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/states/ActorDodgeState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Panic.h"
#include "battle/effects/status/SkillLocks.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Status {

using Character::Actor;
using Skills::BaseSkill;

void Taunt::OnBegin(Actor& actor) {
    // Immunity only concerns what comes later, so a Panic already running is cleared as well.
    actor.StatusEngine()->ClearStatuses<Panic>(false);
    actor.StatusEngine()->SetImmune<Panic>(true);
    if (actor.HasState<Character::ActorDodgeState>())
        actor.GetState<Character::ActorDodgeState>()->SetLock(true);
    Character::ISkillEngine* skills = actor.SkillEngine();
    skills->InterrupAllSkills();
    if (BaseSkill* basic = skills->GetSkillById(BaseSkill::BASIC_ATTACK)) basic->SetCooldown(0);
    SkillLocks::SetActiveSkillsLocked(actor, true);
    engine::GameObject* source = SourceObject();
    // Without a source the target stays null, and OnTick still forces the attack but leaves the
    // current target alone.
    _target = source ? source->GetInterfaceInParent<Actor>() : nullptr;
}

void Taunt::OnTick(Actor& actor) {
    if (actor.Die()) return;
    // Set again on each tick, so a change made elsewhere during the taunt does not last.
    actor.TargetFinder()->SetIsUpdatingTargetEnemy(false);
    actor.PlayerInput()->SetLock(true);
    actor.SkillEngine()->ForceCastSkillById(BaseSkill::BASIC_ATTACK);
    if (Actor* taunter = _target.Get()) {
        actor.TargetFinder()->SetCurrentTargetEnemy(taunter);
        actor.TargetFinder()->ForceUpdateTarget();
    }
}

void Taunt::OnFinish(Actor& actor) {
    Character::ISkillEngine* skills = actor.SkillEngine();
    if (BaseSkill* basic = skills->GetSkillById(BaseSkill::BASIC_ATTACK))
        basic->SetCooldown(skills->GetDefaultCooldown(BaseSkill::BASIC_ATTACK));
    // While a Silence is live the skills stay locked, so the end of the taunt does not cut it
    // short.
    if (!SkillLocks::IsSilenced(actor)) SkillLocks::SetActiveSkillsLocked(actor, false);
    actor.PlayerInput()->SetLock(false);
    actor.TargetFinder()->SetIsUpdatingTargetEnemy(true);
    if (actor.HasState<Character::ActorDodgeState>())
        actor.GetState<Character::ActorDodgeState>()->SetLock(false);
    actor.StatusEngine()->SetImmune<Panic>(false);
    actor.BackToDefaultState();
    _target = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Taunt);
