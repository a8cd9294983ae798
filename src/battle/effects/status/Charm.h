#pragma once
// Charm: the unit fights for the other side, weakly (its attack and the damage it receives cut by 90 %),
// under its AI and with only its basic attack; at the end it goes back to its own team and its player
// input returns to the state it had.
#include <memory>

#include "battle/effects/status/ActorStatus.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Status {

class Charm : public ActorStatus {
public:
    static constexpr float DAMAGE_CUT = -0.9f;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    int _originalTeamId = 0;
    bool _playerInputActive = false;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _damageMod;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _damageReceiveMod;
};

}  // namespace Framework::Status
