#pragma once
// A ranged node that shoots at random points: anywhere in the caster's movement bound, or within a
// radius around the caster (kept inside the bound). It stops early under the AI once no enemy is in
// sight, and under the player once the caster has left its cast-skill state.
#include "battle/tasks/RangeShotTask.h"

namespace Framework::Tasks {

class RangeRandomPosition : public RangeShotTask {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Attack() override;
    void OnFiringEvent() override;
    bool CompletesEarly() const override;

private:
    void Fire();
    engine::Vector3 RandomAim(Character::Actor* caster) const;

    engine::Ref<engine::GameObject> _firePoint;
    int _bulletPerAttack = 1;
    bool _global = true;
    float _radius = 0;
};

}  // namespace Framework::Tasks
