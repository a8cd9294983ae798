#pragma once
// Fires while the holder stands and takes back when it moves.
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class ApplyOnStandingAction : public TriggerItemAction {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    bool _applied = false;
};

}  // namespace Framework::Items
