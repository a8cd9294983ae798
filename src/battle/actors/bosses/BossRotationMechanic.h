#pragma once
// A boss's skill rotation as data, asked from its brain like any decision: it always answers false and its
// work is the cast it requests. The asset names the boss class it drives, the rotation's steps (which count
// each one keeps, how often it runs, what it casts) and, for a boss that summons, the steps while its
// minions live and the casts that end that phase. The counts live on each boss (RotationBossActor), so two
// bosses naming one asset keep their own rotations. Bazus and Shiva are two assets of this type.
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/bosses/BossRotationStep.h"
#include "framework/ai/BrainDecision.h"

namespace Framework::Character {
class RotationBossActor;
}

namespace Framework::AI {

// One step as written in the asset: {"count": "_skill1Count", "limit": 3, "cast": "basic", "skill": 0};
// cast is "basic" (skill 0 or 1 forced at random), "force" (skill forced) or "cast" (skill asked for).
struct BossRotationStepData {
    std::string count;
    int limit = 1;
    std::string cast = "basic";
    int skill = 0;

    // The step it stands for; none for an unknown count or cast.
    std::optional<BossRotationStep> ToStep() const;
    void Fields(engine::FieldVisitor& f);
};

class BossRotationMechanic : public BrackwynGames::AI::BrainDecision {
public:
    using Counters = BossRotationCounts;

    std::string _bossType;                              // registered class of the boss; empty: any
    std::vector<BossRotationStepData> _rotation;        // the main rotation, top to bottom
    std::vector<BossRotationStepData> _summonRotation;  // while the boss's minions live
    int _summonDoneSkill = 3;   // forced once the summon rotation is used up, from fresh counts
    int _summonEndedSkill = 2;  // forced once the minions fell, from fresh counts

    // False on every unit; on the boss it drives it requests the rotation's next cast.
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
    // Sets every rotation count of that boss to 0.
    void ResetSkillCount(Character::RotationBossActor& boss) const;

    // Logs every step the rotation cannot run (it skips them).
    void OnLoaded() override;
    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace Framework::AI
