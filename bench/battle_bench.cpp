// Costs of the battle sandbox, one engine frame at a time: a crowded battlefield (3 heroes against 10 to
// 1000 monsters pathing around 10 obstacles, three in ten of them shooting; 300 of them also piled up),
// how the frame grows with the monsters (the exponent fitted from 30 to 1000), the teardown of an engine
// holding 10 to 1000 marching monsters or 300 piled ones, the "BattleTest" fight as the scene sets it up (3
// heroes against 6 monsters), and the cost of drawing the crowded battlefield with 50 shots in flight. Each
// reports microseconds per frame and simulated seconds per wall-clock second; a fight that is decided, or has
// run for its stretch, is set up again with the timer paused.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "battle/sandbox/BattleSandbox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Framework::Sandbox::BattleSandbox;
using Framework::Sandbox::SandboxObstacle;
using Framework::Sandbox::SandboxSpawn;

constexpr double kFrameSeconds = 1.0 / 60.0;

engine::EngineOptions Options() {
    return bench::GameContentOptions();
}

// Loads the sandbox scene; the fight is set up at the first frame, so a caller may change the teams
// and obstacles before it.
BattleSandbox* LoadSandbox(engine::Engine& engine) {
    if (!engine.scenes().LoadSceneNow("BattleTest")) {
        engine::Log::Error("battle bench: {}", engine.scenes().LastError());
        return nullptr;
    }
    return engine.FindObjectOfType<BattleSandbox>();
}

// How the columns of monsters stand.
enum class Columns {
    // 0.9 apart from x = 3 on, however many: past the field's right edge they come in as waves do and
    // crowd the front as they arrive.
    Marching,
    // Past three columns, pressed into x 3 to 5.4: far more bodies than the room holds, which spend
    // the fight pushing one another apart.
    Piled,
};

// 3 heroes on the left, the monsters in columns of ten on the right (every third row a shooter), and
// 10 boxes across the middle of the field that every unit has to walk round.
bool CrowdTheField(engine::Engine& engine, BattleSandbox& sandbox, int monsters,
                   Columns columns = Columns::Marching) {
    engine::Resources& res = engine.resources();
    engine::GameObject* knight = res.LoadTemplate("units/heroes/Knight");
    engine::GameObject* archer = res.LoadTemplate("units/heroes/Archer");
    engine::GameObject* lancer = res.LoadTemplate("units/heroes/Lancer");
    engine::GameObject* slime = res.LoadTemplate("units/monsters/Slime");
    engine::GameObject* spitter = res.LoadTemplate("units/monsters/Spitter");
    if (!knight || !archer || !lancer || !slime || !spitter) return false;

    auto spawn = [](engine::GameObject* t, float x, float y) {
        SandboxSpawn s;
        s._template = t;
        s._position = {x, y, 0};
        return s;
    };
    sandbox.Heroes() = {spawn(knight, -4.6f, 0.6f), spawn(archer, -5.0f, -0.6f), spawn(lancer, -4.6f, -1.8f)};
    sandbox.Monsters().clear();
    const float columnStep = columns == Columns::Marching || monsters <= 30
                                 ? 0.9f
                                 : 2.4f / static_cast<float>((monsters + 9) / 10);
    for (int i = 0; i < monsters; ++i) {
        const int column = i / 10, row = i % 10;
        sandbox.Monsters().push_back(
            spawn(row % 3 == 1 ? spitter : slime, 3.0f + columnStep * column, 1.2f - 0.4f * row));
    }
    const SandboxObstacle boxes[10] = {
        {{-3.0f, 0.5f, 0}, {0.5f, 1.4f}},  {{-2.8f, -1.7f, 0}, {0.6f, 0.8f}},
        {{-1.8f, -0.5f, 0}, {0.5f, 1.2f}}, {{-1.0f, 0.9f, 0}, {0.8f, 0.5f}},
        {{-0.8f, -2.1f, 0}, {0.6f, 0.6f}}, {{0.0f, -0.2f, 0}, {0.4f, 1.6f}},
        {{0.9f, 1.0f, 0}, {0.6f, 0.6f}},   {{1.0f, -1.6f, 0}, {0.6f, 1.0f}},
        {{1.9f, 0.0f, 0}, {0.4f, 1.2f}},   {{2.1f, -2.2f, 0}, {0.8f, 0.5f}},
    };
    sandbox.Obstacles().assign(std::begin(boxes), std::end(boxes));
    return true;
}

