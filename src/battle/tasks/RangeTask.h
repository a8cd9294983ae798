#pragma once
// The task node of a ranged shot: fires one pooled projectile at the caster's current target from its
// fire point, or one per aim marker, at once or on its animation's firing event, and waits for the
// shooting animation to end. Each projectile gets the caster, its enemy layers, the skill id and a copy
// of the node's damage before it starts.
#include "battle/tasks/RangeShotTask.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Framework::Tasks {

class RangeTask : public RangeShotTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Attack() override;
    // A player's basic attack stops when the player steers away from the facing.
    bool CompletesEarly() const override;

private:
    // Spawns one projectile at the fire point, aimed at target (none allowed) or at a marker's position.
    void Fire(engine::Transform* target, bool setTargetPosition, engine::Vector3 targetPosition);

    engine::Ref<engine::GameObject> _firePoint;
    engine::Ref<engine::GameObject> _aimTrans;
};

}  // namespace Framework::Tasks
