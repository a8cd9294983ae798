/*
 * Hands a hero's or monster's skill levels to the upgrader on its game object, either one stored
 * level per skill with locks for the unlearned ones, or one index for all.
 */
#include "battle/skills/upgraders/SkillLevels.h"

#include "battle/actors/Actor.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/upgraders/BaseLevelUpgrader.h"
#include "engine/GameObject.h"

namespace Framework::Skills {

void ApplyStoredSkillLevels(Character::Actor& actor, std::span<const int> storedLevels) {
    auto* upgrader = actor.gameObject()->GetInterface<BaseLevelUpgrader>();
    Character::ISkillEngine* skills = actor.SkillEngine();
    for (int id = 0; id < BaseLevelUpgrader::kSkillCount; ++id) {
        // A span shorter than kSkillCount counts as 0 for the rest: with three entries, ids 3 and
        // up are locked.
        const int stored =
            static_cast<size_t>(id) < storedLevels.size() ? storedLevels[static_cast<size_t>(id)] : 0;
        if (stored < 1) {
            if (skills && skills->GetSkillById(id)) skills->SetLockSkill(id, true);
            continue;
        }
        if (upgrader) upgrader->SetLevel(id, stored - 1);
    }
}

void ApplyFixedSkillLevel(Character::Actor& actor, int levelIndex) {
    auto* upgrader = actor.gameObject()->GetInterface<BaseLevelUpgrader>();
    if (!upgrader) return;
    for (int id = 0; id < BaseLevelUpgrader::kSkillCount; ++id) upgrader->SetLevel(id, levelIndex);
}

}  // namespace Framework::Skills
