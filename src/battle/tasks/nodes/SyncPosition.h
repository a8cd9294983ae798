#pragma once
// Moves one transform to the position of another.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace engine {
class Transform;
}

namespace Framework::Tasks {

class SyncPosition : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _source;
    engine::Ref<engine::Transform> _target;
};

}  // namespace Framework::Tasks
