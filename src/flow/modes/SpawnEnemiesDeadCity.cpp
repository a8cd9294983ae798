/*
 * Sends monsters by the clock and not by kills. RunReadyGo schedules SpawnEnemy, which starts a
 * SpawnRound coroutine and schedules itself again until StopSpawn. SpawnRound draws the round's
 * gates into ListDir, and InstanceChild picks from that list for each monster; the elite goes
 * through the same method from a fixed point. Start reads the difficulty once for both sets of
 * levels, so it has to run before anything is placed.
 */
#include "flow/modes/SpawnEnemiesDeadCity.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/pooling/PoolFactory.h"
#include "game/profile/GameManager.h"

namespace {

// The monsters walk in from beyond the field's sides.
const SideModeSpawn::Bound2D kDeadCityField{-7, 7, -4, 3};

}  // namespace

SpawnEnemiesDeadCity::Levels SpawnEnemiesDeadCity::RoundLevels(int difficulty) {
    switch (difficulty) {
        case 0:
            return {1, 1, 1};
        case 1:
            return {3, 40, 5};
        case 2:
            return {5, 100, 13};
        default:
            return {};
    }
}

SpawnEnemiesDeadCity::Levels SpawnEnemiesDeadCity::EliteLevels(int difficulty) {
    switch (difficulty) {
        case 0:
            return {1, 1, 1};
        case 1:
            return {2, 8, 2};
        case 2:
            return {4, 18, 4};
        default:
            return {};
    }
}

void SpawnEnemiesDeadCity::Fields(engine::FieldVisitor& f) {
    f("_startPanel", _startPanel);
    f("_setDataEnemies", _setDataEnemies);
    f("AllPrefab", AllPrefab);
    f("Elite", Elite);
}

void SpawnEnemiesDeadCity::Awake() {
    SideModeSpawn::Warm(AllPrefab, 6);
    if (Elite) BrackwynGames::Pooling::PoolFactory::WarmPool(Elite.Get(), 1);
    StartCoroutine(BattleStage::FadeOut(_startPanel));
}

void SpawnEnemiesDeadCity::Start() {
    const int difficulty = GameManager::Get().key_EasyHardHelllOtherMode;
    monsterLevels = RoundLevels(difficulty);
    eliteLevels = EliteLevels(difficulty);
}

void SpawnEnemiesDeadCity::RunReadyGo() {
    if (isStopGame) return;
    // _pendingRound also holds the next periodic round, so a call while rounds are running moves
    // that round to 2.5 s from now instead of adding a second chain.
    if (_pendingRound) CancelInvoke(_pendingRound);
    _pendingRound = Invoke(
        [this] {
            _pendingRound = 0;
            SpawnEnemy();
        },
        kFirstRoundDelay);
}

void SpawnEnemiesDeadCity::SpawnEnemy() {
    if (isStopGame) return;
    _roundRoutine = StartCoroutine(SpawnRound());
    // The period runs from the start of a round, giving rounds at 2.5, 22.5 and 42.5 s after
    // RunReadyGo. A round needs about 1.6 s to place its monsters, so it is done well before the
    // next.
    _pendingRound = Invoke(
        [this] {
            _pendingRound = 0;
            SpawnEnemy();
        },
        kRoundEvery);
}

void SpawnEnemiesDeadCity::InstanceEnemy() {
    // Leaves the timer alone, so this round comes on top of the periodic ones.
    if (!isStopGame) _roundRoutine = StartCoroutine(SpawnRound());
}

void SpawnEnemiesDeadCity::StopSpawn() {
    isStopGame = true;
    if (_roundRoutine) StopCoroutine(_roundRoutine);
    _roundRoutine = 0;
    if (_pendingRound) CancelInvoke(_pendingRound);
    _pendingRound = 0;
}

void SpawnEnemiesDeadCity::SpawnElite() {
    // Placing the elite once is up to the caller: neither isStopGame nor _elite is tested here.
    InstanceChild(kElite, eliteLevels);
}

engine::Routine SpawnEnemiesDeadCity::SpawnRound() {
    ++_rounds;
    ListDir.clear();
    std::vector<int> gates{0, 1, 2, 3};
    // countWave indexes the table directly and must stay within 0 to 5. Drawn gates leave the
    // pool, so a round's gates differ: r = 1 opens gate 1 and leaves {0, 2, 3}, and a second r = 1
    // opens gate 2.
    for (int i = 0; i < kGatesPerRound[static_cast<size_t>(countWave)] && !gates.empty(); ++i) {
        const int r = SideModeSpawn::RangeInclusive(0, static_cast<int>(gates.size()) - 1);
        ListDir.push_back(gates[static_cast<size_t>(r)]);
        gates.erase(gates.begin() + r);
    }
    // The wait comes before each monster, so the first appears after 0.2 s and the eighth after
    // 1.6 s.
    for (int id : kRoundMonsters) {
        co_await engine::WaitForSeconds{kMonsterGap};
        InstanceChild(id, monsterLevels);
    }
}

bool SpawnEnemiesDeadCity::InstanceChild(int id, Levels levels) {
    engine::GameObject* prefab = nullptr;
    // Also the fallback for a monster placed before any round has drawn its gates.
    engine::Vector3 at = kElitePoint;
    if (id < kElite) {
        prefab = id >= 0 && static_cast<size_t>(id) < AllPrefab.size()
                     ? AllPrefab[static_cast<size_t>(id)].Get()
                     : nullptr;
        // Each monster picks its own gate, so one round can split unevenly between its gates.
        if (!ListDir.empty())
            at = kGates[static_cast<size_t>(ListDir[static_cast<size_t>(
                SideModeSpawn::RangeInclusive(0, static_cast<int>(ListDir.size()) - 1))])];
    } else {
        prefab = Elite.Get();
    }
    if (!prefab) {
        engine::Log::Warning("SpawnEnemiesDeadCity: monster {} has no template", id);
        return false;
    }
    // Stat rows follow the id from 500: the four monsters use 500 to 503, the elite 504.
    if (!SideModeSpawn::Enlist(SideModeSpawn::Take(prefab, at), _setDataEnemies.Get(), id + kFirstStatRow,
                               levels, kDeadCityField, true))
        return false;
    if (id >= kElite)
        _elite = true;
    else
        ++_placed;
    return true;
}

ENGINE_COMPONENT(SpawnEnemiesDeadCity);
