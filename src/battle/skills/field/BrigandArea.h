#pragma once
// A skill that drops a brigand surface at the caster on an event of its casting animation and makes the
// caster the surface's master, handing it the skill's damage dealer.
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class BrigandArea : public BaseSkill {
public:
    void EngineStart() override;
    void EngineDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void OnAttack(engine::TrackEntry& entry, const engine::Event& e);

    std::string _eventName;
    engine::Ref<engine::GameObject> _briganSurface;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    const engine::EventData* _attackEventData = nullptr;
    CasterEvents _eventLink;
};

}  // namespace Framework::Skills
