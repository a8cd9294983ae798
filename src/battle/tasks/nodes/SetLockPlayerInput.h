#pragma once
// Locks or frees the caster's player input, when that input is active.
#include "battle/tasks/nodes/FlagTask.h"

namespace Framework::Tasks {

class SetLockPlayerInput : public FlagTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Apply() override;

private:
    bool _lock = false;
};

}  // namespace Framework::Tasks
