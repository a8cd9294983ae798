#pragma once
// The task node of a bullet pattern: while its step runs, a shot controller plays its pattern and every
// projectile the node's shot makes is armed with the caster, its enemy layers, the skill id and a copy
// of the node's damage, then started. Projectiles come from the pool. The node never completes by
// itself: it shoots for as long as its step lasts.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class PatternShot;
class ShotController;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class RangePatternTask : public SkillTask {
public:
    engine::ShotController* ShotController() const { return _shotController.Get(); }
    engine::PatternShot* PatternShot() const { return _patternShot.Get(); }
    // For nodes built in code; a new shot takes effect at the next EngineEnable.
    void SetShotController(engine::ShotController* controller);
    void SetPatternShot(engine::PatternShot* shot);
    Damage::DamageDealer* Dealer() const { return _damageDealer.Get(); }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void Begin() override;
    void End() override;
    // A stopped skill stops the pattern at once.
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void OnBulletSpawn(engine::GameObject* spawned);
    void Unsubscribe();

    engine::Ref<engine::ShotController> _shotController;
    engine::Ref<engine::PatternShot> _patternShot;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::PatternShot> _subscribedShot;
};

}  // namespace Framework::Tasks
