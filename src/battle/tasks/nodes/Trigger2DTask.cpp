/*
 * Begin and End switch the collider on and off, and in between the stay callback filters each
 * contact by layer, actor and height before giving the statuses. The first actor that passes
 * completes the step; contacts that are filtered out leave it running.
 */
#include "battle/tasks/nodes/Trigger2DTask.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/tasks/nodes/StatusGiving.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void Trigger2DTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_enemyMask", _enemyMask);
    f("_diffY", _diffY);
    f("_statuses", _statuses);
    f("_bullet", _bullet);
}

void Trigger2DTask::EngineAwake() {
    Task::EngineAwake();
    _collider = gameObject()->GetInterface<engine::Collider2D>();
}

void Trigger2DTask::Begin() {
    Task::Begin();
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(true);
}

void Trigger2DTask::End() {
    Task::End();
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(false);
}

void Trigger2DTask::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsRunning()) return;
    engine::GameObject* go = other->gameObject();
    // The mask holds one bit per layer: layer 8 gives 256, which passes a mask of 768 (layers 8
    // and 9).
    if (((1 << go->layer()) & _enemyMask) == 0) return;
    auto* actor = go->GetInterface<Character::Actor>();
    if (!actor) return;
    if (std::abs(actor->CachedTransform()->position().y - transform()->position().y) > _diffY) return;
    engine::GameObject* source = gameObject();
    // Without a bullet, or with one that has no owner, this node's own object remains the source.
    if (auto* bullet = _bullet.Get())
        if (Character::Actor* owner = bullet->Owner()) source = owner->gameObject();
    // The id is this object's even when the owner is credited as the source.
    StatusGiving::Give(actor->StatusEngine(), source, gameObject()->GetInstanceID(), _statuses);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::Trigger2DTask);
