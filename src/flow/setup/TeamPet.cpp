/*
 * Hands a battle team to the scene's PetManager and reports the resulting pet as JSON, doing
 * nothing when the scene has no such service.
 */
#include "flow/setup/TeamPet.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/minions/PetManager.h"
#include "engine/GameObject.h"
#include "game/profile/GameManager.h"

namespace team_pet {

// The heroes join the side before SpawnPet runs, so the pet's team is already filled when it
// appears. Empty slots are skipped, but a missing leader stops everything before any hero is
// added.
void Spawn(const std::vector<Framework::Character::Actor*>& team, Framework::Character::Actor* leader,
           int idPet, int side) {
    auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
    if (!pets || !leader) return;
    for (Framework::Character::Actor* hero : team)
        if (hero) pets->AddTeamMember(hero, side);
    pets->SpawnPet(idPet, leader, side);
}

void SpawnEquipped(const std::vector<Framework::Character::Actor*>& team,
                   Framework::Character::Actor* leader) {
    Spawn(team, leader, GameManager::Get().idPet);
}

// Each link, from service to team to pet, may be absent and then gives JSON null. A pet without a
// master is still dumped, with a null "master".
nlohmann::json Dump(int side) {
    auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
    Framework::Pet::PetTeamData* team = pets ? pets->Team(side) : nullptr;
    Framework::Character::Actor* pet = team ? team->CurrentPet.Get() : nullptr;
    if (!pet) return nullptr;
    Framework::Character::Actor* master = team->CurrentMaster.Get();
    return {{"template", pet->gameObject()->name()},
            {"master", master ? nlohmann::json(master->gameObject()->name()) : nlohmann::json(nullptr)},
            {"active", pet->gameObject()->activeInHierarchy()}};
}

}  // namespace team_pet
