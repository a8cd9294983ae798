#include "battle/actors/bosses/DrTampMechanic.h"

#include "battle/actors/bosses/BossRotationStep.h"
#include "battle/actors/bosses/DrTampActor.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

namespace {

using Step = BossRotationStep;
using Cast = BossRotationStep::Cast;

// A DrTamp skill id is one below the skill number its count is named after; its basic is skill 1 (id 0).

// Three basics, skill 4, two basics, skill 4, one basic, then the hidden-colour lightning (skill 3); it
// rests there until a clear.
constexpr Step kMainRotation[] = {
    {&BossRotationCounts::_skill1Count, DrTampMechanic::SKILL_1_NUMBER, Cast::Force, 0},
    {&BossRotationCounts::_skill4Count, DrTampMechanic::SKILL_4_NUMBER, Cast::Normal, 3},
    {&BossRotationCounts::_skill12Count, DrTampMechanic::SKILL_1_2_NUMBER, Cast::Force, 0},
    {&BossRotationCounts::_skill42Count, DrTampMechanic::SKILL_4_2_NUMBER, Cast::Normal, 3},
    {&BossRotationCounts::_skill13Count, DrTampMechanic::SKILL_1_3_NUMBER, Cast::Force, 0},
    {&BossRotationCounts::_skill3Count, DrTampMechanic::SKILL_3_NUMBER, Cast::Force, 2},
};

// After the lightning: three basics, skills 4 and 2, then the stretch below begins without a clear.
constexpr Step kAfterSkill3Rotation[] = {
    {&BossRotationCounts::_skill1Count, DrTampMechanic::SKILL_1_NUMBER, Cast::Force, 0},
    {&BossRotationCounts::_skill4Count, DrTampMechanic::SKILL_4_NUMBER, Cast::Normal, 3},
    {&BossRotationCounts::_skill2Count, DrTampMechanic::SKILL_2_NUMBER, Cast::Normal, 1},
};

// The stretch after skill 2: two basics, skill 4, two basics; then the stretch ends (see Decide).
constexpr Step kInSkill2Rotation[] = {
    {&BossRotationCounts::_skill12Count, DrTampMechanic::SKILL_1_2_NUMBER, Cast::Force, 0},
    {&BossRotationCounts::_skill4Count, DrTampMechanic::SKILL_4_NUMBER, Cast::Normal, 3},
    {&BossRotationCounts::_skill14Count, DrTampMechanic::SKILL_1_4_NUMBER, Cast::Force, 0},
};

}  // namespace

bool DrTampMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::DrTampActor*>(&machine);
    if (!boss) return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    if (skills.IsBusy() || boss->Vulnerable) return false;
    Counters& c = boss->MechanicCounters();

    if (boss->AfterSkill3) {
        if (!RunNextStep(kAfterSkill3Rotation, c, skills)) {
            boss->AfterSkill3 = false;
            boss->IsInSkill2 = true;
        }
        return false;
    }
    if (boss->IsInSkill2) {
        // Nothing else ends the stretch: the lightning that would start the rotation again is cast only
        // by the main one. So its last step clears the counts and ends it as ResetIsInSkill2 does, with
        // the vulnerable window, after which the main rotation begins anew.
        if (!RunNextStep(kInSkill2Rotation, c, skills)) {
            c = {};
            boss->ResetIsInSkill2();
        }
        return false;
    }
    RunNextStep(kMainRotation, c, skills);
    return false;
}

void DrTampMechanic::ResetSkillCount(Character::DrTampActor& boss) const {
    boss.MechanicCounters() = {};
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::DrTampMechanic);
