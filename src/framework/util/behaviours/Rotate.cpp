/*
 * Adds to its own copy of the Euler angles, read once in Start, so rotation set elsewhere later is
 * overwritten.
 */
#include "framework/util/behaviours/Rotate.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Util {

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    angle.y += 100 * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::Rotate);
