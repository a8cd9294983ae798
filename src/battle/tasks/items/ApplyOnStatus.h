#pragma once
// Fires when the holder gains a status of an exact kind (and name) and takes back when it loses it,
// on the holder or on every ally in its sight. The kind is named by its registered class name.
#include <string>
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Items {

class ApplyOnStatus : public TriggerItemAction {
public:
    void OnAddStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* owner, Status::BaseStatus* status);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Matches(engine::GameObject* owner, Status::BaseStatus* status) const;
    void Act(bool add);

    std::string _statusType;
    std::string _nameFilter;
    bool _applyToAlies = false;
};

}  // namespace Framework::Items
