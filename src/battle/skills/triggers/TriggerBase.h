#pragma once
// What the skill triggers share: the skill they fire (set on the template, else the skill on their own
// object), the nearest scheduler and actor, and the spawned task-graph skills they cast and give back
// to the pool once each has finished.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class Actor;
class ISkillEngine;
}  // namespace Framework::Character

namespace Framework::Skills {

class BaseSkill;

class TriggerBase : public engine::Behaviour {
public:
    // The configured skill, else the one on this object.
    BaseSkill* Skill() const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    Character::ISkillEngine* Scheduler() const;
    Character::Actor* Owner() const { return _actor.Get(); }
    // The skill's caster, else the nearest actor.
    Character::Actor* Caster() const;
    int CasterObjectId() const;
    // Spawns each template under this object as a task-graph skill of the caster, casts it and gives it
    // back to its pool when its execution ends.
    void CastSpawnedSkills(const std::vector<engine::Ref<engine::GameObject>>& templates);

    engine::Ref<BaseSkill> _skill;

private:
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Skills
