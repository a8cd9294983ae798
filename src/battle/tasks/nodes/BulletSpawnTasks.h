#pragma once
// Projectiles put into the battle outside the ranged attacks: volleys crossing the field from side to
// side, throws on an animation event, child projectiles scattered around a projectile, a surface left
// behind by one, the counting snowman attack, and objects lobbed at random points around the node.
#include <string>
#include <vector>

#include "battle/tasks/SkillTask.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace engine {
struct EventData;
class Transform;
}  // namespace engine
namespace BrackwynGames::Bullet2D {
class Bullet2D;
class Throwable2D;
}  // namespace BrackwynGames::Bullet2D
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

// Fire points are paired by index across the two sides; only the pairs both sides have are used (a
// mismatch is logged once).
class BothSideBulletTask : public SkillTask {
public:
    int Fired() const { return _fired; }
    void EngineAwake() override;
    void Begin() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void Volley();

    std::vector<engine::Ref<engine::Transform>> _leftFP;
    std::vector<engine::Ref<engine::Transform>> _rightFP;
    engine::Ref<engine::GameObject> _bulletTemplate;
    int _bulletPerAttack = 0;
    int _numberOfAttack = 0;
    float _period = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _firing = false;
    int _volley = 0;
    float _wait = 0;
    int _fired = 0;
};

class ThrowTask : public SkillTask {
public:
    void EngineStart() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _throwableTemplates;
    std::string _animation;
    engine::Ref<engine::Transform> _firePoint;
    std::string _eventName;
    bool _random = true;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    const engine::EventData* _eventData = nullptr;
};

class SnowManAttack : public SkillTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _effect;
    int _limit = 0;
    engine::Ref<engine::GameObject> _bigSnowManTemplate;
};

class SpawnBulletAround : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _bulletTemplate;
    int _numberOfBullet = 0;
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _radius = 0;
};

class SpawnSurfaceBullet2D : public BrackwynGames::TaskManagement::Task {
public:
    engine::GameObject* SurfaceTemplate() const { return _surfaceTemplate.Get(); }
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _surfaceTemplate;
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
};

// Lobs its number of thrown objects (each a template picked at random) from its fire point to random
// points of its bound around the node, never lower or higher than the battlefield's lane; then completes.
class SpawnThrowableObject : public BrackwynGames::TaskManagement::Task {
public:
    static constexpr float LANE_Y_LOW = -2.8f;
    static constexpr float LANE_Y_HIGH = 1.4f;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _throwableTemplates;
    engine::Ref<engine::Transform> _firePoint;
    int _spawnAmount = 1;
    BrackwynGames::Util::Bound2D _bound;
};

}  // namespace Framework::Tasks
