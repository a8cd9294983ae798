#pragma once
// Rolls its own dice; the face drawn (by the dice weights) sets a damage bonus of base × (face + 1) on
// another skill's dealer for that skill's next casts, counted from this cast: casts up to the buffed
// number carry it, the one after clears it.
#include "battle/skills/BaseSkill.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
class TemporaryAttributeEffect;
}  // namespace Framework::Damage

namespace Framework::Skills {

class LuckStealer : public BaseSkill {
public:
    int ResultIndex() const { return _resultIndex; }
    bool DoneRolling() const { return _doneRolling; }
    int CastCount() const { return _castCount; }
    // The bonus value now on the buffed skill's dealer.
    float CurrentBonus() const;

    void EngineAwake() override;
    void EngineDestroy() override;
    void OnRotationComplete();
    void OnCastingMonitorSkill();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;

private:
    void SetBonus(float value);
    void ShowEffect(bool on);
    void KillTweens();

    engine::Ref<engine::Transform> _diceTrans;
    float _jumpHeight = 0.5f;
    float _rollDuration = 1;
    float _showResultDuration = 1;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<BaseSkill> _skill;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<Damage::TemporaryAttributeEffect> _damageEffect;
    float _baseBuffDamagePercentage = 0;
    int _buffedAttackNumber = 1;
    engine::Vector3 _rot{1, 1, 1};
    float _timer = 0;
    int _castCount = 0;
    int _resultIndex = 0;
    bool _doneRolling = false;
    bool _rolling = false;
    int _tweens[3] = {0, 0, 0};
    engine::Ref<BaseSkill> _monitored;
};

}  // namespace Framework::Skills
