/*
 * Makes the caster chase one tagged enemy for a limited time and use another skill to attack it.
 * OnCasting picks the target; OnExecuting then tries the attack first and moves the caster only
 * while that attack is not under way. Losing the target or reaching the duration ends the
 * execution, and OnExit stops the attack.
 */
#include "battle/skills/strikes/FocusAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/MotionStatuses.h"
#include "battle/skills/CasterEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using Character::Actor;

namespace {
// A fallen or pooled-away target is no target to chase.
bool Chaseable(const Actor* a) {
    return a && !a->Die() && a->gameObject()->activeInHierarchy();
}
}  // namespace

void FocusAttack::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_attackSkill", _attackSkill);
    f("_duration", _duration);
    f("_targetTag", _targetTag);
    f("_delayIdle", _delayIdle);
}

void FocusAttack::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    caster->AnimationEngine()->ChangeAnimationSet("rage");
    _durationTimer = 0;
    // Squared once here because OnExecuting compares squared distances: a range of 3 gives 9.
    // Without an attack skill the range is 0, so the caster runs on until it stands on the
    // target's position.
    float range = _attackSkill ? _attackSkill->CastingRange() : 0;
    _sqrRange = range * range;
    for (Actor* enemy : Snapshot(caster->TargetFinder()->InSightEnemy()))
        if (enemy->gameObject()->tag() == _targetTag) {
            _currentTarget = enemy;
            break;
        }
}

void FocusAttack::OnExecuting() {
    BaseSkill::OnExecuting();
    Actor* caster = Caster();
    Actor* target = _currentTarget.Get();
    if (!caster || !Chaseable(target)) {
        SetIsExecuting(false);
        return;
    }
    // Counted before the attack is tried, so time spent attacking uses up the duration as well.
    _durationTimer += engine::Time::deltaTime();
    if (_durationTimer >= _duration) {
        SetIsExecuting(false);
        return;
    }
    BaseSkill* attack = _attackSkill.Get();
    if (attack) {
        // The cast is asked for on every pass, and IsExecuting tells whether it is under way.
        // While it is, the code below is skipped, so running or idling does not replace the
        // attack's animation.
        attack->Cast();
        if (attack->IsExecuting()) return;
    }
    engine::Vector3 to = target->CachedTransform()->position();
    if ((to - caster->CachedTransform()->position()).SqrMagnitude() > _sqrRange) {
        caster->AnimationEngine()->ChangeAnimation("run", true);
        caster->MovementEngine()->MoveTo(to, caster->MovementEngine()->Speed());
        _delayTimer = 0;
    } else {
        _delayTimer += engine::Time::deltaTime();
        // The wait adds up over passes in range without an attack, and a pass of running sets it
        // back to 0, so the caster does not drop to idle the moment it arrives.
        if (_delayTimer >= _delayIdle) caster->AnimationEngine()->ChangeAnimation("idle", true);
    }
}

void FocusAttack::OnExit() {
    BaseSkill::OnExit();
    Actor* caster = Caster();
    // A Rage status still on the caster keeps the animation set that OnCasting chose; the default
    // comes back only without one.
    if (caster && !caster->StatusEngine()->HasStatus<Status::Rage>())
        caster->AnimationEngine()->ChangeToDefaultAnimationSet();
    if (BaseSkill* attack = _attackSkill.Get()) attack->Stop();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::FocusAttack);
