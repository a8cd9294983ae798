/*
 * Offers the separate steps of a summon, which callers combine: check the cap, choose a spot,
 * spawn there, then bind and link the minion to its master, and finally release the caster.
 * Nothing is stored between calls, so each step works from its arguments alone.
 */
#include "battle/skills/MinionSpawning.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/EnemyRoster.h"
#include "battle/skills/MinionTemplate.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

// The random point is relative to the pivot, so the pivot is added before clamping; without a
// caster the point stays unclamped.
engine::Vector3 MinionSpawning::Spot(const BrackwynGames::Util::Bound2D& localBound, engine::Vector3 pivot,
                                     Character::Actor* caster) {
    engine::Vector3 point = MathUtils::RandomPointInBound2D(localBound) + pivot;
    return caster ? MathUtils::Bound2D(point, caster->MovementEngine()->MovementBound()) : point;
}

// The template is checked before the effect plays, so a missing template leaves no stray effect.
// One call spawns one object; the entry's Amount is not read here.
engine::GameObject* MinionSpawning::SpawnAt(const MinionTemplate& entry, engine::GameObject* effect,
                                            engine::Vector3 spot) {
    engine::GameObject* tmpl = entry.Template.Get();
    if (!tmpl) return nullptr;
    if (effect) PoolFactory::Spawn(effect, spot, engine::Quaternion::Identity());
    return PoolFactory::Spawn(tmpl, spot, engine::Quaternion::Identity());
}

void MinionSpawning::Bind(Character::Actor* minion, const MinionTemplate& entry, Character::Actor* caster) {
    if (!minion || !caster) return;
    if (auto* setter = entry.AttributeSetter.Get()) setter->SetAttributes(minion, caster);
    minion->ChangeTeam(caster->TeamId());
    minion->SetHPBarSprite(caster->HPBarSprite());
    minion->MovementEngine()->SetMovementBound(caster->MovementEngine()->MovementBound());
}

// A null minion, or an object without the link component, is passed over quietly.
void MinionSpawning::Link(Character::Actor* minion, Character::Actor* caster, int skillId) {
    if (auto* link = minion ? minion->gameObject()->GetComponent<Character::Minion>() : nullptr) {
        link->SetMaster(caster);
        link->SummonSkillId = skillId;
    }
}

void MinionSpawning::ReleaseCaster(Character::Actor* caster) {
    if (!caster) return;
    // Only the unblocking depends on the status; the idle animation starts either way, so a caster
    // held in place still leaves its casting pose.
    if (!caster->StatusEngine()->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        caster->MovementEngine()->SetBlockMovement(false);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
}

// Teams other than 1 are not capped, and neither is a summon without a caster.
bool MinionSpawning::CapReached(const Character::Actor* caster) {
    return caster && caster->TeamId() == 1 && EnemyRoster::IsFull();
}

}  // namespace Framework::Skills
