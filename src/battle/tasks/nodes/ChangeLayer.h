#pragma once
// Moves a scene object (and, when asked, all below it) to a layer.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class ChangeLayer : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _sceneObject;
    int _layer = 0;
    bool _recursive = false;
};

}  // namespace Framework::Tasks
