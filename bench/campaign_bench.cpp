// The campaign battle of scene "GamePlay": the frame cost while its busiest wave is on the field, and
// the set-up from loading the scene to the first turn of the first wave.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "BenchEngine.h"
#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/Renderer.h"
#include "flow/modes/SpawnEnemiesChaoGate.h"
#include "flow/modes/UIChaoGateController.h"
#include "flow/modes/UIGamePlayTest.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"

namespace {

engine::EngineOptions Options() {
    return bench::GameContentOptions();
}

// The stage whose largest wave brings the most monsters, and that wave.
std::pair<int, int> BusiestWave() {
    int best = 0, stage = 0, wave = 0;
    for (const auto& row : DataController::Get().ListDataSpawnEnemies)
        for (int w = 0; w < row->NumberWave; ++w)
            if (auto turns = row->WaveTurns(w)) {
                const int total = std::accumulate(turns->begin(), turns->end(), 0);
                if (total > best) best = total, stage = row->id, wave = w;
            }
    return {stage, wave};
}

// Navigation and team as a lobby would leave them: three level-45 heroes fighting on their own.
// (The engine made just before gives the built-in profile.)
void SetUpProfile(int stage) {
    GameManager::Get().stage = stage;
    GameManager::Get().key_EasyHardHelll = 0;
    GameManager::Get().ravudeBattle = {2, 0, 5, -1};
    GameManager::Get().levelHero.assign(18, 45);
    GameManager::Get().Tutorial = 10;
    GameManager::Get()._saveSupportStartGame = 2;
    GameManager::Get().isAutoSkill = true;
}

// The record lists from the tables and a record for every hero, each skill learnt, as a player who has
// played a while would have; every monster has been met, so no new-monster card pauses the battle.
bool FillRecords() {
    if (!PlayerRecords::FillFromTables()) return false;
    PlayerRecords::Complete();
    for (const auto& hero : DataController::Get().ListHeroInfo)
        if (hero) hero->lvlSk.assign(6, 1);
    auto& met = DataController::Get().ListNewMonster;
    met.resize(32);
    std::iota(met.begin(), met.end(), 0);
    return true;
}

UIGamePlayTest* Load(engine::Engine& engine) {
    if (!FillRecords() || !engine.scenes().LoadSceneNow("GamePlay")) return nullptr;
    return engine.FindObjectOfType<UIGamePlayTest>();
}

int LiveEnemies() {
    int n = 0;
    for (const auto& e : GameManager::Get().AllEnemies)
        if (auto* a = e ? e->GetInterface<Framework::Character::Actor>() : nullptr; a && !a->Die()) ++n;
    return n;
}

// A campaign battle of the busiest stage played up to its busiest wave, with every turn of it placed; the
// heroes cannot fall, so the battle always gets there.
struct BusiestWaveField {
    std::unique_ptr<engine::Engine> engine;
    UIGamePlayTest* c = nullptr;
    SpawnEnemiesTest* spawner = nullptr;
    int busiest = 0;
    int64_t battles = 0;
    std::string why;

