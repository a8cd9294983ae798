#pragma once
// The combo rules shared by the close-range and ranged combo nodes: plays a list of swing animations,
// strikes on each swing's attack event, steps forward on "move", and at each combo point ("chuyen") goes
// on to the next swing while the AI or the held attack button asks for it. A node without animations
// strikes once at Begin. The kinds differ in what a strike does.
#include <string>
#include <vector>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
struct EventData;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class ComboSkillTask : public SkillTask {
public:
    int CurrentAnimationIndex() const { return _currentAnimationIndex; }

    void EngineAwake() override;
    void EngineStart() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    // One strike of the current swing; arms the combo check through ArmComboCheck.
    virtual void Attack() = 0;
    // The AI ends the combo at a combo point before the last swing.
    virtual bool EndsComboEarly() const { return false; }
    // After moving on to the next swing the AI may continue without a new strike first.
    virtual bool AiKeepsComboArmed() const { return false; }
    // Turns to the AI's target before the first strike, not after stopping the caster.
    virtual bool FacesTargetFirst() const { return false; }

    bool AiOn() const;
    void ArmComboCheck() { _canCheckingCombo = true; }
    const std::vector<std::string>& Animations() const { return _animations; }

    engine::Ref<Damage::DamageDealer> _damageDealer;

private:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;
    void FaceTarget();
    void MoveForward();
    void ComboPoint();

    std::vector<std::string> _animations;
    float _moveForwardDistance = 0.1f;
    std::string _eventName;
    bool _syncTimeScale = false;

    const engine::EventData* _attackEventData = nullptr;
    const engine::EventData* _moveEventData = nullptr;
    const engine::EventData* _comboEventData = nullptr;
    std::string _currentAnimation;
    int _currentAnimationIndex = 0;
    bool _canCombo = false;
    bool _canCheckingCombo = false;
    bool _endCombo = false;
};

}  // namespace Framework::Tasks
