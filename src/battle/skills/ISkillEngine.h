#pragma once
// The skill scheduler of a unit, reached through Actor::SkillEngine(), which hands out the shared
// do-nothing scheduler when the unit has none. Skill ids: -1 the basic attack, 0 to 2 the skill buttons,
// 6 the dash.
#include <vector>

#include "engine/Ref.h"

namespace BrackwynGames::StateMachine {
class MachineBehaviour;
}
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Character {

class ISkillEngine {
public:
    using BaseSkill = Skills::BaseSkill;
    using SkillList = std::vector<engine::Ref<BaseSkill>>;
    virtual ~ISkillEngine() = default;

    // The skill being cast now, or none.
    virtual BaseSkill* CurrentSkill() const = 0;
    // While locked the scheduler still ticks its skills and queues requests, but starts none.
    virtual void SetIsLocked(bool locked) = 0;
    virtual bool IsLocked() const = 0;
    virtual bool HasWaitingSkills() const = 0;
    // Skills that were neither auto-cast nor locked when they were added: the ones the AI may choose.
    virtual const SkillList& ActiveSkills() const = 0;
    virtual const SkillList& AllSkills() const = 0;
    virtual bool HasAvailableActiveSkill() const = 0;
    // A skill that locks the other skills is executing (the array scheduler also counts queued skills).
    virtual bool IsBusy() const = 0;
    // Called once when the actor's object is created, with the actor.
    virtual void Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) = 0;
    virtual void EngineEnable() = 0;
    virtual void EngineDisable() = 0;
    virtual void EngineStart() = 0;
    virtual void EngineDestroy() = 0;
    virtual void SetSkillVariation(int skillId, int variationId) = 0;
    // The actor's per-frame step, after its movement engine and before its status engine.
    virtual void Tick() = 0;
    virtual bool AddSkill(BaseSkill* skill) = 0;
    virtual bool RemoveSkill(BaseSkill* skill) = 0;
    // The cooldown recorded when the skill of that id was added; -1 for an id not held.
    virtual float GetDefaultCooldown(int id) const = 0;
    virtual void UpdateAvailableSkillList() = 0;
    virtual void SwapActiveSkillById(int oldSkillId, int newSkillId) = 0;
    // Requests a cast; false when refused.
    virtual bool CastSkillById(int id) = 0;
    // Queues the skill unless it is locked, without the other checks.
    virtual void ForceCastSkillById(int id) = 0;
    virtual void SetLockSkill(int id, bool isLocked) = 0;
    // Locks or unlocks the skills 0 to 2.
    virtual void SetSilence(bool silence) = 0;
    virtual BaseSkill* GetSkillById(int id) const = 0;
    virtual bool HasSkillId(int id) const = 0;
    virtual void InteruptCurrentSkill() = 0;
    virtual void InterrupAllSkills() = 0;
    virtual void ResetAllSkills() = 0;
    virtual bool CastRandomAvailableSkill() = 0;
};

}  // namespace Framework::Character
