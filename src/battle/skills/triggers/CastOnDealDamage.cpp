/*
 * Listens for damage results while enabled and answers those dealt by the skill's caster with a
 * cast request. It keeps no count, timer or queue, so a request that is refused is dropped until
 * the next damage result.
 */
#include "battle/skills/triggers/CastOnDealDamage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnDealDamage::Fields(engine::FieldVisitor& f) {
    TriggerBase::Fields(f);
}

void CastOnDealDamage::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &CastOnDealDamage::OnDamageResult));
}

void CastOnDealDamage::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &CastOnDealDamage::OnDamageResult));
}

// The defender, the amount and the skill id are ignored, so a result of zero damage or one from
// this very skill also qualifies.
void CastOnDealDamage::OnDamageResult(Character::Actor* attacker, Character::Actor*, float, int) {
    BaseSkill* skill = Skill();
    Character::ISkillEngine* scheduler = Scheduler();
    if (!skill || !attacker || attacker != skill->Caster() || !scheduler) return;
    if (scheduler->IsLocked() || skill->IsLocked()) return;
    scheduler->CastSkillById(skill->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnDealDamage);
