#pragma once
// A simple polygon (convex or not, either winding) given by its outline points relative to the
// collider's offset. Concave or large outlines are split into convex pieces once per change of points.
// Fewer than three points, or a self-intersecting outline, make an empty shape (with a warning).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    ~PolygonCollider2D() override;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value) {
        points_ = std::move(value);
        ShapeChanged();
    }
    int pathCount() const { return points_.empty() ? 0 : 1; }

    void Fields(FieldVisitor& f) override;
    void BuildShape(const detail::ShapeFrame& frame, std::vector<detail::ConvexShape>& out) const override;

private:
    std::vector<Vector2> points_;
    // Convex pieces of the outline in collider coordinates, rebuilt when the points change.
    mutable std::vector<Vector2> decomposedFrom_;
    mutable std::vector<detail::ConvexShape> pieces_;
    mutable bool decomposed_ = false;
    mutable bool warned_ = false;
};

}  // namespace engine
