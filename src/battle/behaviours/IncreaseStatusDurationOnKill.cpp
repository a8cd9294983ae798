/*
 * Extends the status on its own object when a kill event names the status's source as the killer.
 * The status is looked up once, in Awake, and checked again at each kill.
 */
#include "battle/behaviours/IncreaseStatusDurationOnKill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Util {

using Character::BattleEvents;

void IncreaseStatusDurationOnKill::Fields(engine::FieldVisitor& f) {
    f("_amount", _amount);
}

void IncreaseStatusDurationOnKill::Awake() {
    _status = gameObject()->GetInterface<Status::BaseStatus>();
    // The subscription lasts from Awake to OnDestroy, whether or not the component is enabled;
    // IsRunning decides if a kill counts.
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &IncreaseStatusDurationOnKill::OnKilledBy));
}

void IncreaseStatusDurationOnKill::OnDestroy() {
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &IncreaseStatusDurationOnKill::OnKilledBy));
}

void IncreaseStatusDurationOnKill::OnKilledBy(Character::Actor*, Character::Actor* killer, int) {
    Status::BaseStatus* status = _status.Get();
    // A kill without a killer is ignored.
    if (!status || !status->IsRunning() || !killer) return;
    if (killer->gameObject() != status->SourceObject()) return;
    // Each kill adds anew: with an _amount of 2, three kills during the status ask for 6 in total.
    status->IncreaseDuration(_amount);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::IncreaseStatusDurationOnKill);
