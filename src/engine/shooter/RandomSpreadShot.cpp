/*
 * Draws each bullet's angle anew, so an extra BulletAngle call also advances the engine's random
 * source.
 */
#include "engine/shooter/RandomSpreadShot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace engine {

void RandomSpreadShot::Fields(FieldVisitor& f) {
    PatternShot::Fields(f);
    f("_spreadAngle", _spreadAngle);
}

float RandomSpreadShot::BulletAngle(int, int) {
    // A 30 degree cone draws from -15 to 15.
    float half = std::max(0.0f, _spreadAngle) * 0.5f;
    return angle() + gameObject()->engine().random().Range(-half, half);
}

}  // namespace engine

ENGINE_COMPONENT(engine::RandomSpreadShot);
