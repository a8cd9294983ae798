#pragma once
// A task node that places the caster just in front of or just behind its current target, at once or at
// an animation event; movement is blocked while it runs and comes back at its end unless a
// movement-blocking status holds. An event name needs an animation: without one the node neither
// teleports nor completes.
#include <string>

#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
struct EventData;
}

namespace Framework::Tasks {

class TeleporNextToEnemy : public SkillTask {
public:
    void EngineStart() override;
    void Begin() override;
    void End() override;
    void Run() override;
    void Teleport();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::Event& e) override;

private:
    std::string _animation;
    std::string _eventName;
    bool _front = true;
    bool _lookAtTarget = false;
    engine::Ref<Character::Actor> _target;
    const engine::EventData* _eventData = nullptr;
};

}  // namespace Framework::Tasks
