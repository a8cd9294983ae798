/*
 * The skill is a loop driven by callbacks rather than by a per-frame step. JumpNext picks a target
 * and starts a move, the end of the move runs the task graph, and the graph's completion calls
 * JumpNext again. The loop ends when the jump count is reached or no standing target is left. Halt
 * cuts it at whichever stage it has reached, and is shared by exit, Stop and Reset.
 */
#include "battle/skills/strikes/ShadowSlash.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Framework::Skills {

using BrackwynGames::TaskManagement::TaskRunner;
using Character::Actor;

void ShadowSlash::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_executeTime", _executeTime);
    f("_damageDealer", _damageDealer);
    f("_damagePercentageLostPerJump", _damagePercentageLostPerJump);
}

void ShadowSlash::EngineAwake() {
    BaseSkill::EngineAwake();
    _taskRunner = gameObject()->GetComponent<TaskRunner>();
    _possibleTargets.reserve(10);
}

void ShadowSlash::EngineEnable() {
    BaseSkill::EngineEnable();
    // Paired with the removal in EngineDisable. Without this listener the chain would stop after
    // the first graph run, as nothing else calls JumpNext when the graph completes.
    if (TaskRunner* runner = _taskRunner.Get())
        runner->OnComplete.AddListener(this, &ShadowSlash::OnComplete);
}

void ShadowSlash::EngineDisable() {
    if (TaskRunner* runner = _taskRunner.Get())
        runner->OnComplete.RemoveListener(this, &ShadowSlash::OnComplete);
    BaseSkill::EngineDisable();
}

void ShadowSlash::SetFalloff(float value) {
    if (Damage::DamageDealer* dealer = _damageDealer.Get()) dealer->Source().SetModifierValue(1, value);
}

void ShadowSlash::OnCasting() {
    BaseSkill::OnCasting();
    _executeCount = 0;
    _currentTarget = nullptr;
    _possibleTargets.clear();
    // The candidates are fixed at the cast; an enemy that comes into sight later is not jumped to.
    if (Actor* caster = Caster())
        for (const auto& ref : caster->TargetFinder()->InSightEnemy())
            if (ref) _possibleTargets.push_back(ref);
    JumpNext();
}

void ShadowSlash::JumpNext() {
    if (!IsExecuting()) return;
    if (_executeCount != _executeTime) {
        ++_executeCount;
        // The loss grows with the count and already applies to the first jump. With _executeTime 3
        // and a loss of 0.1, the modifier is -0.1, -0.2 and then -0.3; the fourth call finds the
        // count at 3 and ends the skill.
        SetFalloff(-(_damagePercentageLostPerJump * static_cast<float>(_executeCount)));
        _currentTarget = QueryTarget();
        if (Actor* target = _currentTarget.Get()) {
            TeleportNextTo(target);
            return;
        }
    }
    SetIsExecuting(false);
}

Actor* ShadowSlash::QueryTarget() {
    // Fallen enemies are passed over: a jump goes to one still standing.
    while (!_possibleTargets.empty()) {
        // The result is used directly as an index, so the upper bound has to be exclusive.
        int i = engine::Random::Range(0, static_cast<int>(_possibleTargets.size()));
        Actor* picked = _possibleTargets[static_cast<size_t>(i)].Get();
        // Removed before it is checked: this keeps a target from being picked twice and shrinks
        // the list on every pass, so the loop must end.
        _possibleTargets.erase(_possibleTargets.begin() + i);
        if (picked && !picked->Die()) return picked;
    }
    return nullptr;
}

void ShadowSlash::TeleportNextTo(Actor* target) {
    Actor* caster = Caster();
    if (!caster) return;
    // Half the target's width further back than its rear point. With the rear at x = 4, facing (1,
    // 0) and width 2, the spot is x = 3.
    engine::Vector3 spot =
        target->RearPosition() - target->MovementEngine()->FacingDirection() * (target->Width() / 2);
    _tweenId = caster->MovementEngine()->ForceMoveTweening(
        spot, 0.1f, [this] { OnCompleteMoveToNextTarget(); }, false, true, 1);
    // A refused move still slashes where the caster stands.
    if (_tweenId < 0) OnCompleteMoveToNextTarget();
}

void ShadowSlash::OnCompleteMoveToNextTarget() {
    // The skill may have ended while the move was under way.
    if (!IsExecuting()) return;
    Actor* target = _currentTarget.Get();
    // The target vanished during the move. Its jump stays counted and the chain goes on to the
    // next one.
    if (!target) {
        JumpNext();
        return;
    }
    if (Actor* caster = Caster()) caster->MovementEngine()->LookAt(target->CachedTransform()->position());
    if (TaskRunner* runner = _taskRunner.Get())
        runner->RunTask();
    else
        JumpNext();
}

void ShadowSlash::OnComplete() {
    if (_halting) return;
    JumpNext();
}

// Can be called repeatedly: after the first call _tweenId is -1, so no tween is killed twice. The
// flag is lowered at the end so that completions of the next cast count again.
void ShadowSlash::Halt() {
    _halting = true;
    if (TaskRunner* runner = _taskRunner.Get()) runner->StopTask();
    if (_tweenId >= 0) engine::Tweens::Current().Kill(_tweenId);
    _tweenId = -1;
    _halting = false;
}

void ShadowSlash::OnExit() {
    BaseSkill::OnExit();
    // The dealer keeps its modifier between casts, so the last jump's reduction has to be taken
    // off.
    SetFalloff(0);
    Halt();
}

void ShadowSlash::Stop() {
    BaseSkill::Stop();
    Halt();
}

void ShadowSlash::Reset() {
    BaseSkill::Reset();
    Halt();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ShadowSlash);
