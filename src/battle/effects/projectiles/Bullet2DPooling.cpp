/*
 * Listens to the pool manager's shared spawn event while enabled, and resets its bullet when the
 * spawned object is the one it sits on.
 */
#include "battle/effects/projectiles/Bullet2DPooling.h"

#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/events/Callback.h"
#include "framework/pooling/PoolManager.h"

namespace BrackwynGames::Bullet2D {

using Pooling::PoolManager;

void Bullet2DPooling::Fields(engine::FieldVisitor& f) {
    f("_bullet", _bullet);
}

void Bullet2DPooling::Awake() {
    if (!_bullet) _bullet = gameObject()->GetInterface<Bullet2D>();
}

void Bullet2DPooling::OnEnable() {
    PoolManager::OnSpawnEvent().Add(
        EventSystem::Callback<engine::GameObject*>(this, &Bullet2DPooling::OnSpawned));
}

void Bullet2DPooling::OnDisable() {
    PoolManager::OnSpawnEvent().Remove(
        EventSystem::Callback<engine::GameObject*>(this, &Bullet2DPooling::OnSpawned));
}

void Bullet2DPooling::OnSpawned(engine::GameObject* spawned) {
    // The event reports spawns of other objects too; without this comparison, any of them would
    // reset a bullet still in flight.
    if (spawned == gameObject())
        if (Bullet2D* b = _bullet.Get()) b->Reset();
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::Bullet2DPooling);