// One frame per iteration; the fight is set up again once decided or after `stretch` frames, so the
// frames measured are of units walking, pathing and fighting rather than of an empty field. The first
// `settle` frames of each fight (the units' arrival: every pair begins) are run untimed.
// Returns the wall-clock seconds of the timed frames.
double RunFrames(benchmark::State& state, engine::Engine& engine, BattleSandbox& sandbox, int stretch,
                 int settle = 0) {
    engine.Frame();  // sets the fight up
    for (int i = 0; i < settle; ++i) engine.Frame();
    int sinceStart = 0;
    int64_t fights = 1;
    std::chrono::steady_clock::duration framesTook{};
    for (auto _ : state) {
        if (sandbox.IsOver() || sinceStart >= stretch) {
            state.PauseTiming();
            sandbox.StartBattle();
            for (int i = 0; i < settle; ++i) engine.Frame();
            sinceStart = 0;
            ++fights;
            state.ResumeTiming();
        }
        const auto before = std::chrono::steady_clock::now();
        engine.Frame();
        framesTook += std::chrono::steady_clock::now() - before;
        ++sinceStart;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_per_frame"] =
        benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sim_s_per_s"] = benchmark::Counter(frames * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["fights"] = static_cast<double>(fights);
    return std::chrono::duration<double>(framesTook).count();
}

// The seconds per frame of each measurement of the marching field (one per repetition), by its number of
// monsters, for the fit of how the frame grows.
std::map<int, std::vector<double>>& FrameSeconds() {
    static std::map<int, std::vector<double>> seconds;
    return seconds;
}

// The middle of the measurements (the mean of the two middle ones when even), as a row's median.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The argument is the number of monsters.
void BM_BattlefieldFrame_3HeroesVsMonstersAround10Obstacles(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine engine(Options());
    BattleSandbox* sandbox = LoadSandbox(engine);
    if (!sandbox) return state.SkipWithError("no sandbox scene");
    const int monsters = static_cast<int>(state.range(0));
    if (!CrowdTheField(engine, *sandbox, monsters)) return state.SkipWithError("unit templates missing");
    const double seconds = RunFrames(state, engine, *sandbox, 20 * 60, 10);
    if (state.iterations() > 0)
        FrameSeconds()[monsters].push_back(seconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattlefieldFrame_3HeroesVsMonstersAround10Obstacles)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2)
    ->UseRealTime();

// How the marching field's frame grows with its monsters: the exponent k of time = c * monsters^k fitted
// (least squares over the logarithms) to the frames measured above from 30 to 1000 monsters; 1 is linear.
// Each row counts with the median of its repetitions, the figure its row reports. It reads the rows run
// before it in the same run, so it fits only those a filter let through.
void BM_BattlefieldGrowth_ExponentFrom30To1000Monsters(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FrameSeconds().size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0, n = 0;
    for (const auto& [monsters, measured] : FrameSeconds()) {
        const double seconds = measured.empty() ? 0 : Median(measured);
        if (monsters < 30 || monsters > 1000 || seconds <= 0) continue;
        const double x = std::log(static_cast<double>(monsters)), y = std::log(seconds);
        sx += x, sy += y, sxx += x * x, sxy += x * y, n += 1;
    }
    state.counters["points"] = n;
    state.counters["exponent"] = n >= 2 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0.0;
}
BENCHMARK(BM_BattlefieldGrowth_ExponentFrom30To1000Monsters)->Iterations(1);

// The same field with its 300 monsters piled up: the frame is then mostly Box2D pushing bodies apart.
void BM_BattlefieldFrame_3HeroesVs300PiledMonsters(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine engine(Options());
    BattleSandbox* sandbox = LoadSandbox(engine);
    if (!sandbox) return state.SkipWithError("no sandbox scene");
    if (!CrowdTheField(engine, *sandbox, 300, Columns::Piled))
        return state.SkipWithError("unit templates missing");
    RunFrames(state, engine, *sandbox, 20 * 60, 10);
}
BENCHMARK(BM_BattlefieldFrame_3HeroesVs300PiledMonsters)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2)
    ->UseRealTime();

