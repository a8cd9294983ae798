#include "battle/effects/projectiles/StickyBullet2D.h"

#include "battle/actors/Actor.h"
#include "battle/effects/projectiles/BaseBulletMovement.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"

namespace BrackwynGames::Bullet2D {

using Framework::Character::Actor;

void StickyBullet2D::Fields(engine::FieldVisitor& f) {
    Bullet2D::Fields(f);
    f("bulletGraphic", bulletGraphic);
    f("markGraphic", markGraphic);
    f("duration", duration);
    f("onEndDuration", onEndDuration);
}

void StickyBullet2D::EngineAwake() {
    // Before the base remembers the template's values, so that every spawn keeps it.
    SetDestroyOnImpact(false);
    Bullet2D::EngineAwake();
    if (engine::Transform* mark = markGraphic.Get()) defaultPos = mark->localPosition();
}

void StickyBullet2D::EngineEnable() {
    Bullet2D::EngineEnable();
    SetDestroyOnImpact(false);
}

void StickyBullet2D::OnImpact(Actor* hit) {
    Bullet2D::OnImpact(hit);
    if (!hit) return;
    target = hit;
    if (engine::GameObject* g = bulletGraphic.Get()) g->SetActive(false);
    transform()->SetParent(hit->CachedTransform(), false);
    transform()->SetLocalPosition(engine::Vector3{});
    if (engine::Transform* mark = markGraphic.Get()) {
        mark->SetLocalPosition(defaultPos + engine::Vector3{0, hit->Height(), 0});
        mark->gameObject()->SetActive(true);
    }
    startTimer = true;
    if (BaseBulletMovement* m = Movement()) m->SetEnabled(false);
}

void StickyBullet2D::EngineUpdate() {
    Bullet2D::EngineUpdate();
    if (!gameObject()->activeInHierarchy()) return;  // given back by the base step
    Actor* stuck = target.Get();
    if (!end && stuck && stuck->Die()) EndStick();
    if (startTimer && !end) {
        timer += engine::Time::deltaTime();
        if (timer >= duration) EndStick();
    }
}

void StickyBullet2D::EndStick() {
    end = true;
    onEndDuration.Invoke();
}

void StickyBullet2D::Reset() {
    Bullet2D::Reset();
    timer = 0;
    startTimer = false;
    end = false;
    if (engine::GameObject* g = bulletGraphic.Get()) g->SetActive(true);
    if (engine::Transform* mark = markGraphic.Get()) {
        mark->gameObject()->SetActive(false);
        mark->SetLocalPosition(defaultPos);
    }
    target = nullptr;
    if (BaseBulletMovement* m = Movement()) m->SetEnabled(true);
}

void StickyBullet2D::Despawn() {
    // Let go first, while still active, so the give-back finds a free-standing object.
    if (target && transform()->parent() == target->CachedTransform()) transform()->SetParent(nullptr, true);
    Pooling::PoolFactory::Despawn(gameObject());
}

void StickyBullet2D::EngineDisable() {
    Bullet2D::EngineDisable();
    Actor* stuck = target.Get();
    engine::Transform* holder = stuck ? stuck->CachedTransform() : nullptr;
    const bool stuckUnder = holder && transform()->parent() == holder;
    Reset();
    // Disabled together with the actor it hangs under: left there it would come back with that actor
    // and fly off from it, so it goes back to the pool and lets go of the actor.
    if (!stuckUnder || gameObject()->IsDestroyRequested()) return;
    if (!gameObject()->activeSelf()) {  // being given back by someone else: only let go
        transform()->SetParent(nullptr, true);
        return;
    }
    if (transform()->root()->gameObject()->IsDestroyRequested()) return;
    if (!Pooling::PoolManager::DoesInstanceExist()) return;  // the scene is being torn down
    Pooling::PoolFactory::Despawn(gameObject());
    if (transform()->parent() == holder) transform()->SetParent(nullptr, true);
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::StickyBullet2D);
ENGINE_METHOD(BrackwynGames::Bullet2D::StickyBullet2D, Despawn);
