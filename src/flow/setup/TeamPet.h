#pragma once
// A side's pet in a battle: every hero of the team joins the scene's pet service as a member of the side
// (0 the player's, 1 the opponent's), then the pet spawns beside the leader, follows a living member and
// hands it the pet's buff item. A scene without the pet service, an id outside its table and a team
// without a leader spawn nothing. Every battle mode that fields the player's team calls SpawnEquipped
// once, after its heroes stand; the arena also fields its opponent's pet on side 1.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Framework::Character {
class Actor;
}

namespace team_pet {

void Spawn(const std::vector<Framework::Character::Actor*>& team, Framework::Character::Actor* leader,
           int idPet, int side = 0);
// Side 0 with the profile's equipped pet.
void SpawnEquipped(const std::vector<Framework::Character::Actor*>& team,
                   Framework::Character::Actor* leader);

// The dump of a side's pet: its template, the template of the hero it follows and whether it stands;
// null without a pet.
nlohmann::json Dump(int side = 0);

}  // namespace team_pet
