#pragma once
// BattleServices: what a battle controller hands the battle core at the start: the enemy list that caps
// team-1 summons and lists spawned props, and the store that item experience goes to.
#include "battle/tasks/items/ItemManager.h"

namespace BattleServices {

// Item experience goes to the hero's experience in the profile, through the battle set-up context.
class ProfileExperienceStore final : public Framework::Items::IExperienceStore {
public:
    void AddExperience(int heroId, int amount) override;
};

// The scene's enemy roster counts and lists the set-up context's live enemies (nothing without a roster).
void BindEnemyRoster();

}  // namespace BattleServices
