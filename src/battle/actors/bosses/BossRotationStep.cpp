/*
 * Walks the table in order, so repeated calls move through it one cast at a time.
 */
#include "battle/actors/bosses/BossRotationStep.h"

#include "battle/actors/bosses/BossCasts.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool RunNextStep(std::span<const BossRotationStep> steps, BossRotationCounts& counts,
                 Character::ISkillEngine& skills) {
    for (const BossRotationStep& step : steps) {
        // A reference into the boss's own counts; steps naming the same count share it.
        int32_t& count = counts.*step.count;
        if (count >= step.limit) continue;
        // Counted before the request and whatever comes of it, so a Normal cast that is refused
        // still uses up one turn.
        ++count;
        switch (step.cast) {
            case BossRotationStep::Cast::RandomBasic:
                BossCasts::RandomBasic(skills);
                break;
            case BossRotationStep::Cast::Force:
                skills.ForceCastSkillById(step.skillId);
                break;
            case BossRotationStep::Cast::Normal:
                skills.CastSkillById(step.skillId);
                break;
        }
        return true;
    }
    return false;
}

}  // namespace Framework::AI
