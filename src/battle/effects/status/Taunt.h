#pragma once
// Taunt: the unit may only attack its taunter (the unit that gave the status) with its basic attack,
// which it casts without cooldown; its other skills are locked and it cannot dodge or panic.
#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"

namespace Framework::Status {

class Taunt : public ActorStatus {
public:
    Character::Actor* Taunter() const { return _target.Get(); }

protected:
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<Character::Actor> _target;
};

}  // namespace Framework::Status
