/*
 * Decides in two stages whether a guard should turn back to its home unit. First come the tests
 * that rule out going home at all, then the two signs of danger, with the health test before the
 * walk over the enemies in sight. It reads the guard's and the home's state and changes neither.
 */
#include "battle/actors/decisions/IsHomeInDanger.h"

#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorComeHomeState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Transform.h"

namespace Framework::AI {

void IsHomeInDanger::Fields(engine::FieldVisitor& f) {
    f("_dangerousHealthThreshold", _dangerousHealthThreshold);
    f("_dangerousRange", _dangerousRange);
}

bool IsHomeInDanger::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    using Character::ActorComeHomeState;
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    const Character::ITargetFinder* finder = actor->TargetFinder();
    if (!finder->HasEnemyInSight()) return false;
    if (!actor->HasState<ActorComeHomeState>()) return false;
    auto* comeHome = actor->GetState<ActorComeHomeState>();
    Character::Actor* home = comeHome->Home();
    // The current-state test keeps a guard that is already on its way home from being sent there
    // again.
    if (!home || comeHome->IsCoodowning() || actor->IsCurrentState<ActorComeHomeState>()) return false;
    const Character::ISkillEngine* skills = actor->SkillEngine();
    const Skills::BaseSkill* current = skills->CurrentSkill();
    // A basic attack may be broken off to go home; a different skill in progress may not.
    if (skills->IsBusy() && current && current->Id() != Skills::BaseSkill::BASIC_ATTACK) return false;
    // A home without a health part cannot be hurt by health, only by enemies closing in.
    if (const Character::IHealth* health = home->Health();
        health && health->CurrentHealthPercentage() <= _dangerousHealthThreshold)
        return true;
    engine::Vector3 position = actor->CachedTransform()->position();
    // Squared once for the whole loop. With the default 3 the limit is 9: an enemy offset by (2,
    // 2) gives 8 and counts, one offset by (3, 1) gives 10 and does not.
    float sqrRange = _dangerousRange * _dangerousRange;
    for (const auto& ref : finder->InSightEnemy()) {
        Character::Actor* enemy = ref.Get();
        // A reference in the list may be empty, so it is tested before use.
        if (!enemy || enemy->TargetFinder()->CurrentTargetEnemy() != home) continue;
        if ((enemy->CachedTransform()->position() - position).SqrMagnitude() <= sqrRange) return true;
    }
    return false;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsHomeInDanger);
