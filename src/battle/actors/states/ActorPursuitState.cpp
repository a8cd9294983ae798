/*
 * Makes one dash attempt per entry, with all the decisions taken in Enter; there is no Execute
 * step. Enter rolls the chance, finds the target, aims, predicts where the dash would end and then
 * casts it, going back to the default state as soon as one of these fails. A dash that does start
 * reports its end through DashLink, which calls OnDashExit. Exit arms the cooldown that Update
 * counts down and IsCoodowning reports.
 */
#include "battle/actors/states/ActorPursuitState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Util::MathUtils;

void ActorPursuitState::Fields(engine::FieldVisitor& f) {
    f("_successChance", _successChance);
    f("_cooldown", _cooldown);
    f("_endPursuitRange", _endPursuitRange);
    f("_noiseAngle", _noiseAngle);
}

bool ActorPursuitState::IsCoodowning() const {
    const Skills::BaseSkill* dash = _dash.Skill();
    return _isCooldown || !dash || dash->IsCooldowning() || dash->IsLocked();
}

void ActorPursuitState::Update() {
    if (!_isCooldown) return;
    _cooldownTimer += engine::Time::deltaTime();
    if (_cooldownTimer >= _cooldown) _isCooldown = false;
}

void ActorPursuitState::Initialize() {
    State<Actor>::Initialize();
    _dash.Connect(machine(), this, [this] { OnDashExit(); });
}

void ActorPursuitState::OnDashExit() {
    if (Actor* actor = machine()) actor->BackToDefaultState();
}

void ActorPursuitState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    if (!MathUtils::RandomBoolean(_successChance)) {
        actor->BackToDefaultState();
        return;
    }
    // Reached only after a successful roll, so a failed one leaves running skills alone; they are
    // interrupted even if the target or distance check below then gives up.
    actor->SkillEngine()->InterrupAllSkills();
    Actor* target = actor->TargetFinder()->CurrentTargetEnemy();
    if (!target) {
        actor->BackToDefaultState();
        return;
    }
    IMovementEngine* movement = actor->MovementEngine();
    engine::Vector3 position = actor->CachedTransform()->position();
    engine::Vector3 targetPos = target->CachedTransform()->position();
    targetPos.z = 0;
    engine::Vector3 v = MathUtils::AddNoiseDirectionVector(targetPos - position, {0, 0, 1},
                                                           engine::Random::Range(-_noiseAngle, _noiseAngle));
    v.z = 0;
    float r = v.SqrMagnitude();
    _direction = v.Normalized();
    engine::Vector3 end = movement->Bound(position + _direction * _dash.Distance());
    end.z = 0;
    // Both sides are squared distances. Without noise or clamping, a target 3 away gives r = 9: a
    // dash of 4 ends 1 past it (1 < 9) and is cast, while a dash of 8 ends 5 past it (25 >= 9) and
    // is dropped.
    if ((end - targetPos).SqrMagnitude() >= r) {
        actor->BackToDefaultState();
        return;
    }
    movement->MoveDirection(_direction);
    if (!actor->SkillEngine()->CastSkillById(Skills::BaseSkill::DASH)) actor->BackToDefaultState();
}

void ActorPursuitState::Exit() {
    State<Actor>::Exit();
    // Armed without checking whether a dash ever ran, and the timer restarts from zero.
    _isCooldown = true;
    _cooldownTimer = 0;
    _dash.StopIfExecuting();
    if (Actor* actor = machine()) actor->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorPursuitState);
