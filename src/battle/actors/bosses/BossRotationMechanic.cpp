/*
 * Turns a rotation written as text into casts, at most one per decision. The steps' names are
 * looked up in two tables, and RunNextStep then picks the step from the counts kept on the boss. A
 * running summon phase comes first, then its end, then the main rotation.
 */
#include "battle/actors/bosses/BossRotationMechanic.h"

#include <utility>

#include "battle/actors/bosses/RotationBossActor.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/util/TypeName.h"

namespace Framework::AI {

namespace {

using Cast = BossRotationStep::Cast;

// A step can only name a count listed here; a new member of BossRotationCounts needs its own row.
constexpr std::pair<const char*, int32_t BossRotationCounts::*> kCounts[] = {
    {"_skill1Count", &BossRotationCounts::_skill1Count},
    {"_skill12Count", &BossRotationCounts::_skill12Count},
    {"_skill13Count", &BossRotationCounts::_skill13Count},
    {"_skill14Count", &BossRotationCounts::_skill14Count},
    {"_skill2Count", &BossRotationCounts::_skill2Count},
    {"_skill3Count", &BossRotationCounts::_skill3Count},
    {"_skill4Count", &BossRotationCounts::_skill4Count},
    {"_skill42Count", &BossRotationCounts::_skill42Count},
    {"_skill5Count", &BossRotationCounts::_skill5Count},
    {"_skill33Count", &BossRotationCounts::_skill33Count},
};
constexpr std::pair<const char*, Cast> kCasts[] = {
    {"basic", Cast::RandomBasic}, {"force", Cast::Force}, {"cast", Cast::Normal}};

// Keeps the asset's order and leaves out steps that do not convert. Decide builds the list anew on
// each call, so it follows the current data.
std::vector<BossRotationStep> Steps(const std::vector<BossRotationStepData>& data) {
    std::vector<BossRotationStep> steps;
    for (const BossRotationStepData& d : data)
        if (auto step = d.ToStep()) steps.push_back(*step);
    return steps;
}

}  // namespace

std::optional<BossRotationStep> BossRotationStepData::ToStep() const {
    std::optional<BossRotationStep> step;
    // RandomBasic only fills the place until the cast name is looked up below; an unknown cast
    // name discards the step.
    for (const auto& [name, member] : kCounts)
        if (count == name) step = BossRotationStep{member, limit, Cast::RandomBasic, skill};
    if (!step) return std::nullopt;
    for (const auto& [name, kind] : kCasts)
        if (cast == name) {
            step->cast = kind;
            return step;
        }
    return std::nullopt;
}

void BossRotationStepData::Fields(engine::FieldVisitor& f) {
    f("count", count);
    f("limit", limit);
    f("cast", cast);
    f("skill", skill);
}

bool BossRotationMechanic::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    auto* boss = dynamic_cast<Character::RotationBossActor*>(&machine);
    if (!boss) return false;
    // The name is that of the object's actual class, so a class derived from the named one does
    // not match.
    if (!_bossType.empty() && BrackwynGames::Util::TypeName::Short(typeid(machine)) != _bossType)
        return false;
    Character::ISkillEngine& skills = *boss->SkillEngine();
    // This must come before any count or flag changes: a step counted or a summon's end taken
    // while a skill runs would be lost without its cast.
    if (skills.IsBusy() || boss->RotationRests()) return false;
    Counters& counts = boss->MechanicCounters();

    if (boss->InSummonPhase()) {
        // With one step of limit 2, two decisions cast it, the third forces _summonDoneSkill and
        // clears the counts, and the fourth starts over.
        if (!RunNextStep(Steps(_summonRotation), counts, skills)) {
            skills.ForceCastSkillById(_summonDoneSkill);
            counts = {};
        }
        return false;
    }
    if (boss->TakeSummonEnded()) {
        // The main and summon rotations share these counts, so the main one starts from its first
        // step after this cast.
        counts = {};
        skills.ForceCastSkillById(_summonEndedSkill);
        return false;
    }
    // The result is ignored: once every step is used up, the boss requests nothing more until its
    // counts are cleared.
    RunNextStep(Steps(_rotation), counts, skills);
    return false;
}

void BossRotationMechanic::ResetSkillCount(Character::RotationBossActor& boss) const {
    boss.MechanicCounters() = {};
}

void BossRotationMechanic::OnLoaded() {
    // Steps drops bad entries silently, so loading is where a misspelt name gets reported.
    for (const auto* list : {&_rotation, &_summonRotation})
        for (const BossRotationStepData& d : *list)
            if (!d.ToStep())
                engine::Log::Error("boss rotation '{}': the step ({}, {}) cannot run and is skipped", path(),
                                   d.count, d.cast);
}

void BossRotationMechanic::Fields(engine::FieldVisitor& f) {
    f("_bossType", _bossType);
    f("_rotation", _rotation);
    f("_summonRotation", _summonRotation);
    f("_summonDoneSkill", _summonDoneSkill);
    f("_summonEndedSkill", _summonEndedSkill);
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::BossRotationMechanic);
