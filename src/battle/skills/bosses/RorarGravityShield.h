#pragma once
// The Rorar boss's gravity shield: a status that slows its wearer harder each second, in three steps
// (after 1 s the wearer keeps 70% of its speed, after 2 s 40%, after 3 s 10%, before other modifiers),
// and tints it light blue while it lasts. Its end takes the slow and the tint away.
#include <memory>

#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Status {

class RorarGravityShield : public ActorStatus {
public:
    static constexpr float STAGE_SLOWS[3] = {-0.3f, -0.6f, -0.9f};

    RorarGravityShield();
    int Stage() const { return _currentDebuffStage; }
    float SlowValue() const { return _speedMod->Value(); }
    // The actor of the status's source object, kept at start.
    Character::Actor* Rorar() const { return _rorar.Get(); }

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _speedMod;
    engine::Ref<Character::Actor> _rorar;
    float _durationTimer = 0;
    int _currentDebuffStage = 0;
};

}  // namespace Framework::Status
