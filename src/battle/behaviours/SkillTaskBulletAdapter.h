#pragma once
// Binds a skill task that rides on a projectile to whoever fired it: when the projectile starts, the
// task's acting unit becomes the projectile's owner.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::Bullet2D {
class Bullet2D;
}
namespace Framework::Tasks {
class SkillTask;
}

namespace Framework::Util {

class SkillTaskBulletAdapter : public engine::Behaviour {
public:
    void OnBulletStarted(BrackwynGames::Bullet2D::Bullet2D* bullet);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BrackwynGames::Bullet2D::Bullet2D> _bullet;
    engine::Ref<Tasks::SkillTask> _task;
};

}  // namespace Framework::Util
