/*
 * Turns a bullet's index into its angle in a symmetric fan.
 */
#include "engine/shooter/NWayShot.h"

#include "engine/Reflection.h"

namespace engine {

void NWayShot::Fields(FieldVisitor& f) {
    PatternShot::Fields(f);
    f("_betweenAngle", _betweenAngle);
}

float NWayShot::BulletAngle(int index, int count) {
    // Four bullets stand -1.5, -0.5, 0.5 and 1.5 steps off the aim.
    float fromCentre = static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f;
    return angle() + fromCentre * _betweenAngle;
}

}  // namespace engine

ENGINE_COMPONENT(engine::NWayShot);
