#pragma once
// Makes its unit flash white whenever a landed hit names the unit's own object as the defender.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Util {

class FlashingOnHit : public engine::Behaviour {
public:
    void OnHit(Character::Actor* attacker, int defenderId, int skillId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Util
