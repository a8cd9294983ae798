/*
 * Moves a unit out of a danger area in two phases split by _canDash. While it is false, Execute
 * steers, runs and retries the dash skill; once a cast is accepted, Execute waits and the end of
 * the dash, heard through _dash, leaves the state. Enter picks the area and the first heading, and
 * AvoidCorners later mirrors that same _direction at the bound. Exit raises _isCooldown, which
 * Update counts down.
 */
#include "battle/actors/states/ActorDodgeState.h"

#include <cmath>

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/pathfinding/AreaManager.h"
#include "battle/actors/pathfinding/BaseArea.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Util::MathUtils;

void ActorDodgeState::Fields(engine::FieldVisitor& f) {
    f("_dangerousThreshold", _dangerousThreshold);
    f("HEALTH_THRESHOLD", HEALTH_THRESHOLD);
    f("_cooldown", _cooldown);
    f("_avoidConnerCooldown", _avoidConnerCooldown);
    f("_noiseAngle", _noiseAngle);
}

// Adding a share of the setting's absolute value moves a negative setting towards zero: with -20
// and health at 0.25, f is 0.75 and the result is -20 + 15 = -5. The change starts with a step,
// since just under the default 0.7 f is already about 0.3. A unit without a health component
// counts as full.
float ActorDodgeState::DangerousThreshold() const {
    Actor* actor = machine();
    const IHealth* health = actor ? actor->Health() : nullptr;
    float h = health ? health->CurrentHealthPercentage() : 1.0f;
    float f = h <= HEALTH_THRESHOLD ? 1 - h : 0;
    return _dangerousThreshold + f * std::fabs(_dangerousThreshold);
}

void ActorDodgeState::Update() {
    if (!_isCooldown) return;
    _cooldownTimer += engine::Time::deltaTime();
    if (_cooldownTimer >= _cooldown) _isCooldown = false;
}

void ActorDodgeState::Initialize() {
    State<Actor>::Initialize();
    _dash.Connect(machine(), this, [this] { OnDashExit(); });
}

void ActorDodgeState::OnDashExit() {
    if (Actor* actor = machine()) actor->BackToDefaultState();
}

void ActorDodgeState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    // Cleared before the early return, so a result from the previous visit cannot make Execute
    // wait for a dash that was not cast.
    _canDash = false;
    engine::Vector3 position = actor->CachedTransform()->position();
    auto* areas = PathFinding::AreaManager::DoesInstanceExist();
    // 1 - TeamId() swaps 0 and 1, so the lookup is made with the other side's number.
    _area = areas ? areas->GetFirstNegativeArea(position, 1 - actor->TeamId()) : nullptr;
    PathFinding::BaseArea* area = _area.Get();
    if (!area) {
        actor->BackToDefaultState();
        return;
    }
    _avoidConner = false;
    _cooldownTimer = 0;
    _avoidConnerTimer = 0;
    // Has to come before the cast below, otherwise the new dash would be among the skills
    // interrupted.
    actor->SkillEngine()->InterrupAllSkills();
    _direction = (position - area->transform()->position()).Normalized();
    // Taken before the noise is added, so the bound test judges the straight line. From (2, 0)
    // with the area at (0, 0) and a dash distance of 3, the end is (5, 0); if the bound stops
    // short of that, the noisy heading is reversed.
    engine::Vector3 dashEnd = position + _direction * _dash.Distance();
    _direction = MathUtils::AddNoiseDirectionVector(_direction, {0, 0, 1},
                                                    engine::Random::Range(-_noiseAngle, _noiseAngle));
    if (!actor->MovementEngine()->MovementBound().Contains(dashEnd)) _direction = -_direction;
    _direction.z = 0;
    actor->MovementEngine()->MoveDirection(_direction);
    _canDash = actor->SkillEngine()->CastSkillById(Skills::BaseSkill::DASH);
}

// Each test is followed by a pause of _avoidConnerCooldown seconds, whether or not it flipped
// anything, so a unit still close to the edge is not turned back again on the next frame. With
// XHigh at 10, x at 9.5 and _direction.x at 0.8, the step ahead reaches 10.3 and x becomes -0.8.
void ActorDodgeState::AvoidCorners(Actor* actor) {
    if (_avoidConner) {
        _avoidConnerTimer += engine::Time::deltaTime();
        if (_avoidConnerTimer >= _avoidConnerCooldown) {
            _avoidConner = false;
            _avoidConnerTimer = 0;
        }
        return;
    }
    IMovementEngine* movement = actor->MovementEngine();
    const auto& bound = movement->MovementBound();
    engine::Vector3 position = actor->CachedTransform()->position();
    engine::Vector3 ahead = position + movement->CurrentDirection();
    if (ahead.y >= bound.YHigh || ahead.y <= bound.YLow) _direction.y = -_direction.y;
    ahead = position + _direction;
    if (ahead.x <= bound.XLow || ahead.x >= bound.XHigh) _direction.x = -_direction.x;
    _avoidConner = true;
}

void ActorDodgeState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    PathFinding::BaseArea* area = _area.Get();
    // Tested before _canDash, so losing the area ends the state even while a dash is under way.
    if (!area) {
        actor->BackToDefaultState();
        return;
    }
    if (_canDash) return;
    AvoidCorners(actor);
    actor->AnimationEngine()->ChangeAnimation("run", true);
    actor->MovementEngine()->MoveDirection(_direction);
    Skills::BaseSkill* dash = _dash.Skill();
    if (dash && !dash->IsCooldowning() && !dash->IsLocked())
        _canDash = actor->SkillEngine()->CastSkillById(Skills::BaseSkill::DASH);
    // Runs after the cast, so an inactive area ends the state even in the frame that started a
    // dash; Exit then stops it.
    if (!area->IsActive()) actor->BackToDefaultState();
}

void ActorDodgeState::Exit() {
    State<Actor>::Exit();
    _isCooldown = true;
    _dash.StopIfExecuting();
    if (Actor* actor = machine()) actor->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorDodgeState);
