#pragma once
// A mine waiting for an enemy to step inside its area; it reports the first one ("trm") and completes.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace Framework::Tasks {

class MineIdleTask : public SkillTask {
public:
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Framework::Tasks
