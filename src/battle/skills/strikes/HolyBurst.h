#pragma once
// A team heal: heals the caster and every hero ally in sight by shares of the caster's maximum health
// and damages the enemies close to the caster (or close to every healed ally). Released at the cast
// event of its casting animation, or in the cast itself without a casting animation.
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class GameObject;
class TrackEntry;
}  // namespace engine
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class HolyBurst : public BaseSkill {
public:
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }

    void EngineStart() override;
    void EngineDestroy() override;
    void BuffTeam();
    void DebuffEnemies(Character::Actor* centre);
    void OnCast(engine::TrackEntry& entry, const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    void ShowEffect(Character::Actor* at) const;

    engine::Ref<engine::GameObject> _effect;
    engine::Vector3 _effectOffset{};
    float _casterBuffHpPercentage = 0;
    float _allyBuffHpPercentage = 0;
    float _debuffEnemyRadius = 0.5f;
    bool _allowAlliesDamageEnemies = false;
    std::string _eventName;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    const engine::EventData* _castEventData = nullptr;
    CasterEvents _events;
};

}  // namespace Framework::Skills
