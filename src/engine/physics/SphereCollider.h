#pragma once
// A 3D sphere of the given radius around center (in the object's coordinates); it grows with the
// largest of the object's three scales.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }

    Bounds bounds() const override;
    void WorldSphere(Vector3& center, float& radius) const override;
    void Fields(FieldVisitor& f) override;

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

}  // namespace engine
