/*
 * The lookups end in one search: a skill id goes through the actor's skill engine to a skill,
 * whose object and children are then searched for a dealer.
 */
#include "battle/skills/SkillDealers.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"

namespace Framework::Skills {

Damage::DamageDealer* SkillDealers::FirstDealer(BaseSkill* skill, bool includeInactive) {
    // An id that finds no skill arrives here as null, so callers need only test the final result.
    if (!skill) return nullptr;
    return skill->gameObject()->GetComponentInChildren<Damage::DamageDealer>(includeInactive);
}

Damage::DamageDealer* SkillDealers::BasicAttackDealer(Character::Actor* actor) {
    return DealerOfSkill(actor, BaseSkill::BASIC_ATTACK);
}

Damage::DamageDealer* SkillDealers::DealerOfSkill(Character::Actor* actor, int skillId) {
    if (!actor) return nullptr;
    return FirstDealer(actor->SkillEngine()->GetSkillById(skillId), false);
}

}  // namespace Framework::Skills