// Destroying an engine whose battlefield holds 3 heroes and its monsters a second into their fight: every
// object is destroyed with its hooks and every trigger pair ends.
void Teardown(benchmark::State& state, int monsters, Columns columns) {
    engine::Log::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options());
        BattleSandbox* sandbox = LoadSandbox(*engine);
        if (!sandbox) return state.SkipWithError("no sandbox scene");
        if (!CrowdTheField(*engine, *sandbox, monsters, columns))
            return state.SkipWithError("unit templates missing");
        for (int i = 0; i < 60; ++i) engine->Frame();
        state.ResumeTiming();
        engine.reset();
    }
}

// The marching field; the argument is the number of monsters.
void BM_EngineTeardown_3HeroesVsMarchingMonsters(benchmark::State& state) {
    Teardown(state, static_cast<int>(state.range(0)), Columns::Marching);
}
BENCHMARK(BM_EngineTeardown_3HeroesVsMarchingMonsters)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The 300 monsters piled up.
void BM_EngineTeardown_3HeroesVs300Monsters(benchmark::State& state) {
    Teardown(state, 300, Columns::Piled);
}
BENCHMARK(BM_EngineTeardown_3HeroesVs300Monsters)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BattleTestFightFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine engine(Options());
    BattleSandbox* sandbox = LoadSandbox(engine);
    if (!sandbox) return state.SkipWithError("no sandbox scene");
    RunFrames(state, engine, *sandbox, 120 * 60);
}
BENCHMARK(BM_BattleTestFightFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The whole "BattleTest" fight, from loading the scene to the fall of one side, per iteration.
void BM_BattleTestWholeFight(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    double frames = 0, simulated = 0;
    for (auto _ : state) {
        engine::Engine engine(Options());
        BattleSandbox* sandbox = LoadSandbox(engine);
        if (!sandbox) return state.SkipWithError("no sandbox scene");
        int n = 0;
        for (; n < 120 * 60 && !sandbox->IsOver(); ++n) engine.Frame();
        if (!sandbox->IsOver()) return state.SkipWithError("the fight did not end in 120 s");
        frames += n;
        simulated += sandbox->ElapsedTime();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["fight_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] =
        benchmark::Counter(frames * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sim_s_per_s"] = benchmark::Counter(frames * kFrameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleTestWholeFight)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the crowded battlefield drawn by the software renderer at 1280 x 720: the lane scene,
// 3 heroes and 30 monsters fighting in their poses with rims, shadows and bars, 10 obstacles and 50 arrows.
void BM_DrawBattleFrame_3Heroes30Monsters50Shots(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine engine(Options());
    BattleSandbox* sandbox = LoadSandbox(engine);
    if (!sandbox) return state.SkipWithError("no sandbox scene");
    if (!CrowdTheField(engine, *sandbox, 30)) return state.SkipWithError("unit templates missing");
    for (int i = 0; i < 90; ++i) engine.Frame();  // the teams meet mid-field
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* shot = engine.CreateGameObject("Shot" + std::to_string(i));
        shot->transform()->SetPosition(
            {-5 + 0.21f * static_cast<float>(i), -2.5f + 0.07f * static_cast<float>(i % 50), 0});
        shot->transform()->SetRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(i * 37 % 360)));
        auto* look = shot->AddComponent<engine::SpriteRenderer>();
        look->SetSprite(i % 2 ? "Bullet/Arrow" : "Bullet/SlimeBall");
        look->SetSize({0.5f, 0.5f});
        look->SetSortingOrder(5);
    }
    engine::Renderer& renderer = engine.Module<engine::Renderer>();
    // The icons' textures are made at the first draw, as in play.
    if (!renderer.DrawOffscreen()) return state.SkipWithError("no software renderer");
    // Between draws the fight goes on untimed, so each draw is of a new picture, as in play (what stood
    // still since the last one, the lane behind the fight, is kept): ten seconds of it from the teams'
    // meeting, then the fight is set up again.
    int sinceMeeting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (sandbox->IsOver() || ++sinceMeeting > 600) {
            sandbox->StartBattle();
            for (int i = 0; i < 90; ++i) engine.Frame();
            sinceMeeting = 0;
        }
        engine.Frame();
        state.ResumeTiming();
        renderer.DrawOffscreen();
    }
    state.counters["items"] = static_cast<double>(renderer.Collect().items.size());
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawBattleFrame_3Heroes30Monsters50Shots)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
