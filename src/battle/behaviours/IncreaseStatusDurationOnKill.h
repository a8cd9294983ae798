#pragma once
// Lengthens the status on its object by a fixed amount each time the status's source makes a kill while
// the status runs.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Util {

class IncreaseStatusDurationOnKill : public engine::Behaviour {
public:
    void OnKilledBy(Character::Actor* killed, Character::Actor* killer, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _amount = 0;
    engine::Ref<Status::BaseStatus> _status;
};

}  // namespace Framework::Util
