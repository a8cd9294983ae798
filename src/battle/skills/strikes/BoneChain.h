#pragma once
// A chain strike: at the "attack" event of its casting animation it hits up to a number of enemies in
// the caster's front half within reach of a pull point, chains every survivor to the caster, and at
// "attack2" pulls the chained enemies to the pull point. Another skill of the hero can react to each
// hit through OnHitTarget. The chains go back to their pool when the skill exits.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "battle/skills/IHitTargetSkill.h"
#include "engine/Ref.h"
#include "engine/ui/ListenerList.h"

namespace engine {
struct Event;
struct EventData;
class GameObject;
class TrackEntry;
}  // namespace engine
namespace Framework {
class Chains;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class BoneChain : public BaseSkill, public IHitTargetSkill {
public:
    // Raised once per enemy a strike damages, in the strike, with that enemy.
    HitTargetEvent& OnHitTarget() override { return _onHitTarget; }

    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }
    const std::vector<engine::Ref<Character::Actor>>& Targets() const { return _targets; }
    size_t ChainCount() const { return _chains.size(); }

    void EngineAwake() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void OnStartAttack(engine::TrackEntry& entry, const engine::Event& e);
    void OnEndAttack(engine::TrackEntry& entry, const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    bool Accepts(const engine::Event& e, const engine::EventData* data) const;

    HitTargetEvent _onHitTarget;
    engine::Ref<engine::GameObject> _buff;
    int _maxTargetNumber = 1;
    float _distance = 0;
    engine::Ref<engine::GameObject> _pullPoint;
    engine::Ref<engine::GameObject> _effectPoint;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _startEffect;
    engine::Ref<engine::GameObject> _chainEffect;
    engine::Ref<engine::GameObject> _impactEffect;
    const engine::EventData* _attackEventData = nullptr;
    const engine::EventData* _endEventData = nullptr;
    std::vector<engine::Ref<Character::Actor>> _targets;
    std::vector<engine::Ref<Chains>> _chains;
    CasterEvents _events;
};

}  // namespace Framework::Skills
