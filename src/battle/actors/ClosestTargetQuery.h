#pragma once
// Targets the closest enemy that is visible, alive, inside the unit's line-of-sight trigger and (with
// the filter on) tagged; keeps it for _cooldown seconds before searching again.
#include <string>

#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class ClosestTargetQuery : public engine::Behaviour, public ITargetQuery {
public:
    Actor* GetTarget(const ActorList& targets) override;
    void Initialize(Actor* actor) override { _actor = actor; }
    void ForceUpdateTarget() override;
    void Tick() override;

    bool UsingTagFilter() const { return _usingTagFilter; }
    void SetUsingTagFilter(bool v) { _usingTagFilter = v; }
    Actor* ClosestEnemy(const ActorList& targets) const;

    void Fields(engine::FieldVisitor& f) override;

private:
    bool _usingTagFilter = false;
    std::string _tagFilter;
    float _cooldown = 0;
    engine::Ref<Actor> _actor;
    engine::Ref<Actor> _target;
    float _timer = 0;
    bool _isCooldown = false;
};

}  // namespace Framework::Character
