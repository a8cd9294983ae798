/*
 * Runs an endless chain of rounds that advances on kills. RunReadyGo schedules SpawnEnemyStage,
 * which starts the SpawnRound coroutine; a counted kill that leaves the field empty leads through
 * EnemyDeath to NextStage, which pays, redraws the monsters, raises the levels and schedules
 * SpawnEnemyStage again. _isEndWave is set in between, so kills during the pause do not advance
 * the count. countWave holds cleared rounds, which is why the display and the elite test add 1.
 * StopSpawn sets a flag that nothing in the class clears.
 */
#include "flow/modes/SpawnEnemiesChaoGate.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/events/EventManager.h"
#include "framework/util/MathUtils.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileSaveHook.h"

namespace {

using SideModeSpawn::RangeInclusive;

// Monsters, elites and ghosts walk in from beyond the field's sides and keep to the chaos gate's floor.
const SideModeSpawn::Bound2D kChaosField{-5.5f, 5.5f, -4.4f, 1.4f};
// Monsters start at x = 6.5 or -6.5, one unit outside the field's 5.5.
constexpr float kSideX = 6.5f, kSpawnYLow = -4, kSpawnYHigh = 1.5f;

// k different entries of 0..n-1, each set equally likely, in the order drawn.
std::vector<int> DrawDistinct(int n, int k) {
    // The pool holds the entries not drawn yet, and erasing each pick rules out repeats. With n =
    // 5 and k = 2, r = 1 draws 1 and leaves {0, 2, 3, 4}; a second r = 1 then draws 2.
    std::vector<int> pool(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pool[static_cast<size_t>(i)] = i;
    std::vector<int> drawn;
    // Asking for more than n entries ends with all n, as the loop stops on an empty pool.
    for (int i = 0; i < k && !pool.empty(); ++i) {
        const int r = RangeInclusive(0, static_cast<int>(pool.size()) - 1);
        drawn.push_back(pool[static_cast<size_t>(r)]);
        pool.erase(pool.begin() + r);
    }
    return drawn;
}

}  // namespace

// The table is built on the first call and shared afterwards. The families do not overlap and
// together cover ids 0 to 25; the fourth has six members, the others five, so drawing two from a
// family always succeeds.
const std::array<std::vector<int>, 5>& SpawnEnemiesChaoGate::Families() {
    static const std::array<std::vector<int>, 5> families = {{{0, 5, 10, 15, 21},
                                                              {1, 6, 11, 16, 22},
                                                              {2, 7, 12, 17, 23},
                                                              {3, 8, 13, 18, 19, 24},
                                                              {4, 9, 14, 20, 25}}};
    return families;
}

// The step depends on the round just cleared: clearing round 9 adds 3, 5 and 2, clearing round 10
// adds 7, 15 and 4, and from round 20 on it is 15, 25 and 6.
SpawnEnemiesChaoGate::Levels SpawnEnemiesChaoGate::RaiseAfter(int cleared) {
    if (cleared < 1) return {};
    if (cleared <= 9) return {3, 5, 2};
    if (cleared <= 19) return {7, 15, 4};
    return {15, 25, 6};
}

// Adds up the same raises that NextStage applies one by one, so both must go through RaiseAfter to
// agree. Round 11 has ten raises behind it, nine small and one middle: attack 20 + 27 + 7 = 54,
// health 30 + 45 + 15 = 90, armour 10 + 18 + 4 = 32.
SpawnEnemiesChaoGate::Levels SpawnEnemiesChaoGate::LevelsOfRound(int round) {
    Levels l = kFirstLevels;
    for (int cleared = 1; cleared < round; ++cleared) {
        const Levels up = RaiseAfter(cleared);
        l.attack += up.attack;
        l.hp += up.hp;
        l.armor += up.armor;
    }
    return l;
}

// The last digit decides: 3 and 6 pay 2, 0 pays 4, so ten rounds bring 8 coins. The extra test
// keeps 0 cleared rounds from paying like a tenth.
int SpawnEnemiesChaoGate::CoinsAfter(int cleared) {
    switch (cleared % 10) {
        case 0:
            return cleared > 0 ? 4 : 0;
        case 3:
        case 6:
            return 2;
        default:
            return 0;
    }
}

void SpawnEnemiesChaoGate::Fields(engine::FieldVisitor& f) {
    f("_startPanel", _startPanel);
    f("textRound", textRound);
    f("_setDataEnemies", _setDataEnemies);
    f("AllPrefab", AllPrefab);
    f("AllGhost", AllGhost);
    f("AllElite", AllElite);
}

void SpawnEnemiesChaoGate::Awake() {
    SideModeSpawn::Warm(AllPrefab, 6);
    SideModeSpawn::Warm(AllElite, 1);
    SideModeSpawn::Warm(AllGhost, 1);
    StartCoroutine(BattleStage::FadeOut(_startPanel));
}

void SpawnEnemiesChaoGate::Start() {
    // Fills the monster list for the first round; later rounds get theirs from NextStage.
    RandomType();
    levels = kFirstLevels;
}

void SpawnEnemiesChaoGate::OnEnable() {
    if (_listening) return;
    EventManager::RegisterListener("EnemyKiller",
                                   EventManager::Listener(this, &SpawnEnemiesChaoGate::EnemyDeath));
    _listening = true;
}

void SpawnEnemiesChaoGate::OnDisable() {
    if (!_listening) return;
    EventManager::RemoveListener("EnemyKiller",
                                 EventManager::Listener(this, &SpawnEnemiesChaoGate::EnemyDeath));
    _listening = false;
}

void SpawnEnemiesChaoGate::RandomType() {
    // Three families with two members each give six different ids for the round.
    ListType = DrawDistinct(static_cast<int>(Families().size()), 3);
    ListIDMonster.clear();
    for (int family : ListType) {
        const auto& members = Families()[static_cast<size_t>(family)];
        for (int i : DrawDistinct(static_cast<int>(members.size()), 2))
            ListIDMonster.push_back(members[static_cast<size_t>(i)]);
    }
}

void SpawnEnemiesChaoGate::RunReadyGo() {
    if (GameManager::Get().Tutorial == 0 || isStopGame) return;
    // A repeated call replaces the waiting start, so two rounds are not queued side by side.
    if (_pendingRound) CancelInvoke(_pendingRound);
    _pendingRound = Invoke(
        [this] {
            _pendingRound = 0;
            SpawnEnemyStage();
        },
        kFirstRoundDelay);
}

void SpawnEnemiesChaoGate::StopSpawn() {
    // The flag covers what cancelling cannot: a stage scheduled by a later kill still fires, but
    // SpawnEnemyStage returns on it. Enemies already on the field stay.
    isStopGame = true;
    if (_roundRoutine) StopCoroutine(_roundRoutine);
    _roundRoutine = 0;
    if (_pendingRound) CancelInvoke(_pendingRound);
    _pendingRound = 0;
}

void SpawnEnemiesChaoGate::SpawnEnemyStage() {
    _isEndWave = false;
    if (isStopGame) return;
    _roundRoutine = StartCoroutine(SpawnRound());
    // With 9 rounds cleared this is round 10, and one of the five elite ids is picked at random.
    if (EliteRound(countWave + 1)) InstanceChild(RangeInclusive(kFirstElite, kLastElite), levels);
    SetTextRound();
}

engine::Routine SpawnEnemiesChaoGate::SpawnRound() {
    // Counting the waits, the groups begin about 0.1, 2.4, 4.7 and 7.0 s after the start, and the
    // last monster comes at 7.3 s.
    co_await engine::WaitForSeconds{kMonsterGap};
    for (int g = 0; g < kGroups; ++g) {
        for (int m = 0; m < kGroupSize; ++m) {
            // Ids are picked afresh for each monster, so one can repeat within a group. List and
            // levels are read at the moment of placing, so a routine that outlives its round goes
            // on with the new round's monsters and levels.
            if (!ListIDMonster.empty())
                InstanceChild(ListIDMonster[static_cast<size_t>(
                                  RangeInclusive(0, static_cast<int>(ListIDMonster.size()) - 1))],
                              levels);
            co_await engine::WaitForSeconds{m + 1 < kGroupSize ? kMonsterGap : kGroupGap};
        }
    }
}

void SpawnEnemiesChaoGate::SetTextRound() {
    if (auto* t = textRound.Get()) t->SetText(std::to_string(countWave + 1));
}

void SpawnEnemiesChaoGate::InstanceGhostBlack() {
    InstanceChild(kGhost, levels);
}

bool SpawnEnemiesChaoGate::InstanceChild(int id, Levels at) {
    // An index outside the list gives null, which ends in the warning below instead of a read past
    // the end.
    auto entry = [](const std::vector<engine::Ref<engine::GameObject>>& list, int i) -> engine::GameObject* {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
    };
    engine::GameObject* prefab = nullptr;
    engine::Vector3 p{};
    // The id chooses the list and the starting point: 102 is AllElite[2] at the fixed elite point.
    // Ids in none of the ranges, such as 80 to 99, keep a null template and are refused.
    if (id >= 0 && id <= 79) {
        prefab = entry(AllPrefab, id);
        p = {BrackwynGames::Util::MathUtils::RandomBoolean() ? -kSideX : kSideX,
             engine::Random::Range(kSpawnYLow, kSpawnYHigh), 0};
    } else if (id >= kFirstElite && id <= kLastElite) {
        prefab = entry(AllElite, id - kFirstElite);
        p = {5.5f, -1, 0};
    } else if (id == kGhost) {
        // All four ghosts share id 200, so the look is drawn here while the stat row stays the
        // same. A ghost appears inside the field's width, not beyond its sides.
        prefab = entry(AllGhost, RangeInclusive(0, 3));
        p = {engine::Random::Range(kChaosField.XLow, kChaosField.XHigh),
             engine::Random::Range(kSpawnYLow, kSpawnYHigh), 0};
    }
    if (!prefab) {
        engine::Log::Warning("SpawnEnemiesChaoGate: enemy {} has no template", id);
        return false;
    }
    if (!SideModeSpawn::Enlist(SideModeSpawn::Take(prefab, p), _setDataEnemies.Get(), id, at, kChaosField,
                               true))
        return false;
    // The ghost test must come first, since 200 would also pass as an elite id.
    if (id == kGhost)
        ++_ghosts;
    else if (id >= kFirstElite)
        ++_elites;
    else
        ++_placed;
    return true;
}

void SpawnEnemiesChaoGate::EnemyDeath(const EventParam& param) {
    const auto data = EventParam::Number(param.data);
    // The sweep stands last so that it is skipped for ignored payloads and during the pause
    // between rounds.
    if (!data || *data == 0 || _isEndWave || !SideModeSpawn::SweepEnemies()) return;
    NextStage();
}

void SpawnEnemiesChaoGate::NextStage() {
    // Raised before the pay and the levels are worked out, as both go by rounds cleared. Clearing
    // round 3 pays 2 coins and brings the levels from 26, 40, 14 to 29, 45, 16.
    ++countWave;
    if (const int coins = CoinsAfter(countWave); coins > 0) {
        GameManager::Get().totalCoinChao += coins;
        ProfileSaveHook::SaveNow();
    }
    RandomType();
    const Levels up = RaiseAfter(countWave);
    levels.attack += up.attack;
    levels.hp += up.hp;
    levels.armor += up.armor;
    _isEndWave = true;
    if (_pendingRound) CancelInvoke(_pendingRound);
    _pendingRound = Invoke(
        [this] {
            _pendingRound = 0;
            SpawnEnemyStage();
        },
        kNextRoundDelay);
}

ENGINE_COMPONENT(SpawnEnemiesChaoGate);
