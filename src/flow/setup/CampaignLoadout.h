#pragma once
// What a battle controller hands the battle core at the start: the enemy list that caps team-1 summons
// and lists spawned props, each hero's red item and artifact, and the store that item experience goes to.
#include "battle/tasks/items/ItemManager.h"

namespace Framework::Character {
class Actor;
}
class SetDataRavudeGamePlay;

namespace CampaignLoadout {

// Item experience goes to the hero's experience in the profile, through the battle set-up context.
class ProfileExperienceStore final : public Framework::Items::IExperienceStore {
public:
    void AddExperience(int heroId, int amount) override;
};

// The scene's enemy roster counts and lists the set-up context's live enemies (nothing without a roster).
void BindEnemyRoster();
// The hero's red item (none for a negative id) and, when it wears one, its artifact at its level, as the
// calculator just computed them for it.
void GiveItems(Framework::Character::Actor* hero, const SetDataRavudeGamePlay& computed);

}  // namespace CampaignLoadout
