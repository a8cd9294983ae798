/*
 * Gives the 2D physics a circle as one piece, with its centre mapped through the frame and its
 * radius scaled by a single factor.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/FieldBounds.h"
#include "engine/Reflection.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    engine::Bounded(f, "radius", radius_, 0.0f, 10000.0f);
}

void CircleCollider2D::BuildShape(const detail::ShapeFrame& frame,
                                  std::vector<detail::ConvexShape>& out) const {
    float r = radius_ * frame.RadiusScale();
    // Written as a negation so that NaN is rejected too.
    if (!(r > 0)) return;
    out.push_back(detail::MakeCircle(frame.Map(offset()), r));
}

}  // namespace engine

ENGINE_COMPONENT(engine::CircleCollider2D);
