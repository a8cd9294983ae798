/*
 * Turns an outline of points into convex pieces for the physics. BuildShape splits the points in
 * collider coordinates, keeps the result until they change, and maps the kept pieces through the
 * given frame on each call.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() = default;
PolygonCollider2D::~PolygonCollider2D() = default;

void PolygonCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    f("points", points_);
}

void PolygonCollider2D::BuildShape(const detail::ShapeFrame& frame,
                                   std::vector<detail::ConvexShape>& out) const {
    // Comparing contents also catches points written through Fields. The flag makes the first call
    // run even for an empty outline, which equals the empty decomposedFrom_. A failed split is
    // kept too.
    if (!decomposed_ || decomposedFrom_ != points_) {
        decomposed_ = true;
        decomposedFrom_ = points_;
        pieces_.clear();
        if (!detail::DecomposePolygon(points_, pieces_)) {
            pieces_.clear();
            if (!warned_) {
                warned_ = true;
                Log::Warning("PolygonCollider2D on '{}': {} points make no simple polygon; it has no shape",
                             gameObject() ? gameObject()->name() : std::string("?"), points_.size());
            }
        }
    }
    // Added at mapping time, so a new offset needs no new split.
    Vector2 o = offset();
    for (const detail::ConvexShape& local : pieces_) {
        Vector2 pts[detail::ConvexShape::kMaxVertices];
        for (int i = 0; i < local.count; ++i) pts[i] = frame.Map(local.v[i] + o);
        detail::ConvexShape piece;
        if (detail::MakePolygon(pts, local.count, piece)) out.push_back(piece);
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::PolygonCollider2D);
