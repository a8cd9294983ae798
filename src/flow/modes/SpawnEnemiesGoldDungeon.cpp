/*
 * Keeps the field stocked with two kinds of chest and turns a broken one into gold or a monster.
 * RunReadyGo starts InstanceChest, which fills both lists up to their limits and schedules itself
 * again. Both kinds come from the same template, so the list a chest is in is what tells them
 * apart. EnemyDeath looks the killed object up in those lists, pays out or spawns, and removes the
 * entry, which opens a place for the next top-up.
 */
#include "flow/modes/SpawnEnemiesGoldDungeon.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "flow/loot/Drops.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/pooling/PoolFactory.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;

namespace {

const SideModeSpawn::Bound2D kGoldMonsterField{-6.5f, 6.5f, -3, 2.1f};
constexpr float kChestXLow = -6, kChestXHigh = 6, kChestYLow = -2.8f, kChestYHigh = 2;

bool Holds(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.Get() == o; });
}

}  // namespace

SpawnEnemiesGoldDungeon::Levels SpawnEnemiesGoldDungeon::MonsterLevels(int difficulty) {
    switch (difficulty) {
        case 0:
            return {1, 1, 1};
        case 1:
            return {15, 120, 14};
        case 2:
            return {27, 800, 25};
        default:
            return {};
    }
}

// This is the worth of one drop, not of a chest: a gold chest throws up to kDropsPerChest drops of
// this value.
int SpawnEnemiesGoldDungeon::GoldValue(int difficulty) {
    switch (difficulty) {
        case 0:
            return 18;
        case 1:
            return 45;
        case 2:
            return 95;
        default:
            return 0;
    }
}

void SpawnEnemiesGoldDungeon::Fields(engine::FieldVisitor& f) {
    f("_startPanel", _startPanel);
    f("_setDataEnemies", _setDataEnemies);
    f("ChestGold", ChestGold);
    f("ChestEnemies", ChestEnemies);
    f("_goldSmall", _goldSmall);
}

void SpawnEnemiesGoldDungeon::Awake() {
    // Gold and monster chests share this template, so the pool is sized for both kinds together.
    if (ChestGold) PoolFactory::WarmPool(ChestGold.Get(), kGoldChests + kMonsterChests);
    SideModeSpawn::Warm(ChestEnemies, 3);
    StartCoroutine(BattleStage::FadeOut(_startPanel));
}

void SpawnEnemiesGoldDungeon::Start() {
    // Difficulty is read once here; a later change in the profile does not reach the levels or the
    // gold value.
    const int difficulty = GameManager::Get().key_EasyHardHelllOtherMode;
    levels = MonsterLevels(difficulty);
    valueGold = GoldValue(difficulty);
}

void SpawnEnemiesGoldDungeon::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &SpawnEnemiesGoldDungeon::EnemyDeath));
    _listening = true;
}

void SpawnEnemiesGoldDungeon::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &SpawnEnemiesGoldDungeon::EnemyDeath));
    _listening = false;
}

void SpawnEnemiesGoldDungeon::RunReadyGo() {
    InstanceChest();
}

void SpawnEnemiesGoldDungeon::StopSpawn() {
    // Ends the top-up only. Chests still standing keep paying out or releasing monsters while the
    // component listens.
    if (_pendingTopUp) CancelInvoke(_pendingTopUp);
    _pendingTopUp = 0;
}

void SpawnEnemiesGoldDungeon::InstanceChest() {
    // A chest that could not be placed ends its kind's top-up: the loop never waits on missing content.
    for (int i = 0; i < kGoldChests && static_cast<int>(listChestGold.size()) < kGoldChests; ++i) {
        // The list size decides how many are missing: with three gone, three are placed. The
        // counter i caps the tries at a full set.
        engine::GameObject* chest = PlaceChest();
        if (!chest) break;
        listChestGold.emplace_back(chest);
    }
    // Runs even when the gold loop broke off, so one kind's failure does not skip the other's
    // attempt.
    for (int i = 0; i < kMonsterChests && static_cast<int>(listChestEnemies.size()) < kMonsterChests; ++i) {
        engine::GameObject* chest = PlaceChest();
        if (!chest) break;
        listChestEnemies.emplace_back(chest);
    }
    // A direct call while a top-up is waiting replaces it, which keeps a single chain of top-ups
    // going.
    if (_pendingTopUp) CancelInvoke(_pendingTopUp);
    _pendingTopUp = Invoke(
        [this] {
            _pendingTopUp = 0;
            InstanceChest();
        },
        kTopUpEvery);
}

engine::GameObject* SpawnEnemiesGoldDungeon::PlaceChest() {
    const engine::Vector3 at{engine::Random::Range(kChestXLow, kChestXHigh),
                             engine::Random::Range(kChestYLow, kChestYHigh), 0};
    return SideModeSpawn::Take(ChestGold.Get(), at);
}

void SpawnEnemiesGoldDungeon::EnemyDeath(Actor* killed, Actor*, int) {
    engine::GameObject* chest = killed ? killed->gameObject() : nullptr;
    // KILLED_BY also reports actors that are not chests, such as the monsters released here; the
    // tag filters them out.
    if (!chest || !chest->CompareTag(kChestTag)) return;
    // Copied once, so all drops, or the monster, start from the place where the chest broke.
    const engine::Vector3 p = chest->transform()->position();
    // A tagged chest in neither list is ignored. As a broken chest leaves its list below, a second
    // report for it pays nothing.
    if (Holds(listChestGold, chest)) {
        // Without a gold template no drops are made, but the chest is still removed and counted as
        // broken.
        for (int i = 0; i < kDropsPerChest && _goldSmall; ++i) {
            engine::GameObject* drop = SideModeSpawn::Take(_goldSmall.Get(), p);
            auto* gold = drop ? drop->GetComponent<AllDrop>() : nullptr;
            // An object without the drop component carries no gold and is left out of _drops.
            if (!gold) continue;
            gold->number = valueGold;
            gold->RunDoJumpGoldDungeon(p, engine::Random::Source());
            ++_drops;
        }
        // Frees the place in the list; if the entry stayed, the size would remain at the limit and
        // the top-up would not replace the chest.
        std::erase_if(listChestGold, [&](const auto& e) { return e.Get() == chest; });
        ++_goldBroken;
    } else if (Holds(listChestEnemies, chest)) {
        // The outcome is not checked: the chest is used up and counted even when no monster could
        // be placed.
        InstanceChild(p);
        std::erase_if(listChestEnemies, [&](const auto& e) { return e.Get() == chest; });
        ++_monsterBroken;
    }
}

void SpawnEnemiesGoldDungeon::InstanceChild(engine::Vector3 at) {
    // One draw picks both the template and its stat row, so they must stay in the same order: r =
    // 2 takes the third template and kFirstStatRow + 2.
    const int r = SideModeSpawn::RangeInclusive(0, 2);
    engine::GameObject* prefab =
        static_cast<size_t>(r) < ChestEnemies.size() ? ChestEnemies[static_cast<size_t>(r)].Get() : nullptr;
    SideModeSpawn::Enlist(SideModeSpawn::Take(prefab, at), _setDataEnemies.Get(), kFirstStatRow + r, levels,
                          kGoldMonsterField, false);
}

ENGINE_COMPONENT(SpawnEnemiesGoldDungeon);
