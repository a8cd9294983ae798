/*
 * Turns a bullet's parameterless flight events into battle bus messages that carry the owner's
 * object and this object's position at that moment. The bullet is the one set on the template or,
 * failing that, one found on this object at Awake.
 */
#include "battle/effects/projectiles/BulletReportOwner.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace BrackwynGames::Bullet2D {

using Framework::Character::BattleEvents;

void BulletReportOwner::Fields(engine::FieldVisitor& f) {
    f("_bullet", _bullet);
}

void BulletReportOwner::Awake() {
    if (!_bullet) _bullet = gameObject()->GetInterface<Bullet2D>();
}

namespace {
// A bullet that is missing or has no owner gives null here, and the report is still raised with
// null as its owner.
engine::GameObject* OwnerObject(Bullet2D* b) {
    Framework::Character::Actor* owner = b ? b->Owner() : nullptr;
    return owner ? owner->gameObject() : nullptr;
}
}  // namespace

void BulletReportOwner::OnHitTarget() {
    BattleEvents::BulletHit(OwnerObject(_bullet.Get()), transform()->position());
}

void BulletReportOwner::OnDestroyOnMaxDistance() {
    BattleEvents::BulletEnd(OwnerObject(_bullet.Get()), transform()->position());
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::BulletReportOwner);
ENGINE_METHOD(BrackwynGames::Bullet2D::BulletReportOwner, OnHitTarget);
ENGINE_METHOD(BrackwynGames::Bullet2D::BulletReportOwner, OnDestroyOnMaxDistance);
