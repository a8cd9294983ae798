#include "battle/actors/bosses/ShivaMechanic.h"

#include "battle/actors/bosses/BossCasts.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool ShivaMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::ShivaActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    if (skills.IsBusy() || boss->Vulnerable) return false;
    Counters& c = boss->MechanicCounters();

    if (c._skill1Count < SKILL_1_NUMBER) {
        ++c._skill1Count;
        BossCasts::RandomBasic(skills);
    } else if (c._skill5Count < SKILL_5_NUMBER) {
        ++c._skill5Count;
        skills.ForceCastSkillById(5);
    } else if (c._skill12Count < SKILL_1_2_NUMBER) {
        ++c._skill12Count;
        BossCasts::RandomBasic(skills);
    } else if (c._skill2Count < SKILL_2_NUMBER) {
        ++c._skill2Count;
        skills.CastSkillById(2);
    } else if (c._skill3Count < SKILL_3_NUMBER) {
        ++c._skill3Count;
        skills.CastSkillById(3);
    } else if (c._skill13Count < SKILL_1_3_NUMBER) {
        ++c._skill13Count;
        BossCasts::RandomBasic(skills);
    } else if (c._skill4Count < SKILL_4_NUMBER) {
        ++c._skill4Count;
        skills.CastSkillById(4);
    }
    return false;
}

void ShivaMechanic::ResetSkillCount(Character::ShivaActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::ShivaMechanic);
