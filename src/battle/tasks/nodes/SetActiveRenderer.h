#pragma once
// Switches a renderer on or off.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class SetActiveRenderer : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Behaviour> _renderer;
    bool _active = false;
};

}  // namespace Framework::Tasks
