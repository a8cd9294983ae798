#pragma once
// Decoration and path moves: FollowPathTask moves an object along a path relative to where it stood;
// BounceGroundTask bobs an object up and down while its step runs; MoveDirectionTask only holds its step.
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Framework::Tasks {

class FollowPathTask : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _bouncingPathRoot;
    float _duration = 0;
    std::vector<engine::Vector3> _localPath;
    std::vector<engine::Vector3> _path;
};

class BounceGroundTask : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
    float _bounceHeight = 0;
    float _bounceDuration = 0;
    int _easeType = 29;  // in-bounce
    int _tweenId = 0;
};

class MoveDirectionTask : public BrackwynGames::TaskManagement::Task {};

}  // namespace Framework::Tasks
