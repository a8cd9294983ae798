#pragma once
// The Rorar boss's overclock: usable only while an enemy in sight is within the casting radius. A cast
// puts one of two clock statuses, chosen at random, on every enemy in sight within the radius, spawns the
// chosen status's effect and slides the boss backward (kept inside its movement area) until it arrives.
#include "battle/skills/BaseSkill.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class RorarOverclock : public BaseSkill {
public:
    engine::Vector3 Destination() const { return _dest; }
    // Recomputes the lock from the enemies now in sight (the component's own frame step does this).
    void UpdateLock();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    float _castingRadius = 0;
    float _distance = 0;
    float _speed = 0;
    float _radius = 0;
    engine::Ref<engine::GameObject> _stopMotionEffect;
    engine::Ref<engine::GameObject> _increaseCooldownEffect;
    engine::Ref<engine::GameObject> _yellowClockStatus;
    engine::Ref<engine::GameObject> _redClockStatus;
    engine::Vector3 _dest{};
};

}  // namespace Framework::Skills
