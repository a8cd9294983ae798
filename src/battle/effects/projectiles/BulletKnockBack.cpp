/*
 * Samples the projectile's position once per frame and, when the bullet reports a hit, turns the
 * last step into a push on the target. The subscription to OnHitTarget lasts only while the
 * component is enabled, and the hit handler needs Update to have seen a move since then.
 */
#include "battle/effects/projectiles/BulletKnockBack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "framework/util/Constants.h"

namespace BrackwynGames::Bullet2D {

using Framework::Character::Actor;
using HitCallback = EventSystem::Callback<Actor*>;

void BulletKnockBack::Fields(engine::FieldVisitor& f) {
    f("dist", dist);
    f("knockBackDuration", knockBackDuration);
    f("bullet", bullet);
}

void BulletKnockBack::Awake() {
    trans = transform();
    if (!bullet) bullet = gameObject()->GetInterface<Bullet2D>();
}

void BulletKnockBack::OnEnable() {
    if (Bullet2D* b = bullet.Get()) b->OnHitTarget.Add(HitCallback(this, &BulletKnockBack::OnKnockBack));
    // Each flight measures its own motion: the pool's jump from the last flight's end is no direction.
    lastPosition = trans->position();
    displacement = engine::Vector3{};
}

// Start runs once, after the first OnEnable, so a position set between the two doesn't count as
// motion.
void BulletKnockBack::Start() {
    lastPosition = trans->position();
}

void BulletKnockBack::OnDisable() {
    if (Bullet2D* b = bullet.Get()) b->OnHitTarget.Remove(HitCallback(this, &BulletKnockBack::OnKnockBack));
}

void BulletKnockBack::Update() {
    const engine::Vector3 now = trans->position();
    displacement = now - lastPosition;
    lastPosition = now;
}

void BulletKnockBack::OnKnockBack(Actor* target) {
    if (!target || target->gameObject()->CompareTag(::Constants::TAG_OBSTACLE)) return;
    // Not moved yet in this flight: no direction to push along.
    if (displacement.SqrMagnitude() == 0) return;
    // Measured from the projectile, not from the target: a bullet at (2, 0) moving right with dist
    // 0.5 sends the target towards (2.5, 0).
    const engine::Vector3 destination = trans->position() + displacement.Normalized() * dist;
    target->MovementEngine()->ForceMoveTweening(destination, knockBackDuration, nullptr, true, false,
                                                static_cast<int>(engine::Ease::Linear));
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::BulletKnockBack);
