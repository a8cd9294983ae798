/*
 * Pulls enemies toward a point at intervals. Run adds up frame time, and once the period has
 * passed it queries colliders around the caster, keeps the actors inside the sector that are not
 * bosses, and then moves them. The collider buffer is sized once in EngineAwake and reused by each
 * pull.
 */
#include "battle/tasks/nodes/PullOvertime.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void PullOvertime::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_period", _period);
    f("_pullPoint", _pullPoint);
    f("_pullSpeed", _pullSpeed);
    f("_radius", _radius);
    f("_angleMin", _angleMin);
    f("_angleMax", _angleMax);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
}

void PullOvertime::EngineAwake() {
    SkillTask::EngineAwake();
    // A negative count becomes 0. Later changes to _targetNumber do not resize this buffer.
    _targets.assign(static_cast<size_t>(std::max(0, _targetNumber)), nullptr);
    _pullActors.reserve(_targets.size());
}

void PullOvertime::Run() {
    SkillTask::Run();
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    // Leftover time is dropped: with a period of 0.5, a pull at 0.52 starts the next count from 0.
    // The reset precedes the checks below, so a missing caster or pull point also waits a full
    // period.
    _timer = 0;
    Character::Actor* caster = Caster();
    engine::Transform* point = _pullPoint.Get();
    if (!caster || !point) return;
    _pullActors.clear();
    const engine::Vector3 at = caster->CachedTransform()->position();
    int n = ForceMoves::Query(at, _radius, caster->EnemyLayerMask(), _targets);
    // The direction sign lets the sector follow the way the caster faces.
    const float sign = caster->MovementEngine()->DirectionSign();
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _targets[static_cast<size_t>(i)];
        auto* actor = c ? c->gameObject()->GetInterface<Character::Actor>() : nullptr;
        if (!actor || actor->gameObject()->tag() == "Boss") continue;
        if (ForceMoves::InSector(caster->CachedTransform(), sign, at, actor->CachedTransform()->position(),
                                 _angleMin, _angleMax))
            _pullActors.push_back(actor);
    }
    for (const auto& ref : _pullActors)
        if (Character::Actor* actor = ref.Get())
            actor->MovementEngine()->MoveTo(point->position(), _pullSpeed);
}

void PullOvertime::End() {
    SkillTask::End();
    _pullActors.clear();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::PullOvertime);
