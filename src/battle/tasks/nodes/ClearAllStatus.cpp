/*
 * Strips statuses in a single step, either from one referenced status engine or from the tagged
 * ones a circle query finds. The area form relies on EngineAwake having sized the hit buffer,
 * which every Begin then reuses. Both forms complete even when there was nothing to clear.
 */
#include "battle/tasks/nodes/ClearAllStatus.h"

#include <algorithm>
#include <span>

#include "battle/effects/StatusEngine.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Framework::Tasks {

void ClearAllStatus::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_statusEngine", _statusEngine);
}

void ClearAllStatus::Begin() {
    Task::Begin();
    if (Status::StatusEngine* engine = _statusEngine.Get()) engine->ClearAllStatus(false);
    SetIsCompleted(true);
}

void ClearAllStatusOfTag::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_tag", _tag);
    f("_layerMask", _layerMask);
    engine::Bounded(f, "_maxNumber", _maxNumber, 0, 1000);
    f("_radius", _radius);
}

void ClearAllStatusOfTag::EngineAwake() {
    Task::EngineAwake();
    // The buffer size is the limit on hits per query, so a later change of _maxNumber has no
    // effect.
    _hits.assign(static_cast<size_t>(std::max(0, _maxNumber)), nullptr);
}

void ClearAllStatusOfTag::Begin() {
    Task::Begin();
    std::fill(_hits.begin(), _hits.end(), nullptr);
    engine::Vector3 at = transform()->position();
    int n = _hits.empty() ? 0
                          : engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y}, _radius,
                                                                     std::span(_hits), _layerMask);
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _hits[static_cast<size_t>(i)];
        // Tags are checked after the query, so other colliders on these layers take up places too:
        // with 3 places and 2 of them filled that way, at most 1 unit is cleared.
        if (!c || c->gameObject()->tag() != _tag) continue;
        if (auto* engine = c->gameObject()->GetComponent<Status::StatusEngine>())
            engine->ClearAllStatus(false);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ClearAllStatus);
ENGINE_COMPONENT(Framework::Tasks::ClearAllStatusOfTag);
