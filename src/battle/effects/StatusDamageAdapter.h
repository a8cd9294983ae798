#pragma once
// Lets a status's damage follow its source's attack: placed in a status template beside a damage
// dealer, it makes the source object's attribute group the dealer's base-damage group each time the
// status starts with its new source (the pool enables a status before its engine names the source, so
// binding at the start is what sees the right one). The binding lasts for one use: a source without a
// group leaves the template's damage.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Status {

class BaseStatus;

class StatusDamageAdapter : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatusStarted(BaseStatus* status);
    void Bind();

    engine::Ref<BaseStatus> _status;
    engine::Ref<Damage::DamageDealer> _damageDealer;
};

}  // namespace Framework::Status
