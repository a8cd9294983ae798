/*
 * Steps the angle by bullet index without wrapping: at 15 degrees, bullet 30 stands 450 past the
 * aim.
 */
#include "engine/shooter/SpiralShot.h"

#include "engine/Reflection.h"

namespace engine {

void SpiralShot::Fields(FieldVisitor& f) {
    PatternShot::Fields(f);
    f("_shiftAngle", _shiftAngle);
}

float SpiralShot::BulletAngle(int index, int) {
    return angle() + static_cast<float>(index) * _shiftAngle;
}

}  // namespace engine

ENGINE_COMPONENT(engine::SpiralShot);
