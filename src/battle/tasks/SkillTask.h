#pragma once
// The base of every task node that acts for a skill: binds the node to its skill and caster, lets chosen
// nodes perform the skill's casting step and start its cooldown (for skills that leave those to their
// tasks), and settles the node when the skill is stopped.
#include "engine/Ref.h"
#include "battle/tasks/IStopHandler.h"
#include "battle/tasks/Task.h"

namespace Framework::Character {
class Actor;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Tasks {

class SkillTask : public BrackwynGames::TaskManagement::Task, public IStopHandler {
public:
    Character::Actor* Caster() const { return _actor.Get(); }
    void SetCaster(Character::Actor* actor);
    Skills::BaseSkill* Skill() const { return _skill.Get(); }
    // The bound skill's id, else the configured one.
    int SkillId() const;

    void EngineAwake() override;
    void Begin() override;
    void End() override;
    // Offers to start a manual cooldown not yet running, completes the node and interrupts it.
    void OnStop() override;
    // Ends what the node runs; called for every node below a stopped skill, also idle ones.
    virtual void Interrupt() {}

    void Fields(engine::FieldVisitor& f) override;

private:
    int _skillId = 0;
    bool _invokeCastingSkill = false;
    bool _cooldownAtBegin = false;
    bool _cooldownAtEnd = false;
    engine::Ref<Skills::BaseSkill> _skill;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Tasks
