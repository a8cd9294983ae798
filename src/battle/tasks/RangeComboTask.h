#pragma once
// The ranged counterpart of the melee combo: plays a combo of shooting animations, fires a volley of
// projectiles at the current target on each swing's firing event, steps forward on "move", and at each
// combo point ("chuyen") goes on to the next swing while the AI or the held attack button asks for it.
#include <string>
#include <vector>

#include "battle/tasks/IBulletNumberChangable.h"
#include "battle/tasks/IComboEvent.h"
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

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

class RangeComboTask : public SkillTask, public IBulletNumberChangable, public IComboEvent {
public:
    // Projectile i of a volley starts this far below the one before it.
    static constexpr float VOLLEY_SPACING = 0.2f;

    int BulletNumber() const override { return _bulletNumber; }
    void SetBulletNumber(int number) override { _bulletNumber = number; }
    engine::UiEvent<>& EndPerComboHitEvent() override { return _endPerComboHit; }
    int CurrentAnimationIndex() const { return _currentAnimationIndex; }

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
    bool AiOn() const;
    void Attack();
    void MoveForward();
    void ComboPoint();
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e);

    std::vector<std::string> _animations;
    float _moveForwardDistance = 0.1f;
    engine::Ref<engine::GameObject> _firePoint;
    engine::Ref<engine::GameObject> _bulletTemplate;
    int _bulletNumber = 1;
    std::string _eventName;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _syncTimeScale = false;
    std::string _soundKey;
    engine::UiEvent<> _endPerComboHit;

    const engine::EventData* _attackEventData = nullptr;
    const engine::EventData* _moveEventData = nullptr;
    const engine::EventData* _comboEventData = nullptr;
    std::string _currentAnimation;
    int _currentAnimationIndex = 0;
    bool _canCombo = false;
    bool _endCombo = false;
    bool _canCheckingCombo = false;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Tasks
