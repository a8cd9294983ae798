#pragma once
// Jumps behind a number of random enemies in sight one after the other (none twice) and runs the skill's
// own task graph at each one; every jump deals less damage than the one before, through the second
// modifier of the slash dealer's damage (set on the template), which is undone at exit.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class ShadowSlash : public BaseSkill {
public:
    // The number of jumps.
    int TargetNumber() const { return _executeTime; }
    void SetTargetNumber(int n) { _executeTime = n; }
    int ExecuteCount() const { return _executeCount; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void Reset() override;
    void Stop() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineAwake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExit() override;

private:
    void JumpNext();
    Character::Actor* QueryTarget();
    void TeleportNextTo(Character::Actor* target);
    void OnComplete();
    void OnCompleteMoveToNextTarget();
    void Halt();
    void SetFalloff(float value);

    int _executeTime = 1;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    float _damagePercentageLostPerJump = 0;
    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _taskRunner;
    int _executeCount = 0;
    std::vector<engine::Ref<Character::Actor>> _possibleTargets;
    engine::Ref<Character::Actor> _currentTarget;
    int _tweenId = -1;
    bool _halting = false;  // the runner's stop at exit reports a completion that must not jump again
};

}  // namespace Framework::Skills
