#pragma once
// The companions and variants of projectiles: a prop lobbed on a ballistic arc in its own frame
// (Throwable2D), a push that shoves the enemies a bullet overlaps along its flight (BulletPushBack), the
// hand-over of a bullet's enemy layers to an area node it carries (BulletTargetMaskAdapter), and the mini
// sun that lingers after impact and turns shackled enemies its blast kills into damaging ground.
#include <cstdint>
#include <map>
#include <set>

#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"

namespace Framework::Tasks {
class AreaDamageTask;
}

namespace Framework {

// A component that takes a layer mask of targets (area push-backs, black holes, area damage on bullets).
class ITargetMask {
public:
    virtual ~ITargetMask() = default;
    virtual void SetTargetMask(int32_t mask) = 0;
    virtual int32_t TargetMask() const = 0;
};

class BulletPushBack : public engine::Behaviour {
public:
    float speed = 10;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    std::map<int, engine::Ref<engine::Transform>> _pushed;
};

class BulletTargetMaskAdapter : public engine::Behaviour {
public:
    void OnStart(BrackwynGames::Bullet2D::Bullet2D* bullet);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    ITargetMask* _receiver = nullptr;  // a component of this very object
};

class ShackleMiniSunBullet : public BrackwynGames::Bullet2D::Bullet2D {
public:
    int Count() const { return count; }
    void StartBullet() override;
    void OnImpact(Character::Actor* target) override;
    void OnDamage(Character::Actor* actor);
    void OnActorDie(Character::Actor* actor);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

private:
    engine::Ref<engine::GameObject> renderer;
    engine::Ref<Tasks::AreaDamageTask> areaDamage;
    engine::Ref<engine::GameObject> surfacePrefab;
    int maxSpawnNumber = 1;
    float chance = 1;
    float duration = 1;
    int count = 0;
    bool startTimer = false;
    float timer = 0;
    std::set<int> targetLookup;  // object ids of the actors its blast damaged
};

}  // namespace Framework

namespace BrackwynGames::Bullet2D {

class Throwable2D : public engine::Behaviour {
public:
    bool yZ = false;
    float firingAngle = 45;
    float gravity = 9.8f;
    bool lookAtDestination = false;
    float rotationSpeed = 5;
    engine::EventList onReachTargetEvent;

    engine::Transform* CachedTransform() const { return transform(); }
    float VHorizontal() const { return vHorizontal; }
    float VVertical() const { return vVertical; }
    float FlightDuration() const { return flightDuration; }
    bool Flying() const { return _throw; }
    void Throw(engine::Vector3 target);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float vHorizontal = 0, vVertical = 0, flightDuration = 0, elapseTime = 0;
    bool _throw = false;
};

}  // namespace BrackwynGames::Bullet2D
