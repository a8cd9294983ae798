#include "battle/actors/bosses/BazusMechanic.h"

#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/BossCasts.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool BazusMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::BazusActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    if (skills.IsBusy()) return false;
    Counters& c = boss->MechanicCounters();

    // While the summoned minions live: basic attacks, then skill 3 and a fresh rotation.
    if (boss->IsInSkill4) {
        if (c._skill13Count < SKILL_1_3_NUMBER) {
            ++c._skill13Count;
            BossCasts::RandomBasic(skills);
        } else {
            skills.ForceCastSkillById(3);
            c = {};
        }
        return false;
    }
    // The minions fell: skill 2 next, from a fresh rotation.
    if (boss->WaitForCastingSkill2) {
        boss->WaitForCastingSkill2 = false;
        c = {};
        skills.ForceCastSkillById(2);
        return false;
    }
    if (c._skill1Count < SKILL_1_NUMBER) {
        ++c._skill1Count;
        BossCasts::RandomBasic(skills);
    } else if (c._skill3Count < SKILL_3_NUMBER) {
        ++c._skill3Count;
        skills.ForceCastSkillById(3);
    } else if (c._skill12Count < SKILL_1_2_NUMBER) {
        ++c._skill12Count;
        BossCasts::RandomBasic(skills);
    } else if (c._skill5Count < SKILL_5_NUMBER) {
        ++c._skill5Count;
        skills.CastSkillById(5);
    } else if (c._skill4Count < SKILL_4_NUMBER) {
        ++c._skill4Count;
        skills.CastSkillById(4);
    } else if (c._skill2Count < SKILL_2_NUMBER) {
        ++c._skill2Count;
        skills.CastSkillById(2);
    }
    // Otherwise the rotation rests until something clears the counts.
    return false;
}

void BazusMechanic::ResetSkillCount(Character::BazusActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::BazusMechanic);
