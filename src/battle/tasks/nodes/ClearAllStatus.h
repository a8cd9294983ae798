#pragma once
// Clears every status of a status engine (permanent ones stay) when it begins; ClearAllStatusOfTag does
// it for every tagged unit in a circle around it.
#include <string>
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}
namespace Framework::Status {
class StatusEngine;
}

namespace Framework::Tasks {

class ClearAllStatus : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Status::StatusEngine> _statusEngine;
};

class ClearAllStatusOfTag : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _tag;
    int _layerMask = 0;
    int _maxNumber = 3;
    float _radius = 0;
    std::vector<engine::Collider2D*> _hits;
};

}  // namespace Framework::Tasks
