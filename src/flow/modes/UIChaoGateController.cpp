/*
 * Connects the endless-round spawner to the shared battle flow and adds two things of its own: a
 * timed roll for a ghost and the pickup of runes. Ticks drive the roll, while runes arrive through
 * the "EatRune" event, heard only while the component is enabled. Rounds, levels and placement
 * counts stay with the spawner, and the result figure and dump read them from there.
 */
#include "flow/modes/UIChaoGateController.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "flow/loot/Runes.h"
#include "flow/modes/SpawnEnemiesChaoGate.h"
#include "flow/setup/BattleDump.h"
#include "flow/setup/TeamPickups.h"
#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"

void UIChaoGateController::Fields(engine::FieldVisitor& f) {
    SideModeBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
}

void UIChaoGateController::OnEnable() {
    SideModeBattle::OnEnable();
    // The flag keeps a repeated enable from registering twice, which would leave a second listener
    // for a rune to reach. OnDisable removes the same object and method pair and clears the flag,
    // so the next enable registers again.
    if (_runeListening) return;
    EventManager::RegisterListener("EatRune", EventManager::Listener(this, &UIChaoGateController::BuffRune));
    _runeListening = true;
}

void UIChaoGateController::OnDisable() {
    SideModeBattle::OnDisable();
    if (!_runeListening) return;
    EventManager::RemoveListener("EatRune", EventManager::Listener(this, &UIChaoGateController::BuffRune));
    _runeListening = false;
}

engine::Vector3 UIChaoGateController::SpawnPoint(int k) const {
    // The first hero stands at x = 0 and the others one unit behind; an index of kTeamSize or more
    // uses the first row.
    return {k == 0 ? 0.0f : -1.0f, kPosY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

void UIChaoGateController::StartSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->RunReadyGo();
}

void UIChaoGateController::StopSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->StopSpawn();
}

engine::Transform* UIChaoGateController::SpawnerTransform() const {
    return _SpawnEnemy ? _SpawnEnemy->transform() : nullptr;
}

void UIChaoGateController::OnTick() {
    timeGhostBlack += engine::Time::deltaTime();
    if (timeGhostBlack <= kGhostEvery) return;
    // The timer restarts from 0 instead of keeping the excess, so a long frame leads to one roll,
    // not several.
    timeGhostBlack = 0;
    // Counts each roll, whether or not a ghost follows, so the dump can set rolls beside ghosts
    // placed.
    ++_ghostRolls;
    if (engine::Random::Range(0, 100) < kGhostChance)
        if (auto* s = _SpawnEnemy.Get()) s->InstanceGhostBlack();
}

void UIChaoGateController::BuffRune(const EventParam& param) {
    RuneController* const* found = EventParam::As<RuneController*>(param.data);
    // An event whose data is not a rune controller, or holds a null one, is ignored.
    if (!found || !*found) return;
    // TeamPickups handles the rune; the two callbacks lend it this battle's own way of buffing a
    // hero and of showing the floating text.
    TeamPickups::Rune(
        *this, _team, **found, [this](Actor* hero, float percent) { BuffPercent(hero, percent); },
        [this](engine::Transform* at, engine::GameObject* text, float value) {
            InstanceText(at, text, value);
        });
}

std::optional<std::int64_t> UIChaoGateController::ResultFigure() const {
    // The figure is the number of rounds cleared, and 0 without a spawner.
    return _SpawnEnemy ? _SpawnEnemy->countWave : 0;
}

void UIChaoGateController::ModeDump(nlohmann::json& out) const {
    const SpawnEnemiesChaoGate* s = _SpawnEnemy.Get();
    const auto levels = s ? s->levels : SpawnEnemiesChaoGate::Levels{};
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, levels.hp);
    // countWave counts cleared rounds, so the running one is one higher: after 4 cleared rounds
    // this shows 5. Without a spawner it is 0.
    out["round"] = s ? s->countWave + 1 : 0;
    out["roundsCleared"] = s ? s->countWave : 0;
    out["levels"] = {levels.attack, levels.hp, levels.armor};
    out["roundMonsters"] = s ? s->ListIDMonster : std::vector<int>{};
    out["families"] = s ? s->ListType : std::vector<int>{};
    out["monstersPlaced"] = s ? s->MonstersPlaced() : 0;
    out["elitesPlaced"] = s ? s->ElitesPlaced() : 0;
    out["ghostsPlaced"] = s ? s->GhostsPlaced() : 0;
    out["ghostRolls"] = _ghostRolls;
    out["chaosCoins"] = GameManager::Get().totalCoinChao;
}

ENGINE_COMPONENT(UIChaoGateController);
ENGINE_METHOD(UIChaoGateController, OnclickPause);
ENGINE_METHOD(UIChaoGateController, OnclickAutoMode);
ENGINE_METHOD(UIChaoGateController, OnclickAutoModeSkill);
