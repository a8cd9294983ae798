#pragma once
// The link of an evasive state to its unit's dash: finds the skill with id 6 once, at machine
// initialisation, checks that it is a dash, and calls back whenever that dash ends (whoever cast it).
#include <functional>

#include "engine/Ref.h"

namespace engine {
class Behaviour;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Character {

class Actor;
class IDashSkill;

class DashLink {
public:
    // Looks the dash up on the actor and subscribes owner's onExit to its exit event (once per link).
    // A unit without a dash skill is a template error: it is logged, and the link stays empty.
    void Connect(Actor* actor, engine::Behaviour* owner, std::function<void()> onExit);
    Skills::BaseSkill* Skill() const { return _skill.Get(); }
    // The distance of one dash; 0 without a dash.
    float Distance() const;
    bool IsExecuting() const;
    // Stops the dash when it is still executing.
    void StopIfExecuting();

private:
    engine::Ref<Skills::BaseSkill> _skill;
    bool _connected = false;
};

}  // namespace Framework::Character
