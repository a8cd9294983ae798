#pragma once
// A circle of the given radius around the collider's offset; scales with the larger of x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }

    void Fields(FieldVisitor& f) override;
    void BuildShape(const detail::ShapeFrame& frame, std::vector<detail::ConvexShape>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
