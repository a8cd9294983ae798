#pragma once
// The task node of every close-range strike: plays one animation or a combo, strikes on the animation's
// hit event with a circle swept in front of the caster, deals its dealer's damage to each enemy hit,
// announces the hit, shows hit effects, knocks targets down on critical hits and on a combo's finishing
// swing, and continues or ends the combo from the player's input or the AI.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics/RaycastHit2D.h"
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

class MeleeTask : public SkillTask {
public:
    static constexpr int NO_SKILL = -999;

    Damage::DamageDealer* Dealer() const { return _damageDealer.Get(); }
    int CurrentAnimationIndex() const { return _currentAnimationIndex; }
    engine::UiEvent<>& OnAttack() { return _onAttack; }
    engine::UiEvent<>& OnHit() { return _onHit; }

    void EngineAwake() override;
    void EngineStart() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    int HitSkillId() const;
    bool AiOn() const;
    void Attack();
    void MoveForward();
    void ComboPoint();
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e);
    void SpawnEffect(engine::GameObject* effect, engine::Vector3 at, bool turn, float originX);

    engine::Ref<engine::GameObject> _hitEffect;
    engine::Ref<engine::GameObject> _lastHitEffect;
    engine::Ref<engine::GameObject> _critHitEffect;
    std::vector<std::string> _animations;
    float _hitRange = 0;
    float _hitRadius = 0.3f;
    float _moveForwardDistance = 0.1f;
    std::string _eventName;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    int _targetNumber = 1;
    bool _syncTimeScale = false;
    // The status a knock-down adds; none: the battle's shared knock-down status.
    engine::Ref<engine::GameObject> _knockDownStatus;
    engine::UiEvent<> _onAttack;
    engine::UiEvent<> _onHit;

    std::vector<engine::RaycastHit2D> _hits;
    const engine::EventData* _attackEventData = nullptr;
    const engine::EventData* _moveEventData = nullptr;
    const engine::EventData* _comboEventData = nullptr;
    std::string _currentAnimation;
    int _currentAnimationIndex = 0;
    bool _canCombo = false;
    bool _canCheckingCombo = false;
    bool _endCombo = false;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Tasks
