#pragma once
// Pushes the caster's enemies in a sector away from a push point, every frame from the animation event
// (or from its beginning without an animation) until its step ends. PullTask drags them toward a pull
// point instead, within a radius, optionally giving a status while it pulls.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
struct EventData;
class Transform;
}  // namespace engine

namespace Framework::Tasks {

class PushBack : public SkillTask {
public:
    void EngineStart() override;
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;
    // One frame of force on the enemies.
    virtual void Force();

    std::string _animation;
    std::string _eventName;
    engine::Ref<engine::Transform> _point;
    float _speed = 100;
    float _radius = 0;
    float _angleMin = 0;
    float _angleMax = 0;
    int _targetNumber = 10;
    const engine::EventData* _eventData = nullptr;
    bool _on = false;
};

class PullTask : public PushBack {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Force() override;

private:
    engine::Ref<engine::GameObject> _status;
};

}  // namespace Framework::Tasks
