#pragma once
// A trigger area that, while its step runs, gives its statuses to the enemies standing in it at about
// its height; riding on a projectile, it credits the projectile's owner.
#include <vector>

#include "battle/tasks/Task.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
namespace BrackwynGames::Bullet2D {
class Bullet2D;
}

namespace Framework::Tasks {

class Trigger2DTask : public BrackwynGames::TaskManagement::Task {
public:
    void EngineAwake() override;
    void Begin() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    int _enemyMask = 0;
    float _diffY = 0.2f;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Framework::Tasks
