#pragma once
// JoystickMovement: the direction arrow drawn on the hub map's joystick; shown while the joystick is
// held and turned along its direction.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Joystick;
}  // namespace engine

class JoystickMovement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _arrow;

    void MoveJoy(engine::Vector2 direction);
    void StartMove();
    void EndMove();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};
