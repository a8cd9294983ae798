#pragma once
// Makes the damage calculator on its object immune to each listed damage type, for the unit's life.
#include <vector>

#include "battle/effects/DamageType.h"
#include "engine/Component.h"

namespace Framework::Util {

class SetImmuneDamage : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply();

    std::vector<Damage::DamageType> _damageTypes;
};

}  // namespace Framework::Util
