/*
 * Turns the local centre and radius into a world sphere, from which the bounding box is taken.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

void SphereCollider::WorldSphere(Vector3& center, float& radius) const {
    const Transform* t = transform();
    center = t->TransformPoint(center_);
    Vector3 s = t->lossyScale();
    // A negative radius counts as zero and a mirrored axis by its size: 0.5 under scale (1, -3, 2)
    // gives 1.5.
    radius = std::max(radius_, 0.0f) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::bounds() const {
    if (!isLive()) return {};
    Vector3 c;
    float r;
    WorldSphere(c, r);
    return Bounds(c, Vector3{r, r, r} * 2.0f);
}

void SphereCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("center", center_);
    f("radius", radius_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::SphereCollider);
