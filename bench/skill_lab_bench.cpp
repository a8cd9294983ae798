// The frame cost of a fight where every hero carries its kit: the "SkillLab" sandbox with 15 team
// talents (acting on each of the 3 heroes) and 4 battle items on every hero (red item, artifact and two
// pet buffs), against the scene's 6 monsters. Each iteration is one whole fight, set up with the timer
// paused; reports microseconds per frame.
#include <benchmark/benchmark.h>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/sandbox/SkillLabLoadout.h"
#include "battle/skills/talents/TalentManager.h"
#include "battle/tasks/items/ItemData.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace {

using Framework::Sandbox::BattleSandbox;

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    o.contentDir = RAVUDE_TEST_CONTENT_DIR;
    return o;
}

// Loads the lab without its own loadout and gives the heroes the bench's one; false when the scene or
// its managers are missing.
bool SetUpFight(engine::Engine& engine, BattleSandbox*& sandbox) {
    if (!engine.scenes().LoadSceneNow("SkillLab")) return false;
    sandbox = engine.FindObjectOfType<BattleSandbox>();
    if (auto* own = engine.FindObjectOfType<Framework::Sandbox::SkillLabLoadout>()) own->SetEnabled(false);
    auto* items = Framework::Items::ItemManager::Instance();
    auto* talents = Framework::Talents::TalentManager::Instance();
    auto* petA = engine.resources().Load<Framework::Items::ItemData>("items/pets/PetBuffStrength");
    auto* petB = engine.resources().Load<Framework::Items::ItemData>("items/pets/PetBuffShell");
    if (!sandbox || !items || !talents || !petA || !petB) return false;
    engine.Frame();  // the sandbox spawns both teams
    int hero = 0;
    for (const auto& unit : sandbox->Units()) {
        Framework::Character::Actor* actor = unit.actor.Get();
        if (!actor || actor->TeamId() != BattleSandbox::HEROES) continue;
        items->AddHeroItems(actor, Framework::Items::HeroItems{hero % 6, hero % 4, 2});
        items->AddItem(actor, petA);
        items->AddItem(actor, petB);
        ++hero;
    }
    for (int i = 0; i < 3; ++i) engine.Frame();  // the heroes start and enter the battlefield
    // 15 learned slots: 7 attack, 4 defence, 4 support.
    talents->AddTeamTalents(BattleSandbox::HEROES, Framework::Talents::TalentLevels{
                                                       {3, 3, 3, 2, 2, 2, 1}, {3, 2, 2, 1}, {3, 2, 1, 1}});
    return talents->Talents().size() == 15;
}

void BM_SkillLabFightFrame_15TalentsAnd4ItemsPerHero(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine engine(Options());
        BattleSandbox* sandbox = nullptr;
        if (!SetUpFight(engine, sandbox)) return state.SkipWithError("the skill lab could not be set up");
        state.ResumeTiming();
        int n = 0;
        while (!sandbox->IsOver() && n < 60 * 120) {
            engine.Frame();
            ++n;
        }
        frames += n;
        state.PauseTiming();
        if (!sandbox->IsOver()) return state.SkipWithError("the fight did not end in 120 s");
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] =
        benchmark::Counter(frames / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkillLabFightFrame_15TalentsAnd4ItemsPerHero)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
