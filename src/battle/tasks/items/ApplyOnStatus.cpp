/*
 * Two status events, gain and loss, run through the same filter in Matches and then through Act,
 * which calls Fire or TakeBack. Act chooses between the holder alone and the allies in its sight.
 * Both handlers are registered and dropped as a pair.
 */
#include "battle/tasks/items/ApplyOnStatus.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyOnStatus::Fields(engine::FieldVisitor& f) {
    f("_statusType", _statusType);
    f("_nameFilter", _nameFilter);
    f("_applyToAlies", _applyToAlies);
    TriggerItemAction::Fields(f);
}

void ApplyOnStatus::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                         BattleEvents::StatusHandler(this, &ApplyOnStatus::OnAddStatus));
    BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                         BattleEvents::StatusHandler(this, &ApplyOnStatus::OnRemoveStatus));
}

void ApplyOnStatus::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &ApplyOnStatus::OnAddStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &ApplyOnStatus::OnRemoveStatus));
}

// Since this returns false without a holder, a true result also tells Act that the holder exists.
bool ApplyOnStatus::Matches(engine::GameObject* owner, Status::BaseStatus* status) const {
    Character::Actor* holder = Holder();
    if (!status || !holder || owner != holder->gameObject()) return false;
    // The whole type name must be equal, so a status of a derived class registered under its own
    // name does not match.
    if (status->TypeName() != _statusType) return false;
    // The name filter is a case-sensitive substring test: "Fire" accepts an object named
    // "BigFireAura" but not "bigfire". An empty filter accepts every name.
    return _nameFilter.empty() || status->gameObject()->name().find(_nameFilter) != std::string::npos;
}

// Call this only after Matches has returned true, because the holder is used here without a null
// test.
void ApplyOnStatus::Act(bool add) {
    Character::Actor* holder = Holder();
    if (!_applyToAlies) {
        add ? Fire(holder) : TakeBack(holder);
        return;
    }
    // The allies are looked up at the time of each call, for a gain and a loss alike.
    const Character::ActorList allies = holder->TargetFinder()->InSightAllies();
    for (const auto& ref : allies)
        if (Character::Actor* ally = ref.Get()) add ? Fire(ally) : TakeBack(ally);
}

void ApplyOnStatus::OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    if (Matches(owner, status)) Act(true);
}

void ApplyOnStatus::OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    if (Matches(owner, status)) Act(false);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyOnStatus);
