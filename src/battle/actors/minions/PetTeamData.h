#pragma once
// One side's pet record: the side's possible masters in the order they were added, the master the pet
// follows now, the pet itself and the buff item the pet gives each master it takes.
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
class IBattleItemManager;
}  // namespace Framework::Character

namespace Framework::Pet {

class PetTeamData {
public:
    int TeamId = 0;
    engine::Ref<Character::Actor> CurrentMaster;
    std::vector<engine::Ref<Character::Actor>> Members;
    engine::Ref<Character::Actor> CurrentPet;
    engine::Ref<engine::Asset> BuffData;

    PetTeamData() { Members.reserve(3); }

    // Moves the pet on to the first living member other than the current master: it runs after that
    // member, takes its gold bonus and gives it the buff item. Without members the pet idles; when no
    // member qualifies the pet keeps its master and its state.
    void NextMaster(Character::IBattleItemManager* itemManager);
};

}  // namespace Framework::Pet
