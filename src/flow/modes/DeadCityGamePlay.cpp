/*
 * Runs the defence of a tower on top of SideModeBattle. The overridden hooks start and stop the
 * spawner, give the tower its health by difficulty and call the elite from the battle clock, while
 * a HEALTH_ZERO listener, kept from OnEnable to OnDisable, turns the tower's fall into a loss. The
 * flags set along the way end up in the mode's dump.
 */
#include "flow/modes/DeadCityGamePlay.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "flow/modes/SpawnEnemiesDeadCity.h"
#include "flow/setup/BattleDump.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "game/profile/GameManager.h"

using Framework::Character::BattleEvents;

float DeadCityGamePlay::TowerHealthFor(int difficulty, float current) {
    // A difficulty outside 0 to 2 leaves the tower's current value unchanged.
    return difficulty >= 0 && difficulty <= 2 ? kTowerHealth[static_cast<size_t>(difficulty)] : current;
}

void DeadCityGamePlay::Fields(engine::FieldVisitor& f) {
    SideModeBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
    f("tower", tower);
}

void DeadCityGamePlay::OnEnable() {
    SideModeBattle::OnEnable();
    // The flag pairs each Listen with one Unlisten, so a repeated OnEnable does not register the
    // handler twice and the tower's fall is not handled twice.
    if (_towerListening) return;
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &DeadCityGamePlay::HealthZero));
    _towerListening = true;
}

void DeadCityGamePlay::OnDisable() {
    SideModeBattle::OnDisable();
    if (!_towerListening) return;
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &DeadCityGamePlay::HealthZero));
    _towerListening = false;
}

engine::Vector3 DeadCityGamePlay::SpawnPoint(int k) const {
    // The first hero stands at x = 0 and the others one unit behind; an index of kTeamSize or more
    // falls back to the first entry of kPosY.
    return {k == 0 ? 0.0f : -1.0f, kPosY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

void DeadCityGamePlay::StartSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->RunReadyGo();
}

void DeadCityGamePlay::StopSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->StopSpawn();
}

engine::Transform* DeadCityGamePlay::SpawnerTransform() const {
    return _SpawnEnemy ? _SpawnEnemy->transform() : nullptr;
}

void DeadCityGamePlay::AfterSetUp() {
    hpTower = TowerHealthFor(GameManager::Get().key_EasyHardHelllOtherMode, hpTower);
    engine::GameObject* t = tower.Get();
    Framework::Character::Actor* actor = t ? t->GetInterface<Framework::Character::Actor>() : nullptr;
    if (!actor || !actor->Attribute()) return;
    actor->Attribute()->SetBaseValue(AttributeKey::HEALTH, hpTower);
    // The tower is filled up only after the new base value is in place, since MaxHealth has to be
    // read with the difficulty already applied.
    if (auto* h = actor->Health()) h->SetCurrentHealth(h->MaxHealth());
}

void DeadCityGamePlay::OnTick() {
    // The elite is due once curTimeBattle is down to kEliteAt. The flag is set before the spawner
    // is looked up, so it is requested once even if no spawner is there.
    if (curTimeBattle > kEliteAt || isInstanceElite) return;
    isInstanceElite = true;
    if (auto* s = _SpawnEnemy.Get()) s->SpawnElite();
}

void DeadCityGamePlay::HealthZero(int id) {
    engine::GameObject* t = tower.Get();
    // The event reports any actor whose health runs out, so everything but the tower is filtered
    // out by instance id.
    if (!t || id != t->GetInstanceID()) return;
    // Set before Lose and regardless of its result, so the dump can show a fallen tower even in a
    // battle that was already decided.
    _towerFell = true;
    // A defence already decided keeps its outcome: Lose does nothing then.
    Lose(kLoseFall);
}

void DeadCityGamePlay::ModeDump(nlohmann::json& out) const {
    const SpawnEnemiesDeadCity* s = _SpawnEnemy.Get();
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, s ? s->monsterLevels.hp : 0);
    out["difficulty"] = GameManager::Get().key_EasyHardHelllOtherMode;
    const engine::GameObject* t = tower.Get();
    const auto* actor = t ? t->GetInterface<Framework::Character::Actor>() : nullptr;
    const auto* h = actor ? actor->Health() : nullptr;
    out["tower"] = {{"maxHealth", BattleDump::Rounded(h ? h->MaxHealth() : 0)},
                    {"health", BattleDump::Rounded(h ? h->CurrentHealth() : 0)},
                    {"fell", _towerFell}};
    out["rounds"] = s ? s->RoundsStarted() : 0;
    out["gates"] = s ? s->ListDir : std::vector<int>{};
    out["monstersPlaced"] = s ? s->MonstersPlaced() : 0;
    out["elite"] = s && s->ElitePlaced();
    // Tells that the clock asked for the elite, while "elite" above tells whether the spawner
    // reports it as placed.
    out["eliteCalled"] = isInstanceElite;
    out["isWin"] = Verdict().Win();
}

ENGINE_COMPONENT(DeadCityGamePlay);
ENGINE_METHOD(DeadCityGamePlay, OnclickPause);
ENGINE_METHOD(DeadCityGamePlay, OnclickAutoMode);
ENGINE_METHOD(DeadCityGamePlay, OnclickAutoModeSkill);
