#pragma once
// Casts its skill through the scheduler on every n-th hit its caster takes (with a chance, and, when
// asked, only while the caster carries a status kind), runs its event list and casts spawned task-graph
// skills, which go back to the pool when done.
#include <string>
#include <vector>
#include "battle/skills/triggers/TriggerBase.h"

#include "engine/ui/UiEvent.h"

namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Skills {

class CastOnHit : public TriggerBase {
public:
    float Chance() const { return _chance; }
    void SetChance(float chance) { _chance = chance; }
    int HitCounter() const { return _hitCounter; }
    void OnHit(Character::Actor* attacker, int targetId, int skillId);
    void OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _whileInStatus = false;
    std::string _triggerStatus;
    int _hitNumberPeriod = 1;
    float _chance = 1;
    std::vector<engine::Ref<engine::GameObject>> _taskRunners;
    engine::UiEvent<> _onCasting;
    int _hitCounter = 0;
    bool _isInStatus = false;
};

}  // namespace Framework::Skills
