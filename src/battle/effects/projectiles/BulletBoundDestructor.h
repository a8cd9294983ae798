#pragma once
// Companion of a projectile that gives it back to the pool once it leaves a horizontal band: at or above
// the upper limit, or at or below the lower one (boundY.x lower, boundY.y upper).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace BrackwynGames::Bullet2D {

class BulletBoundDestructor : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 boundY{};
    engine::Transform* trans = nullptr;
};

}  // namespace BrackwynGames::Bullet2D
