#pragma once
// A health that is the unit's remaining lifetime in seconds: it drains by itself every frame (unless
// invincible) and hears neither hits nor heals. When it runs out it raises "hduend" then "hzero" and
// brings the unit's other health part (of the kind named on the template) down to 0 as well.
#include <string>

#include "battle/actors/HealthBase.h"
#include "engine/Ref.h"

namespace Framework::Character {

class HealthDuration : public HealthBase {
public:
    HealthDuration() : HealthBase(0) {}

    void SetCurrentHealth(float value) override;
    void Initialize() override;

    IHealth* ForcedZeroHealth() const { return _forcedZeroHealth.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    std::string _forcedZeroHealthType;  // registered class name of the linked health part
    engine::Ref<IHealth> _forcedZeroHealth;
};

}  // namespace Framework::Character
