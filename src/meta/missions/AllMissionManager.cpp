/*
 * Carries mission progress from the game event bus to the mission records. The first instance to
 * wake becomes the shared manager, survives scene loads and registers one listener per mission key
 * while enabled. Each listener hands its payload to Route, which reads an id and an amount and
 * passes them to the router together with the key. The lifecycle methods compare themselves with
 * the shared reference, so a duplicate neither listens nor disturbs the live manager.
 */
#include "meta/missions/AllMissionManager.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventParam.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionRouter.h"

namespace {

engine::Ref<AllMissionManager> g_manager;

// A whole number carried by a payload value; none for anything else.
std::optional<int> WholeNumber(const std::any& value) {
    // The bound of 2.0e9 keeps the cast inside the range of int, and the finite test stops NaN and
    // infinity. A payload of 3.0 gives 3, while 2.5 gives none.
    const std::optional<double> n = EventParam::Number(value);
    if (!n || !std::isfinite(*n) || std::floor(*n) != *n || std::fabs(*n) > 2.0e9) return std::nullopt;
    return static_cast<int>(*n);
}

void Route(missions::MissionKey key, const EventParam& param, bool reportUnknown) {
    const std::optional<int> id = WholeNumber(param.data);
    const std::optional<int> amount = WholeNumber(param.data2);
    // A payload missing either number is treated like an unknown id, without touching the data or
    // the profile.
    const missions::Routed routed =
        id && amount ? missions::AddProgress(DataController::Get(), GameManager::Get(), key, *id, *amount)
                     : missions::Routed::NoRecord;
    if (routed == missions::Routed::NoRecord && reportUnknown)
        engine::Log::Error("Error Mission {}", EventParam::Text(param.data).value_or("?"));
}

}  // namespace

AllMissionManager* AllMissionManager::Instance() {
    return g_manager.Get();
}

void AllMissionManager::Awake() {
    // The duplicate returns before it can replace the shared reference or ask to outlive its
    // scene.
    if (AllMissionManager* live = g_manager.Get(); live && live != this) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    g_manager = this;
    gameObject()->DontDestroyOnLoad();
}

void AllMissionManager::OnEnable() {
    // A duplicate may still be enabled before its destruction takes effect; listening then would
    // count a raise twice.
    if (g_manager.Get() != this) return;
    // Event missions are heard always; whether the limited event runs is read at each raise.
    EventManager::RegisterListener(std::string(missions::kSystemKey),
                                   EventManager::Listener(this, &AllMissionManager::AllMission));
    EventManager::RegisterListener(std::string(missions::kEventKey),
                                   EventManager::Listener(this, &AllMissionManager::EventMission));
    EventManager::RegisterListener(std::string(missions::kSpecialKey),
                                   EventManager::Listener(this, &AllMissionManager::SpecialMission));
}

void AllMissionManager::OnDisable() {
    if (g_manager.Get() != this) return;
    // Each removal names the same key and method as its registration in OnEnable, so the two lists
    // have to change together.
    EventManager::RemoveListener(std::string(missions::kSystemKey),
                                 EventManager::Listener(this, &AllMissionManager::AllMission));
    EventManager::RemoveListener(std::string(missions::kEventKey),
                                 EventManager::Listener(this, &AllMissionManager::EventMission));
    EventManager::RemoveListener(std::string(missions::kSpecialKey),
                                 EventManager::Listener(this, &AllMissionManager::SpecialMission));
}

void AllMissionManager::OnDestroy() {
    // The test keeps a dying duplicate from clearing the reference to the live manager.
    if (g_manager.Get() == this) g_manager = nullptr;
}

void AllMissionManager::AllMission(const EventParam& param) {
    Route(missions::MissionKey::System, param, true);
}

void AllMissionManager::EventMission(const EventParam& param) {
    Route(missions::MissionKey::Event, param, false);
}

void AllMissionManager::SpecialMission(const EventParam& param) {
    Route(missions::MissionKey::Special, param, false);
}

ENGINE_COMPONENT(AllMissionManager);
