#pragma once
// The task node of a ranged shot: fires one pooled projectile at the caster's current target from its
// fire point, or one per aim marker, at once or on its animation's firing event, and waits for the
// shooting animation to end. Each projectile gets the caster, its enemy layers, the skill id and a copy
// of the node's damage before it starts.
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "battle/tasks/SkillTask.h"

namespace engine {
class GameObject;
struct EventData;
struct Event;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class RangeTask : public SkillTask {
public:
    engine::GameObject* BulletTemplate() const { return _bulletTemplate.Get(); }
    engine::UiEvent<>& OnSpawnBullet() { return _onSpawnBullet; }

    void EngineAwake() override;
    void EngineStart() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void Attack();
    // Spawns one projectile at the fire point, aimed at target (none allowed) or at a marker's position.
    void Fire(engine::Transform* target, bool setTargetPosition, engine::Vector3 targetPosition);
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e);

    std::string _animation;
    engine::Ref<engine::GameObject> _firePoint;
    std::string _eventName;
    engine::Ref<engine::GameObject> _bulletTemplate;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _aimTrans;
    bool _syncTimeScale = false;
    bool _poolingBullet = false;
    int _preAllocation = 5;
    std::string _soundKey;
    engine::UiEvent<> _onSpawnBullet;
    const engine::EventData* _eventData = nullptr;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Tasks
