/*
 * UpdateLock runs with the component's frame step and decides whether the skill can be used.
 * OnCasting fixes the destination in _dest, draws the clock and hands it out once; OnExecuting
 * then moves the caster towards _dest until it is reached, and OnExit puts it back on the idle
 * animation. _dest is what the cast leaves behind for the later steps.
 */
#include "battle/skills/bosses/RorarOverclock.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ExtensionVector3.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

void RorarOverclock::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_castingRadius", _castingRadius);
    f("_distance", _distance);
    f("_speed", _speed);
    f("_radius", _radius);
    f("_stopMotionEffect", _stopMotionEffect);
    f("_increaseCooldownEffect", _increaseCooldownEffect);
    f("_yellowClockStatus", _yellowClockStatus);
    f("_redClockStatus", _redClockStatus);
}

void RorarOverclock::Update() {
    UpdateLock();
}

void RorarOverclock::UpdateLock() {
    Character::Actor* caster = Caster();
    bool enemyClose = false;
    if (caster && caster->TargetFinder()) {
        const engine::Vector3 at = caster->CachedTransform()->position();
        // Squared once and compared with squared lengths, which spares a root per enemy; an enemy
        // exactly on the radius counts as close.
        const float limit = _castingRadius * _castingRadius;
        for (const auto& ref : caster->TargetFinder()->InSightEnemy()) {
            Character::Actor* enemy = ref.Get();
            if (enemy && (enemy->CachedTransform()->position() - at).SqrMagnitude() <= limit) {
                enemyClose = true;
                break;
            }
        }
    }
    // The skill is also locked when there is no caster or no target finder, since enemyClose then
    // stays false.
    SetIsLocked(!enemyClose);
}

void RorarOverclock::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) {
        // Without a caster nobody could arrive at a destination, so the cast ends at once.
        SetIsExecuting(false);
        return;
    }
    const engine::Vector3 at = caster->CachedTransform()->position();
    Character::IMovementEngine* movement = caster->MovementEngine();
    // At x 5 with sign 1 and distance 3 the goal is x 2; with sign -1 it is x 8. Bound is applied
    // before the goal is stored, because OnExecuting ends the skill only on arrival at exactly
    // this stored point.
    _dest = movement->Bound({at.x - movement->DirectionSign() * _distance, at.y, at.z});
    // One draw picks both the status and the effect, so the two match; the effect is spawned even
    // if no enemy is within the radius.
    const bool yellow = MathUtils::RandomBoolean(0.5f);
    engine::GameObject* status = yellow ? _yellowClockStatus.Get() : _redClockStatus.Get();
    if (engine::GameObject* effect = yellow ? _stopMotionEffect.Get() : _increaseCooldownEffect.Get())
        PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    if (!status || !caster->TargetFinder()) return;
    const float limit = _radius * _radius;
    // Copied, so a status that changes who is in sight cannot disturb the loop.
    const Character::ActorList inSight = caster->TargetFinder()->InSightEnemy();
    for (const auto& ref : inSight) {
        Character::Actor* enemy = ref.Get();
        if (!enemy || (enemy->CachedTransform()->position() - at).SqrMagnitude() > limit) continue;
        if (Character::IStatusEngine* statuses = enemy->StatusEngine())
            statuses->AddStatus(caster->gameObject(), caster->gameObject()->GetInstanceID(), status, false);
    }
}

void RorarOverclock::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    if (!caster) return;
    caster->AnimationEngine()->ChangeAnimation(CastingAnimation(), false);
    caster->MovementEngine()->MoveTo(_dest, _speed);
    if (ExtensionVector3::Compare(caster->CachedTransform()->position(), _dest)) SetIsExecuting(false);
}

void RorarOverclock::OnExit() {
    BaseSkill::OnExit();
    if (Character::Actor* caster = Caster()) caster->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::RorarOverclock);
