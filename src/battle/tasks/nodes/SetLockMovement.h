#pragma once
// Blocks or frees the caster's movement.
#include "battle/tasks/nodes/FlagTask.h"

namespace Framework::Tasks {

class SetLockMovement : public FlagTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Apply() override;

private:
    bool _lock = false;
};

}  // namespace Framework::Tasks
