// The cost of resolving one hit: a dealer's crit form against an armoured unit, through the defender's
// calculator, the battle-bus messages and the health part, with a temporary modifier queued each time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeModifier.h"

namespace {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using Framework::Character::Actor;

// Pits two units instantiated from one template against each other in a headless engine and times
// a single DealDamage call per iteration. Loading, spawning and attribute values are set up once
// before the loop. Inside it, the defender's calculator gets the armour modifier first, so it is
// already queued when the dealer resolves the hit. The engine must outlive the loop, because both
// units and the dealer are used through raw pointers.
void BM_OneHitResolution(benchmark::State& state) {
    engine::EngineOptions o;
    o.headless = true;
    o.contentDir = std::string(RAVUDE_BENCH_FIXTURES) + "/damage";
    o.dataDir = (std::filesystem::temp_directory_path() / "ravude-damage-bench").string();
    auto engine = std::make_unique<engine::Engine>(o);
    engine::Layers::SetName(8, "Unit");
    engine::Layers::SetName(9, "Enemy");
    engine::GameObject* t = engine->resources().LoadTemplate("Fighter");
    if (!t) {
        state.SkipWithError("the bench unit template did not load");
        return;
    }
    Actor* attacker = engine->Instantiate(t)->GetInterface<Actor>();
    Actor* defender = engine->Instantiate(t)->GetInterface<Actor>();
    auto* dealer = engine->CreateGameObject("Dealer")->AddComponent<Framework::Damage::DamageDealer>();
    // Runs before the base values are set, so first-frame work in the components cannot overwrite
    // them.
    engine->RunFrames(1);
    attacker->Attribute()->SetBaseValue("crit", 0.3f);
    attacker->Attribute()->SetBaseValue("armor pen", 0.2f);
    defender->Attribute()->SetBaseValue("armor", 40);
    dealer->Source().SetValue(1.0f);  // small enough that the unit never falls
    // Created once and shared by all iterations, which keeps its allocation out of the timing.
    auto mod = std::make_shared<AttributeModifier>(5, AttributeModType::Flat);
    for (auto _ : state) {
        defender->DamageCalculator()->AddDefenderTemporaryModifier("armor", mod);
        bool lastHit = false, crit = false;
        benchmark::DoNotOptimize(dealer->DealDamage(attacker, defender, -1, lastHit, crit));
        // Keeps the defender alive for any iteration count: health of 9.5 goes back to 100, while
        // exactly 10 is left alone.
        if (defender->Health()->CurrentHealth() < 10) defender->Health()->SetCurrentHealth(100);
    }
}
BENCHMARK(BM_OneHitResolution);

}  // namespace

BENCHMARK_MAIN();
