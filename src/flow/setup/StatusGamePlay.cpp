/*
 * Listens on the battle bus for statuses gained and lost and for one soul-control notice, and
 * re-raises the relevant ones as game-bus events or as a change to the skill overlays. OnEnable
 * and OnDisable pair the registrations through _listening. OnGetStatus splits by team first, then
 * by the exact status type; OnRemoveStatus only undoes the silence overlays. Each event depends on
 * _UIGamePlay being set, since it marks a campaign battle and also names the controlled hero.
 */
#include "flow/setup/StatusGamePlay.h"

#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/effects/status/ShieldStatuses.h"
#include "battle/effects/status/Silence.h"
#include "battle/effects/status/Taunt.h"
#include "engine/Reflection.h"
#include "flow/setup/BattleRequest.h"
#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Status::BaseStatus;

namespace {

// Matches the exact dynamic type, so a status class derived from T does not count as T. The null
// test must come first, because typeid on a dereferenced null polymorphic pointer throws.
template <class T>
bool Is(const BaseStatus* s) {
    return s && typeid(*s) == typeid(T);
}

int Leader() {
    return BattleRequest::Current().Leader();
}

// -1 means no special mission is active; any other value lets the "MissionSpecial" reports
// through.
bool SpecialMission() {
    return GameManager::Get().idMissionSpecial != -1;
}

}  // namespace

// The flag keeps a repeated call from registering the handlers twice, which would make one status
// report its progress twice.
void StatusGamePlay::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                         BattleEvents::StatusHandler(this, &StatusGamePlay::OnGetStatus));
    BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                         BattleEvents::StatusHandler(this, &StatusGamePlay::OnRemoveStatus));
    BattleEvents::Listen(BattleEvents::Key::SHIMON_SOUL_CONTROL,
                         BattleEvents::NoticeHandler(this, &StatusGamePlay::OnShimonSouControl));
    _listening = true;
}

// Each handler is rebuilt from the same object and method as in OnEnable, so the two lists must
// stay in step when a key is added. A handler left registered could be called on a disabled or
// destroyed component.
void StatusGamePlay::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &StatusGamePlay::OnGetStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &StatusGamePlay::OnRemoveStatus));
    BattleEvents::Unlisten(BattleEvents::Key::SHIMON_SOUL_CONTROL,
                           BattleEvents::NoticeHandler(this, &StatusGamePlay::OnShimonSouControl));
    _listening = false;
}

engine::GameObject* StatusGamePlay::PlayerMain() const {
    const IControlledHero* c = _UIGamePlay.Get();
    return c ? c->PlayerMain() : nullptr;
}

// Team 1 is the enemy side and returns early; every other team falls through to the hero checks.
// One enemy shackle can raise four events, the last only when the leader's id is 1 and a special
// mission is active.
void StatusGamePlay::OnGetStatus(engine::GameObject* obj, BaseStatus* status) {
    const Actor* actor = obj ? obj->GetInterface<Actor>() : nullptr;
    if (!actor || !status) return;
    const bool campaign = _UIGamePlay.Get() != nullptr;
    if (actor->TeamId() == 1) {
        if (!campaign) return;
        if (Is<Framework::Status::Taunt>(status)) {
            EventManager::TriggerEvent("MissionSystem", 66, 1);
            EventManager::TriggerEvent("DuelEnemy");
            if (Leader() == 2 && SpecialMission()) EventManager::TriggerEvent("MissionSpecial", 2, 1);
        } else if (Is<Framework::Status::Stun>(status)) {
            EventManager::TriggerEvent("DisableEnemy");
        } else if (Is<Framework::Status::Shackle>(status)) {
            EventManager::TriggerEvent("DisableEnemy");
            EventManager::TriggerEvent("MissionSystem", 65, 1);
            EventManager::TriggerEvent("RopeEnemy");
            if (Leader() == 1 && SpecialMission()) EventManager::TriggerEvent("MissionSpecial", 1, 1);
        }
        return;
    }
    if (Is<Framework::Status::Silence>(status)) {
        // Without a controller PlayerMain is null, so the test on main keeps the overlays
        // untouched. A silence on a hero who is not being steered changes nothing either.
        if (engine::GameObject* main = PlayerMain(); main && main == obj) SilentSkill();
        return;
    }
    if (!campaign) return;
    // The leader is matched by hero id, whoever is being steered, whereas the shield branch needs
    // the steered object itself and leader id 0.
    if (actor->Id() == Leader() && Is<Framework::Status::Shackle>(status)) {
        EventManager::TriggerEvent("NoRopeByBow", 0);
    } else if (Is<Framework::Status::DreamShield>(status) && PlayerMain() == obj && Leader() == 0 &&
               SpecialMission()) {
        EventManager::TriggerEvent("MissionSpecial", 0, 1);
    }
}

void StatusGamePlay::OnRemoveStatus(engine::GameObject* obj, BaseStatus* status) {
    const Actor* actor = obj ? obj->GetInterface<Actor>() : nullptr;
    if (!actor || actor->TeamId() != 0 || !Is<Framework::Status::Silence>(status)) return;
    if (engine::GameObject* main = PlayerMain(); main && main == obj) EndSilentSkill();
}

// The notice carries no actor, so the leader's id and the active mission alone decide whether it
// counts.
void StatusGamePlay::OnShimonSouControl() {
    if (_UIGamePlay && Leader() == 13 && SpecialMission())
        EventManager::TriggerEvent("MissionSpecial", 13, 1);
}

// Empty entries in the scene's list are skipped, here and in EndSilentSkill.
void StatusGamePlay::SilentSkill() {
    for (const auto& o : silentSkills)
        if (o) o->SetActive(true);
}

void StatusGamePlay::EndSilentSkill() {
    for (const auto& o : silentSkills)
        if (o) o->SetActive(false);
}

void StatusGamePlay::Fields(engine::FieldVisitor& f) {
    f("_UIGamePlay", _UIGamePlay);
    f("silentSkills", silentSkills);
}

ENGINE_COMPONENT(StatusGamePlay);
