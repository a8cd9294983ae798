#pragma once
// The projectile of ranged attacks: a pooled object with a 2D trigger, a damage dealer and a movement
// strategy. It deals its dealer's hit to actors of its enemy layers that touch its trigger, announces
// "tryattack", "hit" and "hittag", and goes back to the pool on impact or at its maximum distance.
// Every spawn starts from the template's configured values.
#include "battle/effects/TemplateValues.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"
#include "framework/events/MulticastEvent.h"
#include "framework/util/Bound2D.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace BrackwynGames::Bullet2D {

class BaseBulletMovement;

class Bullet2D : public engine::Behaviour {
public:
    using HitTargetEvent = EventSystem::MulticastEvent<Framework::Character::Actor*>;
    using BulletEvent = EventSystem::MulticastEvent<Bullet2D*>;

    engine::Transform* CachedTransform() const { return trans; }
    int EnemyLayer() const { return enemyLayer; }
    void SetEnemyLayer(int mask) { enemyLayer = mask; }
    Util::Bound2D MovementBound{};
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float d) { maxDistance = d; }
    bool ReachMaxDistance = false;
    int SourceSkillId() const { return sourceSkillId; }
    void SetSourceSkillId(int id) { sourceSkillId = id; }
    engine::Ref<engine::Transform> Target;
    engine::Vector3 TargetPosition{};
    bool DestroyOnMaximumDistance() const { return destroyOnMaximumDistance; }
    void SetDestroyOnMaximumDistance(bool v) { destroyOnMaximumDistance = v; }
    bool DestroyOnImpact() const { return destroyOnImpact; }
    void SetDestroyOnImpact(bool v) { destroyOnImpact = v; }
    Framework::Damage::DamageDealer* DamageDealer() const;
    void SetDamageDealer(Framework::Damage::DamageDealer* d);
    engine::EventList& StartEvent() { return onStartBullet; }
    engine::EventList& MaxDistanceEvent() { return maxDistanceEvent; }
    engine::EventList& HitEvent() { return hitEvent; }
    engine::Vector3 StartingPosition() const { return startingPosition; }
    BaseBulletMovement* Movement() const { return movement.Get(); }
    Framework::Character::Actor* Owner() const { return owner.Get(); }
    // Also makes the owner the dealer's owner.
    void SetOwner(Framework::Character::Actor* actor);
    HitTargetEvent OnHitTarget;
    // Raised by StartBullet right after the template's start event, for companions that subscribe in
    // code (the template's own lists go back to the template's at every spawn).
    BulletEvent OnBulletStart;

    virtual void StartBullet();
    // After a landed hit; nothing in the base.
    virtual void OnImpact(Framework::Character::Actor* target) {}
    // Readies the bullet for its next flight: counters, target and the movement.
    virtual void Reset();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    virtual void EngineAwake();
    virtual void EngineEnable();
    virtual void EngineDisable() {}
    virtual void EngineUpdate();

private:
    void SpawnEffect(engine::GameObject* effect);

    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<engine::GameObject> lastHitEffect;
    engine::Ref<engine::GameObject> critHitEffect;
    engine::Ref<Framework::Damage::DamageDealer> damageDealer;
    int enemyLayer = 0;
    float maxDistance = 0;
    bool dealDamageOnContact = true;
    bool destroyOnImpact = true;
    bool destroyOnMaximumDistance = true;
    int targetNumber = 1;
    bool requireInsideCollider = false;
    float maxOffsetY = 0;
    engine::EventList onStartBullet;
    engine::EventList maxDistanceEvent;
    engine::EventList hitEvent;

    engine::Vector3 startingPosition{};
    engine::Transform* trans = nullptr;
    int targetCount = 0;
    int sourceSkillId = 0;
    engine::Ref<Framework::Character::Actor> owner;
    engine::Ref<BaseBulletMovement> movement;
    engine::Ref<engine::Collider2D> col;
    Framework::Damage::TemplateValues templateValues;
};

}  // namespace BrackwynGames::Bullet2D
