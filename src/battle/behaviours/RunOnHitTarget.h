#pragma once
// Runs its scene-configured event for every unit an area attack damages (a sound, a flash, a spawn).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Tasks {
class AreaDamageTask;
}

namespace Framework::Util {

class RunOnHitTarget : public engine::Behaviour {
public:
    engine::UiEvent<>& OnHit() { return _onHit; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDealDamage(Character::Actor* target);

    engine::Ref<Tasks::AreaDamageTask> _areaDamage;
    engine::UiEvent<> _onHit;
    engine::Ref<Tasks::AreaDamageTask> _subscribed;
};

}  // namespace Framework::Util
