/*
 * Feeds a fixed table of casts to RunNextStep, at most one call per decision. Progress is kept in
 * the boss's counts, not here, so bosses sharing this object don't disturb each other. The limits
 * in the table add up to 3 + 1 + 3 + 1 + 1 + 3 + 1 = 13 casts for one pass.
 */
#include "battle/actors/bosses/ShivaMechanic.h"

#include "battle/actors/bosses/BossRotationStep.h"
#include "battle/actors/bosses/ShivaActor.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

namespace {

using Step = BossRotationStep;
using Cast = BossRotationStep::Cast;

// Three basics, skill 5, three basics, skills 2 and 3, three basics, skill 4; it rests there until a
// clear (the vulnerable window's end).
constexpr Step kRotation[] = {
    {&BossRotationCounts::_skill1Count, ShivaMechanic::SKILL_1_NUMBER, Cast::RandomBasic},
    {&BossRotationCounts::_skill5Count, ShivaMechanic::SKILL_5_NUMBER, Cast::Force, 5},
    {&BossRotationCounts::_skill12Count, ShivaMechanic::SKILL_1_2_NUMBER, Cast::RandomBasic},
    {&BossRotationCounts::_skill2Count, ShivaMechanic::SKILL_2_NUMBER, Cast::Normal, 2},
    {&BossRotationCounts::_skill3Count, ShivaMechanic::SKILL_3_NUMBER, Cast::Normal, 3},
    {&BossRotationCounts::_skill13Count, ShivaMechanic::SKILL_1_3_NUMBER, Cast::RandomBasic},
    {&BossRotationCounts::_skill4Count, ShivaMechanic::SKILL_4_NUMBER, Cast::Normal, 4},
};

}  // namespace

bool ShivaMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::ShivaActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    // Leaving before the table is touched keeps the counts as they are while a skill runs or the
    // window is open.
    if (skills.IsBusy() || boss->Vulnerable) return false;
    RunNextStep(kRotation, boss->MechanicCounters(), skills);
    return false;
}

void ShivaMechanic::ResetSkillCount(Character::ShivaActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::ShivaMechanic);