    void KeepHeroesStanding() {
        for (int k = 0; k < c->MaxRavudeBattle(); ++k)
            if (auto* h = c->Hero(k))
                h->GetInterface<Framework::Character::Actor>()->Health()->SetCurrentHealth(1e9f);
    }
    // Whether the wave is no longer on the field (or no battle was started yet).
    bool WaveOver() const {
        return !c || LiveEnemies() == 0 || c->Decided() || spawner->countWave != busiest;
    }
    // The battle from the start, up to the busiest wave; false, with why, when it does not get there.
    bool Restart() {
        engine.reset();
        engine = std::make_unique<engine::Engine>(Options());
        if (!FillRecords()) return false;
        auto [stage, wave] = BusiestWave();
        busiest = wave;
        SetUpProfile(stage);
        c = Load(*engine);
        spawner = engine->FindObjectOfType<SpawnEnemiesTest>();
        if (!c || !spawner) {
            why = "no campaign scene";
            return false;
        }
        ++battles;
        for (int i = 0; i < 400 * 60; ++i) {
            KeepHeroesStanding();
            engine->Frame();
            if (c->Decided()) {
                why = "the battle ended (" + c->Outcome() + ") in wave " +
                      std::to_string(spawner->countWave) + " before the busiest, wave " +
                      std::to_string(busiest);
                return false;
            }
            if (spawner->countWave == busiest && spawner->countEnemyofTurn >= spawner->Plan().totals[busiest])
                return true;
        }
        why = "wave " + std::to_string(busiest) + " was not reached in 400 s (wave " +
              std::to_string(spawner->countWave) + ", " + std::to_string(spawner->countEnemyofTurn) +
              " placed)";
        return false;
    }
};

// One frame per iteration while the busiest wave of the busiest stage is on the field. The battle is
// played again from the start whenever the wave is over.
void BM_CampaignBusiestWaveFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    int64_t frames = 0, peak = 0;
    BusiestWaveField field;
    for (auto _ : state) {
        if (field.WaveOver()) {
            state.PauseTiming();
            const bool ok = field.Restart();
            state.ResumeTiming();
            if (!ok) return state.SkipWithError(("the busiest wave was never reached: " + field.why).c_str());
        }
        field.engine->Frame();
        ++frames;
        peak = std::max<int64_t>(peak, LiveEnemies());
    }
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["battles"] = static_cast<double>(field.battles);
    state.counters["peak_enemies"] = static_cast<double>(peak);
    field.engine.reset();
}
BENCHMARK(BM_CampaignBusiestWaveFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One frame of the busiest wave drawn by the software renderer at 1280 x 720, reached as in
// BM_CampaignBusiestWaveFrame: the campaign's lane, its HUD, the three heroes and the wave's monsters in
// their poses, with bars, damage numbers and effects. Between draws the battle goes on untimed for a few
// frames, so each draw is of a new picture as in play; it is played again from the start whenever the
// wave is over.
void BM_DrawCampaignBusiestWave(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    BusiestWaveField field;
    constexpr int kFramesBetweenDraws = 2;
    for (auto _ : state) {
        state.PauseTiming();
        // The textures of what is on the field are made at the first draw, as in play.
        if (field.WaveOver() &&
            !(field.Restart() && field.engine->Module<engine::Renderer>().DrawOffscreen())) {
            state.ResumeTiming();
            return state.SkipWithError(("the busiest wave was never reached or drawn: " + field.why).c_str());
        }
        for (int i = 0; i < kFramesBetweenDraws; ++i) {
            field.KeepHeroesStanding();
            field.engine->Frame();
        }
        state.ResumeTiming();
        field.engine->Module<engine::Renderer>().DrawOffscreen();
    }
    state.counters["items"] =
        static_cast<double>(field.engine->Module<engine::Renderer>().Collect().items.size());
    state.counters["battles"] = static_cast<double>(field.battles);
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    field.engine.reset();
}
BENCHMARK(BM_DrawCampaignBusiestWave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Loading "GamePlay" for stage 0 and running it to the first turn of its first wave: hero set-up,
// walk-in, ready banner and the spawner's first placements.
void BM_CampaignSetUpToFirstTurn(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options());
        if (!FillRecords()) return state.SkipWithError("no data tables");
        SetUpProfile(0);
        state.ResumeTiming();
        UIGamePlayTest* c = Load(*engine);
        SpawnEnemiesTest* spawner = engine->FindObjectOfType<SpawnEnemiesTest>();
        if (!c || !spawner) return state.SkipWithError("no campaign scene");
        int n = 0;
        for (; n < 30 * 60 && spawner->TurnsStarted() == 0; ++n) engine->Frame();
        if (spawner->TurnsStarted() == 0) return state.SkipWithError("no turn came");
        frames += n;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CampaignSetUpToFirstTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busiest frame of the side modes: the chaos gate's round 20, its sixteen monsters and its elite all
// on the field with the same three heroes, who cannot fall. The run starts at round 20 (the rounds
// before it cleared) and is played again whenever the round's enemies are gone.
void BM_ChaosGateRound20Frame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    constexpr int kRound = 20, kField = SpawnEnemiesChaoGate::kGroups * SpawnEnemiesChaoGate::kGroupSize + 1;
    int64_t frames = 0, runs = 0, peak = 0;
    std::unique_ptr<engine::Engine> engine;
    UIChaoGateController* c = nullptr;
    SpawnEnemiesChaoGate* spawner = nullptr;
    auto immortal = [&] {
        for (int k = 0; k < c->Team().Count(); ++k)
            if (auto* h = c->Team().ActorAt(k)) h->Health()->SetCurrentHealth(1e9f);
    };
    auto restart = [&]() -> bool {
        engine.reset();
        engine = std::make_unique<engine::Engine>(Options());
        if (!FillRecords()) return false;
        SetUpProfile(0);
        GameManager::Get().indexLoading = 2;
        if (!engine->scenes().LoadSceneNow("ChaoGate")) return false;
        c = engine->FindObjectOfType<UIChaoGateController>();
        spawner = engine->FindObjectOfType<SpawnEnemiesChaoGate>();
        if (!c || !spawner) return false;
        engine->Frame();
        spawner->countWave = kRound - 1;
        spawner->levels = SpawnEnemiesChaoGate::LevelsOfRound(kRound);
        ++runs;
        for (int i = 0; i < 30 * 60; ++i) {
            immortal();
            engine->Frame();
            if (spawner->MonstersPlaced() >= kField - 1 && spawner->ElitesPlaced() == 1) return true;
        }
        return false;
    };
    for (auto _ : state) {
        if (!c || LiveEnemies() == 0 || c->Decided() || spawner->countWave != kRound - 1) {
            state.PauseTiming();
            const bool ok = restart();
            state.ResumeTiming();
            if (!ok) return state.SkipWithError("round 20 of the chaos gate was never filled");
        }
        immortal();
        engine->Frame();
        ++frames;
        peak = std::max<int64_t>(peak, LiveEnemies());
    }
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["peak_enemies"] = static_cast<double>(peak);
    engine.reset();
}
BENCHMARK(BM_ChaosGateRound20Frame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
