#pragma once
// Locks or frees a status engine (a locked one accepts no new status).
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace Framework::Status {
class StatusEngine;
}

namespace Framework::Tasks {

class SetLockStatus : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Status::StatusEngine> _statusEngine;
    bool _lock = false;
};

}  // namespace Framework::Tasks
