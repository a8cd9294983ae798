/*
 * Sets and clears a task's ignore flag according to the statuses of one watched object. While
 * enabled, it hears statuses being added and removed, and Matches narrows both events to the
 * watched object and the configured type name. A match on adding sets the flag, a match on
 * removing clears it.
 */
#include "battle/skills/passives/IgnoreTaskOnStatus.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void IgnoreTaskOnStatus::Fields(engine::FieldVisitor& f) {
    f("_statusType", _statusType);
    f("_task", _task);
    f("_listener", _listener);
}

void IgnoreTaskOnStatus::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                         BattleEvents::StatusHandler(this, &IgnoreTaskOnStatus::OnAddStatus));
    BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                         BattleEvents::StatusHandler(this, &IgnoreTaskOnStatus::OnRemoveStatus));
}

void IgnoreTaskOnStatus::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &IgnoreTaskOnStatus::OnAddStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &IgnoreTaskOnStatus::OnRemoveStatus));
}

bool IgnoreTaskOnStatus::Matches(engine::GameObject* owner, Status::BaseStatus* status) const {
    // The owner is tested for null first, because an unset _listener would otherwise equal a null
    // owner. The type name has to be equal in full, so a status that reports a name of its own
    // does not match.
    return owner && status && owner == _listener.Get() && status->TypeName() == _statusType;
}

void IgnoreTaskOnStatus::OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    if (Matches(owner, status))
        if (auto* task = _task.Get()) task->SetIgnore(true);
}

void IgnoreTaskOnStatus::OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status) {
    if (Matches(owner, status))
        if (auto* task = _task.Get()) task->SetIgnore(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::IgnoreTaskOnStatus);
