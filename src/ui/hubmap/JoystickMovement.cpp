/*
 * Start hides the arrow and subscribes to the joystick on the same object, whose events then show,
 * turn and hide it.
 */
#include "ui/hubmap/JoystickMovement.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Joystick.h"
#include "ui/hubmap/HubMapRules.h"

void JoystickMovement::Fields(engine::FieldVisitor& f) {
    f("_arrow", _arrow);
}

void JoystickMovement::Start() {
    // Runs before the lookup, so the arrow is hidden even on an object without a joystick.
    EndMove();
    auto* joystick = GetComponent<engine::Joystick>();
    if (!joystick) return;
    joystick->onMoveStart.AddListener(this, &JoystickMovement::StartMove);
    joystick->onMove.AddListener(this, &JoystickMovement::MoveJoy);
    joystick->onMoveEnd.AddListener(this, &JoystickMovement::EndMove);
}

void JoystickMovement::MoveJoy(engine::Vector2 direction) {
    // Pushing right, (1, 0), turns the arrow by -90 degrees; a zero direction sets it back to 0.
    if (engine::GameObject* arrow = _arrow.Get())
        arrow->transform()->SetLocalEulerAngles({0, 0, hub_map::ArrowAngle(direction)});
}

void JoystickMovement::StartMove() {
    if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void JoystickMovement::EndMove() {
    if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

ENGINE_COMPONENT(JoystickMovement);
