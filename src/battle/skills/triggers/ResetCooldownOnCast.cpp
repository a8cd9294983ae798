/*
 * Awake subscribes to _castSkill, and each of its casting events makes OnCast roll _chance and, on
 * success, reset _resetSkill. The two references are independent of the skill held by the base
 * class.
 */
#include "battle/skills/triggers/ResetCooldownOnCast.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void ResetCooldownOnCast::Fields(engine::FieldVisitor& f) {
    f("_castSkill", _castSkill);
    f("_resetSkill", _resetSkill);
    f("_chance", _chance);
}

void ResetCooldownOnCast::Awake() {
    TriggerBase::Awake();
    if (BaseSkill* watched = _castSkill.Get()) {
        watched->OnCastingEvent().AddListener(this, &ResetCooldownOnCast::OnCast);
        // OnDestroy unsubscribes through this reference, so a later change of _castSkill cannot
        // leave the listener behind on the old skill.
        _listenedSkill = watched;
    }
}

void ResetCooldownOnCast::OnDestroy() {
    if (BaseSkill* watched = _listenedSkill.Get())
        watched->OnCastingEvent().RemoveListener(this, &ResetCooldownOnCast::OnCast);
}

void ResetCooldownOnCast::OnCast() {
    // One roll is made per casting event, with no memory of earlier rolls; an unset _resetSkill
    // makes a successful roll do nothing.
    if (BrackwynGames::Util::MathUtils::RandomBoolean(_chance))
        if (BaseSkill* reset = _resetSkill.Get()) reset->ResetCooldown();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ResetCooldownOnCast);
