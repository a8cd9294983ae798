#pragma once
// Damage over time: every period its own dealer hits the unit (skill id -999, no evasion, no hurt
// reaction), credited to the unit that gave it; poison tints the unit green, burning red. Adders may
// raise the running status's dealer after placing it.
#include "battle/effects/status/ActorStatus.h"
#include "battle/effects/status/PeriodTimer.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Status {

class DamageOvertime : public ActorStatus {
public:
    float Damage() const { return _damagePerSec; }
    void SetDamage(float v) { _damagePerSec = v; }
    // Changes the damage per period of this placed copy, also while it runs (its dealer follows).
    void SetRunningDamage(float v);
    float DamagePercentage() const { return _healthPercentagePerSec; }
    void SetDamagePercentage(float v) { _healthPercentagePerSec = v; }
    float Period() const { return _period; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }
    int TargetId = -1;
    Character::Actor* Owner() const { return _owner.Get(); }
    engine::Color Tint() const { return _color; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void EngineAwake() override;
    void OnBegin(Character::Actor& actor) override;
    void OnTick(Character::Actor& actor) override;
    void OnFinish(Character::Actor& actor) override;

private:
    float _damagePerSec = 0;
    float _healthPercentagePerSec = 0;
    float _period = 1;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    PeriodTimer _timer;
    engine::Ref<Character::Actor> _owner;
    engine::Color _color = engine::Color::White();
};

}  // namespace Framework::Status
