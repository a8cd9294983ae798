#pragma once
// Always targets the one unit set on the template (while some enemy is registered at all).
#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::TargetFilter {

class FocusSingleTargetQuery : public engine::Behaviour, public Character::ITargetQuery {
public:
    Character::Actor* GetTarget(const Character::ActorList&) override { return _target.Get(); }
    void Initialize(Character::Actor*) override {}
    void ForceUpdateTarget() override {}
    void Tick() override {}

    Character::Actor* Target() const { return _target.Get(); }
    void SetTarget(Character::Actor* target) { _target = target; }

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::Actor> _target;
};

}  // namespace Framework::TargetFilter
