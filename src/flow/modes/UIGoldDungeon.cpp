/*
 * Supplies what the gold dungeon adds to SideModeBattle: hero positions, control of the chest
 * spawner, the rising gold numbers and the figures of the result and dump. The spawner comes from
 * the serialized reference _SpawnEnemy, and the hooks here test it before use, so without one they
 * do nothing or report zeros. The gold total is not kept in this class: ResultFigure and ModeDump
 * both read coinStage from GameManager, so the two agree.
 */
#include "flow/modes/UIGoldDungeon.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/behaviours/CollectAllItems.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "flow/modes/SpawnEnemiesGoldDungeon.h"
#include "flow/setup/BattleDump.h"
#include "game/profile/GameManager.h"

void UIGoldDungeon::Fields(engine::FieldVisitor& f) {
    SideModeBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
    f("textGold", textGold);
}

engine::Vector3 UIGoldDungeon::SpawnPoint(int k) const {
    // k must not be negative, as the cast would make it a huge index. A k of kTeamSize or more
    // borrows the height of place 0 but keeps x -5.
    return {k == 0 ? -4.0f : -5.0f, kPosY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

void UIGoldDungeon::StartSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->RunReadyGo();
}

void UIGoldDungeon::StopSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->StopSpawn();
}

engine::Transform* UIGoldDungeon::SpawnerTransform() const {
    return _SpawnEnemy ? _SpawnEnemy->transform() : nullptr;
}

void UIGoldDungeon::AfterHeroPlaced(engine::GameObject* hero, Actor& actor) {
    actor.MovementEngine()->SyncGraphicDirection({1, 0, 0});
    // The collectors credit the dungeon's gold through this battle's object.
    if (auto* collector = hero->GetComponentInChildren<CollectAllItems>(true))
        collector->_UIGoldDungeon = gameObject();
}

void UIGoldDungeon::OnPickedUp(const std::string& tag, int amount, int text, engine::Transform* at) {
    SideModeBattle::OnPickedUp(tag, amount, text, at);
    // The base handles every pick-up first; only one with text 0 and a positive amount also raises
    // a number here.
    if (text == 0 && amount > 0) InstanceText(at, textGold.Get(), static_cast<float>(amount));
}

std::optional<std::int64_t> UIGoldDungeon::ResultFigure() const {
    return GameManager::Get().coinStage;
}

void UIGoldDungeon::ModeDump(nlohmann::json& out) const {
    // Fetched once and tested per field, so the dump keeps the same keys when there is no spawner.
    const SpawnEnemiesGoldDungeon* s = _SpawnEnemy.Get();
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, s ? s->levels.hp : 0);
    out["difficulty"] = GameManager::Get().key_EasyHardHelllOtherMode;
    out["goldChests"] = s ? s->listChestGold.size() : 0;
    out["monsterChests"] = s ? s->listChestEnemies.size() : 0;
    out["goldChestsBroken"] = s ? s->GoldChestsBroken() : 0;
    out["monsterChestsBroken"] = s ? s->MonsterChestsBroken() : 0;
    out["goldDrops"] = s ? s->DropsThrown() : 0;
    out["goldValue"] = s ? s->valueGold : 0;
    out["coinsPicked"] = _coinsPicked;
    out["coinStage"] = GameManager::Get().coinStage;
    out["isWin"] = Verdict().Win();
}

// The three handlers registered below are inherited, not declared in this class.
ENGINE_COMPONENT(UIGoldDungeon);
ENGINE_METHOD(UIGoldDungeon, OnclickPause);
ENGINE_METHOD(UIGoldDungeon, OnclickAutoMode);
ENGINE_METHOD(UIGoldDungeon, OnclickAutoModeSkill);
