#pragma once
// A ranged skill that plays a combo animation and fires one projectile at each firing event of it; without
// an animation or an event name it fires once at the cast and ends.
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
struct Event;
struct EventData;
class GameObject;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class RangeCombo : public BaseSkill {
public:
    engine::GameObject* BulletTemplate() const { return _bulletTemplate.Get(); }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void EngineEnable() override { BaseSkill::EngineEnable(); }
    void EngineDisable() override { BaseSkill::EngineDisable(); }
    void EngineAwake() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void Attack();
    void OnAttack(engine::TrackEntry& entry, const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    std::string _animation;
    engine::Ref<engine::GameObject> _firePoint;
    std::string _eventName;
    engine::Ref<engine::GameObject> _bulletTemplate;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _waitRespondingDuration = 5;  // kept in the configuration; nothing reads it
    bool _syncTimeScale = false;
    bool _poolingBullet = false;
    int _preAllocation = 5;
    std::string _soundKey;
    engine::UiEvent<> _onSpawnBullet;
    const engine::EventData* _eventData = nullptr;
    engine::Ref<Character::Actor> _target;
    CasterEvents _events;
};

}  // namespace Framework::Skills
