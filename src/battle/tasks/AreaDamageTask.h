#pragma once
// Strikes every actor of chosen layers inside a circle: once at Begin, on each strike event of its
// animation, or every period for a duration. Each damaged actor is announced with "hit" and "hittag"
// and through OnDealDamage.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/events/MulticastEvent.h"

namespace engine {
class Collider2D;
class GameObject;
struct EventData;
struct Event;
class TrackEntry;
}  // namespace engine
namespace BrackwynGames::Bullet2D {
class Bullet2D;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class AreaDamageTask : public SkillTask {
public:
    static constexpr int NO_SKILL = -999;
    using DealDamage = BrackwynGames::EventSystem::MulticastEvent<Character::Actor*>;

    int32_t EnemyMask() const { return _enemyMask; }
    void SetEnemyMask(int32_t mask) { _enemyMask = mask; }
    int TargetNumber() const { return _targetNumber; }
    // Also resizes the strike's buffer.
    void SetTargetNumber(int number);
    engine::UiEvent<>& OnHit() { return _onHit; }
    DealDamage OnDealDamage;

    void EngineAwake() override;
    void EngineStart() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void DamageArea();
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;
    void SpawnEffect(engine::GameObject* effect, engine::Vector3 at);

    engine::Ref<engine::GameObject> _hitEffect;
    engine::Ref<engine::GameObject> _lastHitEffect;
    bool _targetAllies = false;
    int32_t _enemyMask = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _center;
    float _radius = 0;
    int _targetNumber = 10;
    std::string _animationName;
    std::string _eventName;
    bool _loop = false;
    float _duration = 0;
    float _period = 0;
    bool _usingMaskOfBullet = false;
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    engine::UiEvent<> _onHit;

    const engine::EventData* _attackEventData = nullptr;
    std::vector<engine::Collider2D*> _targets;
    float _periodTimer = 0;
    float _durationTimer = 0;
};

}  // namespace Framework::Tasks
