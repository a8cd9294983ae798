#include "battle/actors/bosses/BazusMechanic.h"

#include "battle/actors/bosses/BazusActor.h"
#include "battle/actors/bosses/BossRotationStep.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

namespace {

using Step = BossRotationStep;
using Cast = BossRotationStep::Cast;

// Three basics, skill 3, two basics, then skills 5, 4 and 2; it rests there until a clear.
constexpr Step kMainRotation[] = {
    {&BossRotationCounts::_skill1Count, BazusMechanic::SKILL_1_NUMBER, Cast::RandomBasic},
    {&BossRotationCounts::_skill3Count, BazusMechanic::SKILL_3_NUMBER, Cast::Force, 3},
    {&BossRotationCounts::_skill12Count, BazusMechanic::SKILL_1_2_NUMBER, Cast::RandomBasic},
    {&BossRotationCounts::_skill5Count, BazusMechanic::SKILL_5_NUMBER, Cast::Normal, 5},
    {&BossRotationCounts::_skill4Count, BazusMechanic::SKILL_4_NUMBER, Cast::Normal, 4},
    {&BossRotationCounts::_skill2Count, BazusMechanic::SKILL_2_NUMBER, Cast::Normal, 2},
};

// While the summoned minions live: basic attacks, after which skill 3 and a fresh rotation follow.
constexpr Step kSummonedRotation[] = {
    {&BossRotationCounts::_skill13Count, BazusMechanic::SKILL_1_3_NUMBER, Cast::RandomBasic},
};

}  // namespace

bool BazusMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::BazusActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    if (skills.IsBusy()) return false;
    Counters& c = boss->MechanicCounters();

    if (boss->IsInSkill4) {
        if (!RunNextStep(kSummonedRotation, c, skills)) {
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
    RunNextStep(kMainRotation, c, skills);
    return false;
}

void BazusMechanic::ResetSkillCount(Character::BazusActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::BazusMechanic);
