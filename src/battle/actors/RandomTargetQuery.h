#pragma once
// Picks a random enemy every _changeTargetCooldown seconds and retaliates against an attacker that hits
// the unit, at most once every _changeOnHitCooldown seconds.
#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class RandomTargetQuery : public engine::Behaviour, public ITargetQuery {
public:
    Actor* GetTarget(const ActorList& targets) override;
    // Subscribes to "hit" for the query's whole life.
    void Initialize(Actor* actor) override;
    void ForceUpdateTarget() override;
    void Tick() override;

    void OnHit(Actor* attacker, int defenderId, int skillId);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float _changeTargetCooldown = 0;
    float _changeOnHitCooldown = 3;
    engine::Ref<Actor> _currentTarget;
    float _timer = 0;
    float _hitTimer = 0;
    bool _change = false;
    bool _canChangeOnHit = false;
    bool _subscribed = false;
};

}  // namespace Framework::Character
