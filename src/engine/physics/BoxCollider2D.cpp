/*
 * Gives the 2D physics a box as one four-cornered convex piece, mapping each corner through the
 * frame.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/Reflection.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    f("size", size_);
}

void BoxCollider2D::BuildShape(const detail::ShapeFrame& frame, std::vector<detail::ConvexShape>& out) const {
    Vector2 h = size_ * 0.5f, o = offset();
    Vector2 corners[4] = {frame.Map({o.x - h.x, o.y - h.y}), frame.Map({o.x + h.x, o.y - h.y}),
                          frame.Map({o.x + h.x, o.y + h.y}), frame.Map({o.x - h.x, o.y + h.y})};
    detail::ConvexShape piece;
    // A box with almost no area, such as one with a zero side, is refused and adds no piece.
    if (detail::MakePolygon(corners, 4, piece)) out.push_back(piece);
}

}  // namespace engine

ENGINE_COMPONENT(engine::BoxCollider2D);
