/*
 * Listens for cast requests while enabled and counts those made by its caster for the counted
 * skill. Reaching countAttack swaps the component's skill into the slot and restarts the count;
 * ReswapSkill is the way back. The count survives a disable and enable.
 */
#include "battle/skills/triggers/CastOnCountingAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void CastOnCountingAttack::Fields(engine::FieldVisitor& f) {
    f("_countedSkill", _countedSkill);
    f("countAttack", countAttack);
}

void CastOnCountingAttack::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::REQUEST_CAST_SKILL,
                         BattleEvents::RequestCastHandler(this, &CastOnCountingAttack::OnRequestCast));
}

void CastOnCountingAttack::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::REQUEST_CAST_SKILL,
                           BattleEvents::RequestCastHandler(this, &CastOnCountingAttack::OnRequestCast));
}

void CastOnCountingAttack::OnRequestCast(int objectId, BaseSkill* requested) {
    BaseSkill* skill = Skill();
    // Requests made while this component's skill is locked are not counted.
    if (!skill || skill->IsLocked() || objectId != CasterObjectId()) return;
    if (!requested || requested != _countedSkill.Get()) return;
    // With countAttack 3, the first two requests only count and the third swaps and resets to 0.
    if (++count != countAttack) return;
    if (Scheduler()) Scheduler()->SwapActiveSkillById(requested->Id(), skill->Id());
    count = 0;
}

// Passes the ids in the opposite order to undo the swap; OnRequestCast does not do this itself.
void CastOnCountingAttack::ReswapSkill() {
    BaseSkill* skill = Skill();
    if (skill && _countedSkill && Scheduler())
        Scheduler()->SwapActiveSkillById(skill->Id(), _countedSkill->Id());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::CastOnCountingAttack);
