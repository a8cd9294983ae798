#pragma once
// The common road of the ranged nodes that fire on one shooting animation: fire at once when the node
// has no animation or no firing event, else on each firing event of the playing animation; complete
// when the animation has played to its end, or earlier by the node's own rule. The kinds differ in
// where their projectiles appear and what they aim at.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
struct EventData;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class RangeShotTask : public SkillTask {
public:
    engine::GameObject* BulletTemplate() const { return _bulletTemplate.Get(); }
    Damage::DamageDealer* Dealer() const { return _damageDealer.Get(); }
    engine::UiEvent<>& OnSpawnBullet() { return _onSpawnBullet; }

    void EngineAwake() override;
    void EngineStart() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    // One firing at Begin (no animation or no event).
    virtual void Attack() = 0;
    // One firing on the animation's firing event.
    virtual void OnFiringEvent();
    // Completes the node before its animation ends.
    virtual bool CompletesEarly() const { return false; }
    // End also returns the caster to its idle animation.
    virtual bool IdleAtEnd() const { return true; }
    bool FiresOnEvent() const { return !_animation.empty() && !_eventName.empty(); }
    void FaceTarget();
    void PlaySound();
    // The caster's AI is on and no enemy is in sight.
    bool AiWithoutEnemy() const;

    std::string _animation;
    std::string _eventName;
    engine::Ref<engine::GameObject> _bulletTemplate;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _syncTimeScale = false;
    bool _poolingBullet = false;
    int _preAllocation = 5;
    std::string _soundKey;
    engine::UiEvent<> _onSpawnBullet;

private:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;

    const engine::EventData* _eventData = nullptr;
};

}  // namespace Framework::Tasks
