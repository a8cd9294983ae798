/*
 * Pushes actors away from the trigger's centre as they enter while the step runs, and hands
 * control back to them when they leave. The collider is enabled only between Begin and End.
 * Entering blocks an actor's movement and leaving unblocks it, so the two callbacks have to stay
 * paired.
 */
#include "battle/tasks/nodes/TriggerPushBack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void TriggerPushBack::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_pushDist", _pushDist);
    f("_enemyLayerMask", _enemyLayerMask);
}

void TriggerPushBack::EngineAwake() {
    Task::EngineAwake();
    _col = gameObject()->GetInterface<engine::Collider2D>();
    // Starts switched off so that nothing is touched before Begin.
    if (engine::Collider2D* c = _col.Get()) c->SetEnabled(false);
}

void TriggerPushBack::Begin() {
    Task::Begin();
    if (engine::Collider2D* c = _col.Get()) c->SetEnabled(true);
}

void TriggerPushBack::End() {
    Task::End();
    if (engine::Collider2D* c = _col.Get()) c->SetEnabled(false);
}

void TriggerPushBack::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsRunning() || !other) return;
    engine::GameObject* go = other->gameObject();
    if (((1 << go->layer()) & _enemyLayerMask) == 0 || go->tag() == "Obstacle") return;
    auto* actor = go->GetInterface<Character::Actor>();
    if (!actor) return;
    Character::IMovementEngine* movement = actor->MovementEngine();
    // The actor's own movement is stopped before the throw, so that it does not work against the
    // push.
    movement->SetBlockMovement(true);
    movement->SetIsMoving(false);
    engine::Vector3 pos = actor->CachedTransform()->position();
    // With the trigger at x 1, the actor at x 3 on the same height and _pushDist 2, the direction
    // is (1, 0) and the goal x 5, which Bound may then correct.
    engine::Vector3 dest = movement->Bound(pos + (pos - transform()->position()).Normalized() * _pushDist);
    ForceMoves::Throw(actor, dest, 0.1f, ForceMoves::EASE_LINEAR);
}

void TriggerPushBack::OnTriggerExit2D(engine::Collider2D* other) {
    // Unlike on entering, IsRunning is not asked: an actor that leaves after the step has ended
    // must still get its movement back.
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (((1 << go->layer()) & _enemyLayerMask) == 0) return;
    auto* actor = go->GetInterface<Character::Actor>();
    if (!actor) return;
    actor->MovementEngine()->SetBlockMovement(false);
    actor->BackToDefaultState();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::TriggerPushBack);
