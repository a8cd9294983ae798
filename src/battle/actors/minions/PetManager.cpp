/*
 * Keeps one PetTeamData per team id and drives it from spawning and from two battle events.
 * AddTeamMember must run before SpawnPet, because a side gets its record with its first member.
 * SpawnPet fills the record with the pet and its buff, then lets NextMaster choose whom to follow;
 * a death of the current master runs the same choice again. The battle result is applied straight
 * to the pets.
 */
#include "battle/actors/minions/PetManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/IBattleItemManager.h"
#include "battle/actors/minions/PetBuffData.h"
#include "battle/actors/states/ActorFollowState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/behaviours/CollectAllItems.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Pet {

using Character::Actor;
using Character::BattleEvents;

void PetManager::Fields(engine::FieldVisitor& f) {
    f("_petPrefabPaths", _petPrefabPaths);
    f("_petFolder", _petFolder);
}

void PetManager::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &PetManager::OnActorDie));
    BattleEvents::Listen(BattleEvents::Key::GAME_RESULT,
                         BattleEvents::ResultHandler(this, &PetManager::OnGameResult));
}

// Mirrors OnEnable: each handler is named by the same key, object and method it was registered
// with.
void PetManager::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &PetManager::OnActorDie));
    BattleEvents::Unlisten(BattleEvents::Key::GAME_RESULT,
                           BattleEvents::ResultHandler(this, &PetManager::OnGameResult));
}

// The pointer goes into a std::map node, so adding other sides later does not invalidate it.
PetTeamData* PetManager::Team(int teamId) {
    auto it = _teams.find(teamId);
    return it == _teams.end() ? nullptr : &it->second;
}

Character::IBattleItemManager* PetManager::ItemManager() const {
    return gameObject()->engine().FindObjectOfType<Character::IBattleItemManager>();
}

// The order of calls matters, since NextMaster takes the first member that qualifies. Repeated
// actors are not filtered out.
void PetManager::AddTeamMember(Actor* actor, int teamId) {
    auto [it, created] = _teams.try_emplace(teamId);
    if (created) it->second.TeamId = teamId;
    it->second.Members.push_back(actor);
}

// The given master supplies the spawn position, the first follow target and the gold settings. The
// final NextMaster call may still choose another member, as it goes by the order of Members.
void PetManager::SpawnPet(int id, Actor* master, int teamId) {
    if (id < 0 || id >= static_cast<int>(_petPrefabPaths.size())) return;
    const std::string path = _petFolder + _petPrefabPaths[id];
    engine::GameObject* prefab = gameObject()->engine().resources().LoadTemplate(path);
    if (!prefab) {
        engine::Log::Warning("Pet {} ('{}') does not load: {}", id, path,
                             gameObject()->engine().resources().LastError());
        return;
    }
    PetTeamData* team = Team(teamId);
    if (!team || !master || !master->CachedTransform()) return;
    Actor* pet = BrackwynGames::Pooling::PoolFactory::Spawn<Actor>(
        prefab, master->CachedTransform()->position(), engine::Quaternion::Identity());
    if (!pet) return;
    // Both CurrentPet and BuffData must be set before NextMaster, which moves that pet and hands
    // out that buff.
    team->CurrentPet = pet;
    Character::IMovementEngine* movement = pet->MovementEngine();
    movement->SetUsingMovementBound(false);
    movement->SetUsingUnstuck(false);
    movement->SetUsingObstacleDetection(false);
    if (pet->HasState<Character::ActorFollowState>())
        pet->GetState<Character::ActorFollowState>()->Target = master->CachedTransform();

    auto* petCollector = pet->gameObject()->GetComponentInChildren<CollectAllItems>(true);
    auto* masterCollector = master->gameObject()->GetComponentInChildren<CollectAllItems>(true);
    if (petCollector && masterCollector) {
        // Only one UI reference is passed on: the gameplay one if the master's collector has it,
        // otherwise the gold dungeon one.
        if (masterCollector->_UIGamePlay)
            petCollector->_UIGamePlay = masterCollector->_UIGamePlay.Get();
        else
            petCollector->_UIGoldDungeon = masterCollector->_UIGoldDungeon.Get();
        petCollector->percentGold = masterCollector->percentGold;
    }
    // The buff is read from the template, not the spawned pet. A template without PetBuffData
    // clears the record's buff, so no item is given.
    auto* buff = prefab->GetComponent<PetBuffData>();
    team->BuffData = buff ? buff->PetItemData.Get() : nullptr;
    team->NextMaster(ItemManager());
}

// Deaths of other members leave the pet alone; NextMaster passes over them later through their
// Die() test.
void PetManager::OnActorDie(Actor* actor) {
    if (!actor) return;
    PetTeamData* team = Team(actor->TeamId());
    if (!team || team->CurrentMaster.Get() != actor) return;
    team->NextMaster(ItemManager());
}

// Team 0 is the heroes' side and team 1 the opposing one: with heroesWon false, team 1's pet gets
// Win and team 0's goes idle. A side without a record or a pet is skipped.
void PetManager::OnGameResult(bool heroesWon) {
    PetTeamData* winners = Team(heroesWon ? 0 : 1);
    PetTeamData* losers = Team(heroesWon ? 1 : 0);
    if (winners)
        if (Actor* pet = winners->CurrentPet.Get()) pet->Win = true;
    if (losers)
        if (Actor* pet = losers->CurrentPet.Get()) pet->ChangeState<Character::ActorIdleState>();
}

}  // namespace Framework::Pet

ENGINE_COMPONENT(Framework::Pet::PetManager);
