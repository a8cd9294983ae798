/*
 * Handles the touch of runes and fruits on the lane. Each trigger handler filters by the toucher's
 * tag, announces the pick-up through EventManager and then deactivates its own object, which also
 * makes later touches fail the active check.
 */
#include "flow/loot/Runes.h"

#include "battle/actors/Actor.h"
#include "battle/effects/BaseStatus.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"

void RuneController::Start() {
    if (!_autoSetDuration || !Status) return;
    const auto& support = GameManager::Get().levelTalentSupportFake;
    // A list too short to hold the third talent counts as level 0 and gives 9 seconds; level 3
    // gives 3 * 4 + 9 = 21.
    duration = DurationFor(support.size() > 2 ? support[2] : 0);
    if (auto* status = Status->GetInterface<Framework::Status::BaseStatus>()) status->SetDuration(duration);
}

void RuneController::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    if (!o || !gameObject()->activeSelf() || !(o->CompareTag("Hero") || o->CompareTag("Pet"))) return;
    // The event carries this component, so it goes out before the object is deactivated and
    // listeners still find the rune active.
    EventManager::TriggerEvent("EatRune", this);
    EventManager::TriggerEvent("MissionSystem", 48, 1);
    EventManager::TriggerEvent("CollectRune");
    gameObject()->SetActive(false);
}

void RuneController::Fields(engine::FieldVisitor& f) {
    f("Status", Status);
    f("EffRune", EffRune);
    f("textRune", textRune);
    f("_autoSetDuration", _autoSetDuration);
    f("duration", duration);
}

void FruitDrop::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    if (!o || !gameObject()->activeSelf() || !o->CompareTag("Hero")) return;
    EventManager::TriggerEvent("EatFruit", o->GetInterface<Framework::Character::Actor>());
    gameObject()->SetActive(false);
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->Module<engine::Audio>().PlayGroup("GamePlaySFX", "heal");
}

ENGINE_COMPONENT(RuneController);
ENGINE_COMPONENT(FruitDrop);
