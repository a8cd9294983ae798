/*
 * Apart from SetInvisible, each Begin here runs its base class, acts only if its references
 * resolve, and then marks the step complete, so an empty reference does not hold up the graph.
 * SetInvisible with a duration completes from the fade's callback instead; its Begin, End and
 * Interrupt work together through the stored tween id and Snap, which writes the final state.
 */
#include "battle/tasks/nodes/SwitchTasks.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BaseMovementEngine.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/pathfinding/BaseArea.h"
#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "battle/tasks/nodes/PresentationTasks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "framework/statemachine/MachineBehaviour.h"

namespace Framework::Tasks {

void SetActiveArea::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_area", _area);
    f("_active", _active);
}

void SetActiveArea::Begin() {
    SkillTask::Begin();
    if (PathFinding::BaseArea* area = _area.Get()) {
        Character::Actor* caster = Caster();
        if (caster) {
            // Side and owner are set before the object is switched on, so that whatever runs on
            // activation already finds them. Without a caster the area is still switched and keeps
            // the group it had.
            area->SetGroupId(caster->TeamId());
            area->OwnerTransform = caster->transform();
        }
        area->gameObject()->SetActive(_active);
    }
    SetIsCompleted(true);
}

void SetActiveArea::Interrupt() {
    SkillTask::Interrupt();
    // Applies the same _active as Begin instead of undoing it, so the outcome is the same whether
    // or not Begin ran first.
    if (PathFinding::BaseArea* area = _area.Get()) area->gameObject()->SetActive(_active);
    SetIsCompleted(true);
}

void SetActiveObstacle::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_obstacle", _obstacle);
    f("_active", _active);
}

void SetActiveObstacle::Begin() {
    Task::Begin();
    if (PathFinding::Blockable* obstacle = _obstacle.Get()) {
        obstacle->gameObject()->SetActive(_active);
        // Despite its name this yields the manager itself, or null when there is none; the
        // obstacle's object has been switched by then either way.
        if (auto* grids = PathFinding::GridManager::DoesInstanceExist()) {
            if (_active)
                grids->AddObstacle(obstacle);
            else
                grids->RemoveObstacle(obstacle);
            // Comes after the add or remove, so that the rebuild works from the changed set of
            // obstacles.
            grids->InitializeObstacles();
        }
    }
    SetIsCompleted(true);
}

void SetCurrentHealth::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_value", _value);
}

void SetCurrentHealth::Begin() {
    SkillTask::Begin();
    if (Character::Actor* caster = Caster(); caster && caster->Health())
        caster->Health()->SetCurrentHealth(_value);
    SetIsCompleted(true);
}

void ChangeStateTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_machine", _machine);
    f("_stateType", _stateType.Text());
}

void ChangeStateTask::Begin() {
    Task::Begin();
    if (BrackwynGames::StateMachine::MachineBehaviour* machine = _machine.Get()) {
        // The old setting is remembered rather than assumed to be on, so a machine whose AI was
        // already off stays that way afterwards.
        const bool ai = machine->EnableAI();
        machine->SetEnableAI(false);
        // A state name that resolves to no type leaves the machine in its present state; the error
        // is logged, the AI setting is restored and the step still completes.
        if (const std::type_info* type = _stateType.Type())
            machine->ChangeState(*type);
        else
            engine::Log::Error("Missing state {} on machine {}", _stateType.Text(), machine->name());
        machine->SetEnableAI(ai);
    }
    SetIsCompleted(true);
}

void SetInvisible::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_active", _active);
    f("_duration", _duration);
    f("_opacity", _opacity);
}

// Writes fixed values rather than changes, so running it again after a finished fade does no harm.
void SetInvisible::Snap() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    if (_active) {
        caster->SetActiveCollider(false);
        caster->AnimationEngine()->SetSkeletonAlpha(_opacity);
    } else {
        caster->AnimationEngine()->SetSkeletonAlpha(1);
        caster->SetActiveCollider(true);
    }
}

void SetInvisible::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    // Hiding drops the collider before the fade starts, while showing waits for the callback.
    // Hiding with _duration 0.5 thus turns the collider off at 0 and completes at about 0.5
    // seconds; with 0, everything happens inside Begin.
    if (_active) caster->SetActiveCollider(false);
    if (_duration <= 0) {
        Snap();
        SetIsCompleted(true);
        return;
    }
    // Held as a Ref and tested in the callback, because the caster may be gone by the time the
    // fade ends.
    engine::Ref<Character::Actor> who = caster;
    const bool showing = !_active;
    _id = FadeSkeleton(*this, *caster, _opacity, _duration, [this, who, showing] {
        if (showing && who) who->SetActiveCollider(true);
        SetIsCompleted(true);
    });
}

void SetInvisible::End() {
    SkillTask::End();
    // The fade is killed before Snap, since a tween still running would overwrite the alpha that
    // Snap sets.
    engine::Tweens::Current().Kill(_id);
    Snap();
}

void SetInvisible::Interrupt() {
    engine::Tweens::Current().Kill(_id);
    Snap();
    // Set here because a killed fade can't be relied on to complete the step through its callback.
    SetIsCompleted(true);
}

void SetMovementBound::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_sourceBound", _sourceBound);
    f("_targetBound", _targetBound);
}

void SetMovementBound::Begin() {
    Task::Begin();
    // Both engines must be present; with either one missing, the target keeps the bound it has.
    if (Character::BaseMovementEngine* target = _targetBound.Get())
        if (const Character::BaseMovementEngine* source = _sourceBound.Get())
            target->ShareMovementBound(*source);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveArea);
ENGINE_COMPONENT(Framework::Tasks::SetActiveObstacle);
ENGINE_COMPONENT(Framework::Tasks::SetCurrentHealth);
ENGINE_COMPONENT(Framework::Tasks::ChangeStateTask);
ENGINE_COMPONENT(Framework::Tasks::SetInvisible);
ENGINE_COMPONENT(Framework::Tasks::SetMovementBound);
