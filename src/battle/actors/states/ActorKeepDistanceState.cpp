/*
 * Drives a timed retreat from the threat that was stored through SetCurrentThreat; this code does
 * not call FindPotentialThreat itself. UpdateDirection turns the threat's position into
 * _currentDir, on Enter and again at intervals, and Execute moves along it until the time is up.
 * Exit starts the cooldown that Update counts.
 */
#include "battle/actors/states/ActorKeepDistanceState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorKeepDistanceState::Fields(engine::FieldVisitor& f) {
    f("_distance", _distance);
    f("_cooldownDuration", _cooldownDuration);
    f("_minDuration", _minDuration);
    f("_changeDirCooldown", _changeDirCooldown);
}

void ActorKeepDistanceState::Update() {
    if (!_isCooldowning) return;
    _cooldownTimer += engine::Time::deltaTime();
    if (_cooldownTimer >= _cooldownDuration) {
        _isCooldowning = false;
        _cooldownTimer = 0;
    }
}

Actor* ActorKeepDistanceState::FindPotentialThreat() const {
    Actor* actor = machine();
    if (!actor) return nullptr;
    engine::Vector3 position = actor->CachedTransform()->position();
    Actor* nearest = nullptr;
    float best = 0;
    for (const auto& ref : actor->TargetFinder()->InSightEnemy()) {
        Actor* enemy = ref.Get();
        // References can have gone empty and enemies can be inactive, so both are skipped before
        // distances are compared.
        if (!enemy || enemy == actor || !enemy->gameObject()->activeInHierarchy()) continue;
        float d = (enemy->CachedTransform()->position() - position).SqrMagnitude();
        if (!nearest || d < best) {
            nearest = enemy;
            best = d;
        }
    }
    return nearest && nearest->gameObject()->activeInHierarchy() ? nearest : nullptr;
}

// Heads one unit straight away from the threat, then mirrors an axis whose next step would reach
// the edge. With XHigh at 10, a unit at (9.5, 2) and a threat at (6.5, 2), d is (1, 0), the step
// reaches 10.5 and d becomes (-1, 0). Without a threat the old direction is kept.
void ActorKeepDistanceState::UpdateDirection() {
    Actor* actor = machine();
    Actor* threat = _target.Get();
    if (!actor || !threat) return;
    engine::Vector3 position = actor->CachedTransform()->position();
    engine::Vector3 d = position - threat->CachedTransform()->position();
    // Dropped before normalising, so a height difference does not shorten the step in the plane.
    d.z = 0;
    d = d.Normalized();
    const auto& bound = actor->MovementEngine()->MovementBound();
    if (!bound.Contains(position + d)) {
        engine::Vector3 ahead = position + d;
        if (ahead.y >= bound.YHigh || ahead.y <= bound.YLow) d.y = -d.y;
        ahead = position + d;
        if (ahead.x <= bound.XLow || ahead.x >= bound.XHigh) d.x = -d.x;
    }
    _currentDir = {d.x, d.y, 0};
}

void ActorKeepDistanceState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    _cooldownTimer = 0;
    _durationTimer = 0;
    _changeDirTimer = 0;
    const Skills::BaseSkill* current = actor->SkillEngine()->CurrentSkill();
    // Only a basic attack is broken off; another skill in progress runs on.
    if (current && current->Id() == Skills::BaseSkill::BASIC_ATTACK)
        actor->SkillEngine()->InteruptCurrentSkill();
    UpdateDirection();
}

void ActorKeepDistanceState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    float dt = engine::Time::deltaTime();
    _durationTimer += dt;
    // This is the upper limit of the stay, and it is counted before the threat is checked, so the
    // state ends on time even when the threat is gone.
    if (_durationTimer >= _minDuration) {
        actor->BackToDefaultState();
        return;
    }
    if (!_target.Get()) return;
    actor->AnimationEngine()->EnsureSetAnimation("run", true);
    _changeDirTimer += dt;
    // Both timers start at zero and the limit above is tested first, so re-aiming happens only
    // when _changeDirCooldown is shorter than _minDuration. With both at 2 the state ends first;
    // with 0.5 against 2 the heading is renewed along the way.
    if (_changeDirTimer >= _changeDirCooldown) {
        _changeDirTimer = 0;
        UpdateDirection();
    }
    actor->MovementEngine()->MoveDirection(_currentDir);
}

void ActorKeepDistanceState::Exit() {
    State<Actor>::Exit();
    // Set before the actor check, so the cooldown starts even without an actor.
    _isCooldowning = true;
    Actor* actor = machine();
    if (!actor) return;
    actor->AnimationEngine()->EnsureSetAnimation("idle", true);
    actor->MovementEngine()->SetIsMoving(false);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorKeepDistanceState);
