// Costs of the 2D physics, per frame: the trigger pass of many colliders moved by their transforms, and
// the queries a battle makes between steps.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Counts what it hears, so the notices are really delivered.
class BenchTriggerCounter : public engine::Behaviour {
public:
    long notices = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++notices; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++notices; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++notices; }
};

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.headless = true;
    return o;
}

// A battlefield of units: each a kinematic body with a solid circle and a sight trigger, walking a
// circle of its own across a 40 x 20 field, plus a field trigger covering all and a few static walls.
struct Field {
    engine::Engine engine{Options()};
    std::vector<engine::GameObject*> units;
    std::vector<engine::Vector2> centres;
    BenchTriggerCounter* counter = nullptr;

    explicit Field(int colliders) {
        engine::Log::SetQuiet(true);
        engine::GameObject* field = engine.CreateGameObject("Field");
        auto* box = field->AddComponent<engine::BoxCollider2D>();
        box->SetSize({40, 20});
        box->SetIsTrigger(true);
        counter = field->AddComponent<BenchTriggerCounter>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* wall = engine.CreateGameObject("Wall");
            wall->transform()->SetPosition({-15.0f + 10 * i, 0, 0});
            wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
        }
        // Every unit carries two colliders: its body and its sight.
        for (int i = 0; i < colliders / 2; ++i) {
            engine::GameObject* u = engine.CreateGameObject("Unit");
            u->SetLayer(8 + i % 2);
            auto* rb = u->AddComponent<engine::Rigidbody2D>();
            rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
            u->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
            engine::GameObject* sight = engine.CreateGameObject("Sight", u->transform());
            auto* los = sight->AddComponent<engine::CircleCollider2D>();
            los->SetRadius(2.5f);
            los->SetIsTrigger(true);
            units.push_back(u);
            centres.push_back(
                {-18.0f + static_cast<float>((i * 7) % 36), -8.0f + static_cast<float>((i * 5) % 16)});
        }
        engine.Frame();
    }

    void Move(int frame) {
        for (size_t i = 0; i < units.size(); ++i) {
            float a = 0.02f * static_cast<float>(frame) + static_cast<float>(i);
            engine::Vector2 c = centres[i];
            units[i]->transform()->SetPosition({c.x + 2 * std::cos(a), c.y + 2 * std::sin(a), 0});
        }
    }
};

void BM_TriggerPassMovingColliders(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        field.Move(frame++);
        field.engine.Frame();
    }
    benchmark::DoNotOptimize(field.counter->notices);
    state.counters["pairs"] = field.engine.Module<engine::Physics2D>().pairCount();
    state.SetItemsProcessed(state.iterations());  // frames
}
BENCHMARK(BM_TriggerPassMovingColliders)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// One frame's worth of queries between steps: every unit looks around and ahead once.
void BM_QueriesPerFrame(benchmark::State& state) {
    Field field(200);
    engine::PhysicsScene2D& scene = field.engine.Module<engine::Physics2D>().scene();
    std::array<engine::Collider2D*, 16> found{};
    std::array<engine::RaycastHit2D, 4> hits{};
    int frame = 0;
    long sink = 0;
    for (auto _ : state) {
        field.Move(frame++);
        for (engine::GameObject* u : field.units) {
            engine::Vector3 p = u->transform()->position();
            sink += scene.OverlapCircleNonAlloc({p.x, p.y}, 3, found, 1 << 9);
            sink += scene.CircleCastNonAlloc({p.x, p.y}, 0.1f, {1, 0}, hits, 1.5f, 1 << 8);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["queries"] = static_cast<double>(2 * field.units.size());
    state.SetItemsProcessed(state.iterations());  // frames
}
BENCHMARK(BM_QueriesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
