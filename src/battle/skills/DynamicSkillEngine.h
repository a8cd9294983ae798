#pragma once
// The skill scheduler in use: like the array scheduler, but its skill set can change during the battle
// (skills added and removed, skill variations switched), it ticks only the skills it files (those on the
// direct children of its object, plus added ones), equal-priority requests queue behind each other instead of
// being refused, and every current skill can be interrupted.
#include <vector>

#include "battle/skills/SkillEngine.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class SkillVariation;

class DynamicSkillEngine : public SkillEngine {
public:
    bool IsBusy() const override;
    void Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) override;
    // False when the skill is listed already or its id is filed by another skill (logged).
    bool AddSkill(BaseSkill* skill) override;
    bool RemoveSkill(BaseSkill* skill) override;
    void SwapActiveSkillById(int oldSkillId, int newSkillId) override;
    void InteruptCurrentSkill() override;
    // Files alternative variationId of every variation of slot skillId in place of its current one.
    void SetSkillVariation(int skillId, int variationId) override;
    const std::vector<engine::Ref<SkillVariation>>& SkillVariations() const { return _skillVariations; }

private:
    std::vector<engine::Ref<SkillVariation>> _skillVariations;
};

}  // namespace Framework::Skills
