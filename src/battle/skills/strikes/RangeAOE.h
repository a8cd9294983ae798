#pragma once
// A task node that rains projectiles on random points of a circle (or of the whole movement bound), all
// at Begin or spread over a duration in timed steps. A budget of no projectiles fires nothing and
// completes at once.
#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class RangeAOE : public SkillTask {
public:
    int SpawnCount() const { return _spawnCount; }
    float SpawnStep() const { return _spawnStep; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Fire();

    engine::Ref<engine::GameObject> _bulletTemplate;
    bool _global = false;
    engine::Ref<engine::GameObject> _centerAOE;
    float _radius = 0;
    float _duration = 0;
    int _spawnNumner = 1;
    int _bulletNumberPerStep = 1;
    engine::Ref<engine::GameObject> _firePoint;
    engine::Vector2 _startOffset{};
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _distributeDamagePerBullet = false;
    bool _poolingBullet = false;
    int _preAllocation = 5;
    float _timer = 0;
    float _spawnStep = 0;
    int _spawnCount = 0;
    engine::Vector2 _center{};
};

}  // namespace Framework::Tasks
