#pragma once
// A ranged node with several muzzles: each firing spawns one projectile from every fire point, in
// order, at the caster's current target. Under the AI it stops as soon as no enemy is in sight.
#include <vector>

#include "battle/tasks/RangeShotTask.h"
#include "engine/Ref.h"

namespace Framework::Tasks {

class RangeMultipleFirePoints : public RangeShotTask {
public:
    static constexpr int NO_SKILL = -999;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Attack() override;
    void OnFiringEvent() override;
    bool CompletesEarly() const override { return AiWithoutEnemy(); }

private:
    void Fire();

    std::vector<engine::Ref<engine::GameObject>> _firePoints;
};

}  // namespace Framework::Tasks
