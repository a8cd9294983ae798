/*
 * Picks its victims once in Begin, moves them toward the pull point on each Run, and restores
 * their saved flags in End. Actors that enter the radius later are not pulled. The saved list is
 * the state the three share, and Run leaves it alone while _pull is false.
 */
#include "battle/tasks/nodes/BlackHole.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void BlackHole::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_targetMask", _targetMask);
    f("_pullPoint", _pullPoint);
    f("_pullSpeed", _pullSpeed);
    f("_radius", _radius);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
}

void BlackHole::EngineAwake() {
    Task::EngineAwake();
    _targets.assign(static_cast<size_t>(std::max(0, _targetNumber)), nullptr);
    // One collider yields at most one entry, so filling the list in Begin needs no further
    // allocation.
    _pullActors.reserve(_targets.size());
}

void BlackHole::Begin() {
    Task::Begin();
    _pull = false;
    _pullActors.clear();
    int n = ForceMoves::Query(transform()->position(), _radius, _targetMask, _targets);
    // Only an empty search completes the task here; otherwise it stays open until something else
    // ends the step.
    if (n == 0) {
        SetIsCompleted(true);
        return;
    }
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = _targets[static_cast<size_t>(i)];
        if (!c || c->gameObject()->tag() == "Obstacle") continue;
        auto* actor = c->gameObject()->GetInterface<Character::Actor>();
        if (!actor) continue;
        // The flags are read before the first pull, so an actor that was already blocked or locked
        // is still so after End.
        _pullActors.push_back(
            Pulled{actor, actor->MovementEngine()->BlockMovement(), actor->SkillEngine()->IsLocked()});
    }
    _pull = true;
}

void BlackHole::Run() {
    Task::Run();
    if (!_pull) return;
    engine::Transform* point = _pullPoint.Get();
    if (!point) return;
    // The direction is taken afresh each time, so the pull follows a moving point. The reference
    // is resolved again because an actor may be gone since Begin.
    for (const Pulled& p : _pullActors)
        if (Character::Actor* actor = p.actor.Get())
            actor->MovementEngine()->MoveDirection(point->position() - actor->CachedTransform()->position(),
                                                   _pullSpeed);
}

void BlackHole::End() {
    Task::End();
    for (const Pulled& p : _pullActors)
        if (Character::Actor* actor = p.actor.Get()) {
            actor->MovementEngine()->SetBlockMovement(p.blockMovement);
            actor->SkillEngine()->SetIsLocked(p.skillsLocked);
        }
    // Emptying the list keeps a repeated End from writing old flags back.
    _pullActors.clear();
    _pull = false;
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::BlackHole);
