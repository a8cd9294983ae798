#include "battle/actors/bosses/DrTampMechanic.h"

#include "battle/actors/bosses/DrTampActor.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool DrTampMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::DrTampActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    if (skills.IsBusy() || boss->Vulnerable) return false;
    Counters& c = boss->MechanicCounters();

    if (boss->AfterSkill3) {
        if (c._skill1Count < SKILL_1_NUMBER) {
            ++c._skill1Count;
            skills.ForceCastSkillById(0);
        } else if (c._skill4Count < SKILL_4_NUMBER) {
            ++c._skill4Count;
            skills.CastSkillById(3);
        } else if (c._skill2Count < SKILL_2_NUMBER) {
            ++c._skill2Count;
            skills.CastSkillById(1);
        } else {
            boss->AfterSkill3 = false;
            boss->IsInSkill2 = true;
        }
        return false;
    }
    if (boss->IsInSkill2) {
        if (c._skill12Count < SKILL_1_2_NUMBER) {
            ++c._skill12Count;
            skills.ForceCastSkillById(0);
        } else if (c._skill4Count < SKILL_4_NUMBER) {
            ++c._skill4Count;
            skills.CastSkillById(3);
        } else if (c._skill14Count < SKILL_1_4_NUMBER) {
            ++c._skill14Count;
            skills.ForceCastSkillById(0);
        } else {
            c = {};
        }
        return false;
    }
    if (c._skill1Count < SKILL_1_NUMBER) {
        ++c._skill1Count;
        skills.ForceCastSkillById(0);
    } else if (c._skill4Count < SKILL_4_NUMBER) {
        ++c._skill4Count;
        skills.CastSkillById(3);
    } else if (c._skill12Count < SKILL_1_2_NUMBER) {
        ++c._skill12Count;
        skills.ForceCastSkillById(0);
    } else if (c._skill42Count < SKILL_4_2_NUMBER) {
        ++c._skill42Count;
        skills.CastSkillById(3);
    } else if (c._skill13Count < SKILL_1_3_NUMBER) {
        ++c._skill13Count;
        skills.ForceCastSkillById(0);
    } else if (c._skill3Count < SKILL_3_NUMBER) {
        ++c._skill3Count;
        skills.ForceCastSkillById(2);
    }
    return false;
}

void DrTampMechanic::ResetSkillCount(Character::DrTampActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::DrTampMechanic);
