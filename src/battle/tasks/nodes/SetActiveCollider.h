#pragma once
// Switches a collider on or off.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace engine {
class Collider2D;
}

namespace Framework::Tasks {

class SetActiveCollider : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Collider2D> _collider;
    bool _active = false;
};

}  // namespace Framework::Tasks
