#pragma once
// Companion of a projectile that pushes each actor it hits a short way along the projectile's flight:
// the flight direction is the projectile's displacement over its last frame, and the push is a
// tweened forced move that the target's movement part may refuse (static, an obstacle, a blocked or
// out-of-area destination).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}
namespace Framework::Character {
class Actor;
}

namespace BrackwynGames::Bullet2D {

class Bullet2D;

class BulletKnockBack : public engine::Behaviour {
public:
    void OnKnockBack(Framework::Character::Actor* target);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float dist = 0.5f;
    float knockBackDuration = 0.1f;
    engine::Ref<Bullet2D> bullet;
    engine::Transform* trans = nullptr;
    engine::Vector3 lastPosition{};
    engine::Vector3 displacement{};
};

}  // namespace BrackwynGames::Bullet2D
