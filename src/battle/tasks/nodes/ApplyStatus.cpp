/*
 * Searches a circle around the task for colliders and gives the statuses to each status engine
 * found. A period of 0 does this once in Begin and completes; a positive period repeats it from
 * Run, which never completes the task itself.
 */
#include "battle/tasks/nodes/ApplyStatus.h"

#include <algorithm>
#include <span>

#include "battle/effects/StatusEngine.h"
#include "battle/tasks/nodes/StatusGiving.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Framework::Tasks {

void ApplyStatus::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_hitRadius", _hitRadius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_targetLayerMask", _targetLayerMask);
    f("_period", _period);
    f("_statuses", _statuses);
}

void ApplyStatus::EngineAwake() {
    Task::EngineAwake();
    // The buffer's size caps each search: with _targetNumber 3 at most three colliders are
    // handled. It is sized here only, so later changes to the number have no effect.
    _targets.assign(static_cast<size_t>(std::max(0, _targetNumber)), nullptr);
}

void ApplyStatus::Begin() {
    Task::Begin();
    // In periodic mode the first application comes one period after Begin, not at once.
    if (_period != 0) {
        _timer = 0;
        return;
    }
    ApplyToTargets();
    SetIsCompleted(true);
}

void ApplyStatus::Run() {
    Task::Run();
    if (_period <= 0) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    ApplyToTargets();
    // Time beyond the period is dropped. With a period of 1 and frames of 0.4, it applies at 1.2
    // and again at 2.4.
    _timer = 0;
}

void ApplyStatus::ApplyToTargets() {
    if (_targets.empty()) return;
    engine::Vector3 at = transform()->position();
    int n = engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y}, _hitRadius,
                                                     std::span(_targets), _targetLayerMask);
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _targets[static_cast<size_t>(i)];
        if (!c) continue;
        // The status engine must sit on the same object as the collider.
        if (auto* engine = c->gameObject()->GetComponent<Status::StatusEngine>())
            StatusGiving::Give(engine, gameObject(), GetInstanceID(), _statuses);
    }
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ApplyStatus);
