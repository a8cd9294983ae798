#pragma once
// The task node of every close-range strike: plays one animation or a combo, strikes on the animation's
// hit event with a circle swept in front of the caster, deals its dealer's damage to each enemy hit,
// announces the hit, shows hit effects, knocks targets down on critical hits and on a combo's finishing
// swing, and continues or ends the combo from the player's input or the AI.
#include <vector>

#include "battle/tasks/ComboSkillTask.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Framework::Tasks {

class MeleeTask : public ComboSkillTask {
public:
    static constexpr int NO_SKILL = -999;

    Damage::DamageDealer* Dealer() const { return _damageDealer.Get(); }
    engine::UiEvent<>& OnAttack() { return _onAttack; }
    engine::UiEvent<>& OnHit() { return _onHit; }

    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Attack() override;
    // The AI ends its combo when the last strike hit nothing.
    bool EndsComboEarly() const override;
    bool AiKeepsComboArmed() const override { return true; }

private:
    int HitSkillId() const;
    void SpawnEffect(engine::GameObject* effect, engine::Vector3 at, bool turn, float originX);

    engine::Ref<engine::GameObject> _hitEffect;
    engine::Ref<engine::GameObject> _lastHitEffect;
    engine::Ref<engine::GameObject> _critHitEffect;
    float _hitRange = 0;
    float _hitRadius = 0.3f;
    int _targetNumber = 1;
    // The status a knock-down adds; none: the battle's shared knock-down status.
    engine::Ref<engine::GameObject> _knockDownStatus;
    engine::UiEvent<> _onAttack;
    engine::UiEvent<> _onHit;

    std::vector<engine::RaycastHit2D> _hits;
};

}  // namespace Framework::Tasks
