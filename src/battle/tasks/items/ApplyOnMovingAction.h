#pragma once
// Fires when the holder starts moving and takes back when it stops.
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class ApplyOnMovingAction : public TriggerItemAction {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    bool _isMoving = false;
};

}  // namespace Framework::Items
