#pragma once
// The base of every task node that acts for a skill: binds the node to its skill and caster, lets chosen
// nodes perform the skill's casting step and start its cooldown (for skills that leave those to their
// tasks), settles the node when the skill is stopped, and keeps the node's subscription to the caster's
// animation events.
#include "battle/tasks/IStopHandler.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine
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

protected:
    void OnDestroy() override;
    // Sends the caster's animation events to OnAnimationEvent until the node is destroyed.
    void SubscribeAnimationEvents(Character::Actor* caster);
    virtual void OnAnimationEvent(engine::TrackEntry&, const engine::Event&) {}
    // Plays the caster's animations at its attack time scale, when it has attributes.
    void FollowAttackTimeScale() const;
    // The player, not the AI, steers the caster away from its facing during a basic attack.
    bool PlayerSteersAway() const;

private:
    int _skillId = 0;
    bool _invokeCastingSkill = false;
    bool _cooldownAtBegin = false;
    bool _cooldownAtEnd = false;
    engine::Ref<Skills::BaseSkill> _skill;
    engine::Ref<Character::Actor> _actor;
    engine::Ref<Character::Actor> _subscribedCaster;
};

}  // namespace Framework::Tasks
