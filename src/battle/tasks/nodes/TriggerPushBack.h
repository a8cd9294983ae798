#pragma once
// While its step runs, throws every enemy entering its trigger a short way out; an enemy leaving it
// gets its movement back and returns to its default behaviour.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

namespace Framework::Tasks {

class TriggerPushBack : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    float _pushDist = 1;
    int _enemyLayerMask = 0;
    engine::Ref<engine::Collider2D> _col;
};

}  // namespace Framework::Tasks
