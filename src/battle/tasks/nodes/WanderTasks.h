#pragma once
// Placing and turning the caster: a wander to a random spot with a pause there, a teleport on an
// animation cue, facing the target once or all along, and turning a part toward the target.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace engine {
struct EventData;
class Transform;
}  // namespace engine

namespace Framework::Tasks {

class RandomMovementTask : public SkillTask {
public:
    engine::Vector3 Destination() const { return _destination; }
    void Begin() override;
    void Run() override;
    void End() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _runAnimation = "run";
    std::string _idleAnimation = "idle";
    bool _global = true;
    float _standingDuration = 1;
    BrackwynGames::Util::Bound2D _localBound;
    engine::Vector3 _destination{};
    bool _reachTarget = false;
    float _standingTimer = 0;
};

class ActorRandomTeleportTask : public SkillTask {
public:
    void EngineStart() override;
    void Begin() override;
    void Run() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;

private:
    void Teleport();

    std::string _animation;
    std::string _eventName;
    engine::Vector3 _destination{};
    bool _randomPosition = true;
    engine::Vector3 _offset{};
    BrackwynGames::Util::Bound2D _bound;
    const engine::EventData* _eventData = nullptr;
};

class FacingTargetTask : public SkillTask {
public:
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Face();
    bool _once = false;
};

class LookAtTarget2D : public SkillTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Framework::Tasks
