#pragma once
// Companion of a pooled bullet: when the pool hands this very object out again, the bullet is reset
// before its spawner configures the new flight.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace BrackwynGames::Bullet2D {

class Bullet2D;

class Bullet2DPooling : public engine::Behaviour {
public:
    void OnSpawned(engine::GameObject* spawned);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Bullet2D> _bullet;
};

}  // namespace BrackwynGames::Bullet2D
