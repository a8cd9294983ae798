/*
 * Chains runs of one task graph over several enemies. OnCasting takes the snapshot of enemies and
 * starts the first run; each completion then picks a target, teleports and runs the graph again,
 * or ends the skill. The runner found at awake drives this loop through its completion event, so
 * awake must come before enable.
 */
#include "battle/skills/MultiTargetSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using BrackwynGames::TaskManagement::TaskRunner;
using Character::Actor;

void MultiTargetSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_executeTime", _executeTime);
}

void MultiTargetSkill::EngineAwake() {
    BaseSkill::EngineAwake();
    _taskRunner = gameObject()->GetComponent<TaskRunner>();
    _possibleTargets.clear();
    _possibleTargets.reserve(10);
}

void MultiTargetSkill::EngineEnable() {
    BaseSkill::EngineEnable();
    // The id check keeps a second enable from subscribing twice, which would advance the chain two
    // steps per completion.
    if (TaskRunner* runner = _taskRunner.Get(); runner && _completeListener < 0)
        _completeListener = runner->OnComplete.AddListener(this, [this] { OnComplete(); });
}

void MultiTargetSkill::EngineDisable() {
    BaseSkill::EngineDisable();
    if (TaskRunner* runner = _taskRunner.Get(); runner && _completeListener >= 0)
        runner->OnComplete.RemoveListener(_completeListener);
    _completeListener = -1;
}

void MultiTargetSkill::OnCasting() {
    BaseSkill::OnCasting();
    _executeCount = 0;
    _possibleTargets.clear();
    if (Actor* caster = Caster())
        for (const auto& enemy : caster->TargetFinder()->InSightEnemy()) _possibleTargets.push_back(enemy);
    TaskRunner* runner = _taskRunner.Get();
    if (runner && !runner->IsRunning()) runner->RunTask();
}

void MultiTargetSkill::OnComplete() {
    // With _executeTime 2 the graph runs up to three times: completions one and two each start
    // another run, and the third finds the count at 2 and ends. With 0 the first completion ends
    // the skill.
    if (_executeCount != _executeTime) {
        ++_executeCount;
        if (Actor* target = QueryTarget()) {
            TeleportNextTo(target);
            if (TaskRunner* runner = _taskRunner.Get()) runner->RunTask();
            return;
        }
    }
    // Reached when the count is used up or no enemy remains, so the skill also ends early if
    // targets run out.
    SetIsExecuting(false);
}

Actor* MultiTargetSkill::QueryTarget() {
    // Entries gone since the cast are dropped rather than chosen.
    while (!_possibleTargets.empty()) {
        // The upper bound has to be exclusive, since the index goes straight into the list.
        int index = engine::Random::Range(0, static_cast<int>(_possibleTargets.size()));
        Actor* target = _possibleTargets[static_cast<size_t>(index)].Get();
        _possibleTargets.erase(_possibleTargets.begin() + index);
        if (target) return target;
    }
    return nullptr;
}

void MultiTargetSkill::TeleportNextTo(Actor* target) {
    Actor* caster = Caster();
    if (!caster) return;
    engine::Vector3 facing = target->MovementEngine()->FacingDirection();
    float half = caster->Width() * 0.5f;
    // Either side is equally likely. The offset points away from the target: a caster of width 2
    // lands 1 unit beyond its front or rear position.
    engine::Vector3 to = engine::Random::value() < 0.5f ? target->FrontPosition() + facing * half
                                                        : target->RearPosition() - facing * half;
    caster->MovementEngine()->Teleport(to);
    // Turning comes after the teleport, because the direction to the target depends on where the
    // caster now stands.
    caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void MultiTargetSkill::Reset() {
    BaseSkill::Reset();
    if (TaskRunner* runner = _taskRunner.Get()) runner->StopTask();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::MultiTargetSkill);
