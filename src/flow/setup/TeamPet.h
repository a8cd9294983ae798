#pragma once
// The player's pet in a battle: every hero of the team joins the scene's pet service as a member of side
// 0, then the equipped pet (the profile's idPet) spawns beside the leader, follows a living member and
// hands it the pet's buff item. A scene without the pet service, an id outside its table and a team
// without a leader spawn nothing. Every battle mode that fields the player's team calls this once, after
// its heroes stand.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Framework::Character {
class Actor;
}

namespace team_pet {

void Spawn(const std::vector<Framework::Character::Actor*>& team, Framework::Character::Actor* leader,
           int idPet);
// The same with the profile's equipped pet.
void SpawnEquipped(const std::vector<Framework::Character::Actor*>& team,
                   Framework::Character::Actor* leader);

// The dump of side 0's pet: its template, the template of the hero it follows and whether it stands;
// null without a pet.
nlohmann::json Dump();

}  // namespace team_pet
