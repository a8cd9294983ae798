#pragma once
// Draws the actors in its radius at its beginning toward its pull point until its step ends. At the end
// each pulled actor's movement block and skill lock go back to what they were when the pull began, so
// locks that others set stay set. Riding on a projectile it takes the projectile's enemy layers.
#include <vector>

#include "battle/effects/projectiles/ThrownObjects.h"
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

namespace Framework::Tasks {

class BlackHole : public BrackwynGames::TaskManagement::Task, public Framework::ITargetMask {
public:
    void SetTargetMask(int32_t mask) override { _targetMask = mask; }
    int32_t TargetMask() const override { return _targetMask; }
    void EngineAwake() override;
    void Begin() override;
    void Run() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    struct Pulled {
        engine::Ref<Character::Actor> actor;
        bool blockMovement = false;
        bool skillsLocked = false;
    };
    int _targetMask = 0;
    engine::Ref<engine::Transform> _pullPoint;
    float _pullSpeed = 100;
    float _radius = 0;
    int _targetNumber = 10;
    std::vector<engine::Collider2D*> _targets;
    std::vector<Pulled> _pullActors;
    bool _pull = false;
};

}  // namespace Framework::Tasks
