#pragma once
// Sets scene objects active or inactive, in order.
#include <vector>
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class SetActiveObjectsTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _active = false;
    std::vector<engine::Ref<engine::GameObject>> _sceneObjects;
};

}  // namespace Framework::Tasks
