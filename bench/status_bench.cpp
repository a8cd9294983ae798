// The cost of statuses in a battle frame: 100 units each holding five over-time statuses (poison,
// burning and bleeding ticking damage, two heals), against the same 100 units holding none. Each
// reports microseconds per engine frame; statuses that ran out are given again with the timer paused.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/PoolManager.h"
#include "game/profile/GameManager.h"

namespace {

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

constexpr int kUnits = 100;
const char* const kOverTime[] = {"status/Status_Poison", "status/Status_Burning", "status/Status_Bleed",
                                 "status/Status_Healing", "status/Status_PeriodicalHealing"};

struct Field {
    std::unique_ptr<engine::Engine> engine;
    std::vector<Actor*> units;
    std::vector<engine::GameObject*> statuses;

    Field() {
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.contentDir = RAVUDE_TEST_CONTENT_DIR;
        engine = std::make_unique<engine::Engine>(o);
        engine::Layers::SetName(8, "Unit");
        engine::Layers::SetName(9, "Enemy");
        engine::Layers::SetName(10, "Obstacle");
        engine::Layers::SetName(11, "LOS");
        GameManager::Get().AllEnemies.clear();
        engine::GameObject* registry = engine->CreateGameObject("Registry");
        auto* box = registry->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({11, 4.2f});
        box->SetOffset({0, -0.7f});
        registry->AddComponent<Framework::Character::GlobalTargetFinder>()->SetActorMask(768);
        engine->CreateGameObject("Pools")->AddComponent<BrackwynGames::Pooling::PoolManager>();
        engine::GameObject* unit = engine->resources().LoadTemplate("units/lab/LabGiver");
        PoolFactory::WarmPool(unit, kUnits);
        for (const char* path : kOverTime) {
            engine::GameObject* t = engine->resources().LoadTemplate(path);
            statuses.push_back(t);
            PoolFactory::WarmPool(t, kUnits);
        }
        for (int i = 0; i < kUnits; ++i) {
            const float x = -5 + static_cast<float>(i % 20) * 0.5f,
                        y = -2.5f + static_cast<float>(i / 20) * 0.8f;
            units.push_back(PoolFactory::Spawn<Actor>(unit, {x, y, 0}, engine::Quaternion::Identity()));
        }
        engine->RunFrames(2);
    }
    // The game's lists live in the engine's context, so they go with it.
    ~Field() { engine.reset(); }
    // Every unit holds each of the five (a status that ran out is given again) and is kept alive.
    void Refill() {
        for (Actor* a : units) {
            if (!a) continue;
            a->Health()->SetCurrentHealth(a->Health()->MaxHealth());
            int held = static_cast<int>(a->StatusEngine()->Statuses().size());
            if (held >= 5) continue;
            a->StatusEngine()->ClearAllStatus(true);
            for (engine::GameObject* t : statuses)
                a->StatusEngine()->AddStatus(a->gameObject(), a->gameObject()->GetInstanceID(), t, true);
        }
    }
};

void BM_UnitsWithoutStatuses(benchmark::State& state) {
    Field f;
    for (auto _ : state) f.engine->Frame();
    state.SetItemsProcessed(state.iterations());
    state.counters["units"] = kUnits;
}
BENCHMARK(BM_UnitsWithoutStatuses)->Unit(benchmark::kMicrosecond);

void BM_UnitsWithFiveOverTimeStatuses(benchmark::State& state) {
    Field f;
    f.Refill();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            f.Refill();
            state.ResumeTiming();
        }
        f.engine->Frame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["units"] = kUnits;
    state.counters["statuses"] = kUnits * 5;
}
BENCHMARK(BM_UnitsWithFiveOverTimeStatuses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
