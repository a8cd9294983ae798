#pragma once
// The small control statuses that each take one thing away: Silence the button skills, Disarm the basic
// attack, Blind the accuracy of the basic attack (through an on-hit effect on its dealer), and Shock,
// a marker whose visual floats over the head.
#include "battle/effects/status/ActorStatus.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class BaseDamageEffect;
class DamageDealer;
}  // namespace Framework::Damage

namespace Framework::Status {

class Silence : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class Disarm : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;
};

class Blind : public ActorStatus {
protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    engine::Ref<Damage::BaseDamageEffect> _tempEffect;
    engine::Ref<Damage::DamageDealer> _damageDealer;
};

class Shock : public ActorStatus {
protected:
    void OnBegin(Character::Actor& actor) override { RaiseOverHead(actor); }
};

}  // namespace Framework::Status
