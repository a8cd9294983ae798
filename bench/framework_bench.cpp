// Speed of the battle framework's hot paths: recalculating a unit's attributes and broadcasting a
// battle-bus key to many listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/events/Messenger.h"

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::Callback;
using BrackwynGames::EventSystem::Messenger;
using Framework::Attributes::AttributeData;
using Framework::Attributes::AttributeGroup;

namespace {

// A listener component like a unit's health part: compares the id with its own and adds the amount.
class BenchListener : public engine::Behaviour {
public:
    int id = 0;
    float total = 0;
    void OnHeal(int target, float amount) {
        if (target == id) total += amount;
    }
    void OnValue(float v) { total += v; }
};

}  // namespace

ENGINE_COMPONENT(BenchListener);

// A group of all 29 keys with 10 modifiers each (Flat, PercentAdd and PercentMult mixed), recalculated
// key by key with one listener told per key, as after a status that touches every stat.
static void BM_AttributeGroupRecalculate29x10(benchmark::State& state) {
    engine::Engine e(engine::EngineOptions{});
    engine::GameObject* go = e.CreateGameObject("Unit");
    auto* group = go->AddComponent<AttributeGroup>();
    for (const char* key : AttributeKey::All)
        group->StoredAttributes().emplace_back(std::string("Stats/") + key, 100.0f);
    group->Initialize();
    auto* listener = go->AddComponent<BenchListener>();
    std::vector<std::shared_ptr<AttributeModifier>> mods;
    const AttributeModType kinds[] = {AttributeModType::Flat, AttributeModType::PercentAdd,
                                      AttributeModType::PercentMult};
    for (const char* key : AttributeKey::All) {
        group->AddListener(key, AttributeGroup::Listener(listener, &BenchListener::OnValue));
        for (int i = 0; i < 10; ++i) {
            mods.push_back(
                std::make_shared<AttributeModifier>(0.01f * static_cast<float>(i + 1), kinds[i % 3]));
            group->AddModifier(key, mods.back(), listener);
        }
    }
    for (auto _ : state) {
        for (const char* key : AttributeKey::All) group->UpdateModifierValues(key);
        benchmark::DoNotOptimize(listener->total);
    }
    state.SetItemsProcessed(state.iterations() * 29);
}
BENCHMARK(BM_AttributeGroupRecalculate29x10);

// Adding and removing one modifier on a 10-modifier attribute (sort and recalculation each time).
static void BM_AttributeAddRemoveModifier(benchmark::State& state) {
    BrackwynGames::Attributes::Attribute a;
    a.SetBaseValue(100);
    std::vector<std::shared_ptr<AttributeModifier>> held;
    for (int i = 0; i < 10; ++i) {
        held.push_back(std::make_shared<AttributeModifier>(
            0.1f, i % 2 ? AttributeModType::PercentAdd : AttributeModType::Flat));
        a.AddModifier(held.back());
    }
    auto extra = std::make_shared<AttributeModifier>(0.2f, AttributeModType::PercentMult);
    for (auto _ : state) {
        a.AddModifier(extra);
        a.RemoveModifier(extra.get());
        benchmark::DoNotOptimize(a.Value());
    }
}
BENCHMARK(BM_AttributeAddRemoveModifier);

// One "hchange" broadcast heard by 100 listener components.
static void BM_MessengerBroadcast100(benchmark::State& state) {
    engine::Engine e(engine::EngineOptions{});
    std::vector<BenchListener*> listeners;
    for (int i = 0; i < 100; ++i) {
        auto* l = e.CreateGameObject("L")->AddComponent<BenchListener>();
        l->id = i;
        listeners.push_back(l);
        Messenger::AddListener("hchange", Callback<int, float>(l, &BenchListener::OnHeal));
    }
    int target = 0;
    for (auto _ : state) {
        Messenger::Broadcast("hchange", target, 1.0f);
        target = (target + 1) % 100;
    }
    for (auto* l : listeners)
        Messenger::RemoveListener("hchange", Callback<int, float>(l, &BenchListener::OnHeal));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_MessengerBroadcast100);

BENCHMARK_MAIN();
