#pragma once
// Sets a scene object active or inactive.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class SetActiveObjectTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _sceneObject;
    bool _active = false;
};

}  // namespace Framework::Tasks
