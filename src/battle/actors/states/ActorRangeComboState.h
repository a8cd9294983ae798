#pragma once
// Chains a follow-up skill to a projectile: when the range skill's projectile reports a hit ("bhit"
// for this unit), the trigger skill is cast; when it flies out of range ("bend"), the unit returns to
// its default state. The handlers act whether or not the state is current.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class GameObject;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Character {

class ActorRangeComboState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Initialize() override;
    void OnBulletHit(engine::GameObject* owner, engine::Vector3 position);
    void OnBulletEnd(engine::GameObject* owner, engine::Vector3 position);
    void OnRangeSkillExit();
    void OnTriggerSkillExit();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Mine(engine::GameObject* owner) const;

    engine::Ref<Skills::BaseSkill> _rangeSkill;
    engine::Ref<Skills::BaseSkill> _triggerSkill;
};

}  // namespace Framework::Character
