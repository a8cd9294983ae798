#pragma once
// The scene service of pets: spawns each side's pet beside its leading hero, makes it follow a living
// member of the side, hands that member the pet's buff item and moves the pet on when its master dies.
// When the battle result is announced the winning side's pet cheers and the other idles. Listens while
// enabled.
#include <map>
#include <string>
#include <vector>

#include "battle/actors/minions/PetTeamData.h"
#include "framework/util/SceneSingleton.h"

namespace Framework::Character {
class Actor;
class IBattleItemManager;
}  // namespace Framework::Character

namespace Framework::Pet {

class PetManager : public BrackwynGames::Util::SceneSingleton<PetManager> {
public:
    // Where pet templates live by default; each entry of the path table is relative to the folder.
    static constexpr const char* DefaultPetFolder = "units/pets/";

    void AddTeamMember(Character::Actor* actor, int teamId);
    // Spawns pet number id for a side whose members were added; nothing for an id outside the table,
    // a template that does not load or has no actor, or a side without members.
    void SpawnPet(int id, Character::Actor* master, int teamId);

    // The side's record, none before its first member was added.
    PetTeamData* Team(int teamId);
    const std::vector<std::string>& PetPrefabPaths() const { return _petPrefabPaths; }

    void OnActorDie(Character::Actor* actor);
    void OnGameResult(bool heroesWon);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Character::IBattleItemManager* ItemManager() const;

    std::vector<std::string> _petPrefabPaths;
    std::string _petFolder = DefaultPetFolder;
    std::map<int, PetTeamData> _teams;
};

}  // namespace Framework::Pet
