#pragma once
// Sets the total lifetime of a timed unit; time already lived keeps counting.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace Framework::Character {
class LifeTimeActor;
}

namespace Framework::Tasks {

class SetActorLifeTime : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _lifeTime = 0;
    engine::Ref<Character::LifeTimeActor> _actor;
};

}  // namespace Framework::Tasks
