// Costs of the engine core: the frame step, instantiating and giving back, loading a scene.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace {

// Times four engine operations, each in a headless engine of its own over the fixture folder, so
// no objects carry over from one benchmark to another. Three small behaviours give the frame
// benchmark its load, two working in Update and one in LateUpdate. Templates are loaded before the
// timed loops, whereas the scene benchmark times the load itself.
class BenchSpinner : public engine::Behaviour {
public:
    float angle = 0;
    float speed = 90;
    // Exposes speed alone; angle is running state and stays out of the visited fields.
    void Fields(engine::FieldVisitor& f) override { f("speed", speed); }
    void Update() override { angle += speed * engine::Time::deltaTime(); }
};

class BenchMover : public engine::Behaviour {
public:
    void Update() override {
        engine::Vector3 p = transform()->localPosition();
        p.x += 0.01f;
        // Wraps so x stays bounded however many frames run: starting from 0, it takes about 500
        // steps of 0.01 to pass 5 and jump to -5.
        if (p.x > 5) p.x = -5;
        // p is a local copy, so the move takes effect only through this call.
        transform()->SetLocalPosition(p);
    }
};

class BenchCounter : public engine::Behaviour {
public:
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.headless = true;
    o.contentDir = RAVUDE_BENCH_FIXTURES;
    return o;
}

void BM_FrameStep1000ObjectsThreeBehaviours(benchmark::State& state) {
    engine::Engine engine(Options());
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* o = engine.CreateGameObject("O" + std::to_string(i));
        o->AddComponent<BenchSpinner>();
        o->AddComponent<BenchMover>();
        o->AddComponent<BenchCounter>();
    }
    // An untimed first frame keeps the start-up work of the 3000 components out of the
    // measurement.
    engine.Frame();
    for (auto _ : state) engine.Frame();
    state.SetLabel("per frame");
}
BENCHMARK(BM_FrameStep1000ObjectsThreeBehaviours)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplateAndDestroy(benchmark::State& state) {
    engine::Engine engine(Options());
    engine::GameObject* t = engine.resources().LoadTemplate("templates/Unit20");
    if (!t) {
        state.SkipWithError(engine.resources().LastError().c_str());
        return;
    }
    for (auto _ : state) {
        engine::GameObject* o = engine.Instantiate(t);
        engine.Destroy(o);
        // Stepping a frame inside the loop charges any clean-up Destroy leaves for later to the
        // same iteration, so the result includes one frame step.
        engine.Frame();
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplateAndDestroy)->Unit(benchmark::kMicrosecond);

void BM_GiveBackAndReuse20ObjectTemplate(benchmark::State& state) {
    engine::Engine engine(Options());
    engine::GameObject* t = engine.resources().LoadTemplate("templates/Unit20");
    engine::GameObject* o = engine.Instantiate(t);
    for (auto _ : state) {
        o->SetActive(false);
        // Ending active means the next iteration again performs both transitions on the same
        // instance.
        o->SetActive(true);
    }
}
BENCHMARK(BM_GiveBackAndReuse20ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_LoadScene500Objects(benchmark::State& state) {
    engine::Engine engine(Options());
    for (auto _ : state) {
        // From the second iteration on, the scene is loaded over the one from the previous pass.
        if (!engine.scenes().LoadSceneNow("Scene500")) {
            state.SkipWithError(engine.scenes().LastError().c_str());
            return;
        }
    }
}
BENCHMARK(BM_LoadScene500Objects)->Unit(benchmark::kMillisecond);

}  // namespace

ENGINE_COMPONENT(BenchSpinner);
ENGINE_COMPONENT(BenchMover);
ENGINE_COMPONENT(BenchCounter);

BENCHMARK_MAIN();
