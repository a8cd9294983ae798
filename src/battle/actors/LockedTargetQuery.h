#pragma once
// Locks on to the first enemy in list order within _radius and keeps it, however far it moves, until it
// dies or goes inactive.
#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class LockedTargetQuery : public engine::Behaviour, public ITargetQuery {
public:
    Actor* GetTarget(const ActorList& targets) override;
    void Initialize(Actor* actor) override { _actor = actor; }
    void ForceUpdateTarget() override { _currentTarget = RadiusQuery(); }
    void Tick() override {}

    void Fields(engine::FieldVisitor& f) override;

private:
    Actor* RadiusQuery() const;

    float _radius = 20;
    engine::Ref<Actor> _actor;
    engine::Ref<Actor> _currentTarget;
};

}  // namespace Framework::Character
