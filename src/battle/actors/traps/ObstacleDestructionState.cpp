/*
 * All the work happens once, in Enter, and its order matters: the effect and the skill need the
 * unit in place, so handing it back to the pool comes last. With _despawnOnDeath off, the unit
 * stays where it is.
 */
#include "battle/actors/traps/ObstacleDestructionState.h"

#include "battle/actors/pathfinding/Blockable.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Character {

void ObstacleDestructionState::Fields(engine::FieldVisitor& f) {
    f("_despawnOnDeath", _despawnOnDeath);
    f("_effect", _effect);
    f("_onDestruction", _onDestruction);
}

void ObstacleDestructionState::Awake() {
    State<Actor>::Awake();
    _blockable = gameObject()->GetComponent<PathFinding::Blockable>();
}

void ObstacleDestructionState::Enter() {
    State<Actor>::Enter();
    Actor* unit = machine();
    // The effect is spawned as an object of its own, so it doesn't go back to the pool with the
    // unit; without a template this step is skipped.
    if (engine::GameObject* effect = _effect.Get())
        BrackwynGames::Pooling::PoolFactory::Spawn(effect, unit->CachedTransform()->position(),
                                                   engine::Quaternion::Identity());
    unit->SkillEngine()->ForceCastSkillById(0);
    if (_despawnOnDeath) BrackwynGames::Pooling::PoolFactory::Despawn(unit->gameObject());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ObstacleDestructionState);
