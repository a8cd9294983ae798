#pragma once
// The task node that runs the caster into striking distance of its current target and lines it up
// vertically with it before a strike. While a task-graph skill is at this node, a more urgent cast
// request interrupts the skill. A caster straight above or below its target steps to the target's side
// (a vertical approach would walk into it), and a caster that the crowd's bodies keep from its arrival
// point strikes from where it stands once it has got no closer for kHeldUpSeconds.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/attributes/AttributeReader.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class Transform;
}

namespace Framework::Tasks {

class RunningToTargetTask : public SkillTask {
public:
    // Seconds without getting kProgress closer to the arrival point after which a held-up caster
    // strikes from where it stands; within kArrival of the point it has arrived (the movement part
    // takes no step that short).
    static constexpr float kHeldUpSeconds = 0.75f, kProgress = 0.02f, kArrival = 0.01f;

    bool ReachTarget() const { return _reachTarget; }

    void EngineAwake() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void StopRunning();
    void RunWithAimPoint(Character::Actor* caster, Character::Actor* target);
    void RunLevel(Character::Actor* caster, Character::Actor* target);
    // Notes the distance left to _dest; true once it has not shrunk for kHeldUpSeconds.
    bool HeldUp(engine::Vector3 position);
    void Reached();

    engine::Ref<engine::Transform> _aimPoint;
    std::string _movingAnimation;
    bool _loopAnimation = true;
    bool _follow = false;
    float _range = 0;
    bool _completeIfInRange = false;
    float _offsetY = 0;
    float _yRandomOffset = 0.5f;
    Attributes::ModifierData _speedMod;
    bool _reachTarget = false;
    float _currentOffsetY = 0;
    float _aimHeight = 0;
    engine::Vector3 _dest{};
    bool _holdsSpeedMod = false;
    float _closest = 0, _heldUpTime = 0;
    Attributes::AttributeReader _runSpeed{AttributeKey::TIMESCALE_SPEED};  // read every frame of the run
};

}  // namespace Framework::Tasks
