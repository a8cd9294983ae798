#pragma once
// Switches a behaviour on or off.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class SetActiveComponent : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Behaviour> _component;
    bool _active = false;
};

}  // namespace Framework::Tasks
