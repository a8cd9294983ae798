#pragma once
// Exact 2D geometry of the colliders, independent of Box2D: every collider is a list of convex pieces
// (circles and convex polygons of at most eight vertices, counter-clockwise). Box2D serves as the broad
// phase and the solver of rigid bodies; every test a game can observe (triggers, overlaps, point tests,
// ray and circle casts) is answered here, on these pieces, so the answers carry no solver skin.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Pose2.h"

namespace engine::detail {

struct ConvexShape {
    static constexpr int kMaxVertices = 8;
    enum class Kind : uint8_t { Circle, Polygon };

    // A circle's fields first: it is read whole from the first of the piece's cache lines.
    Kind kind = Kind::Polygon;
    int count = 0;                          // polygon vertices
    Vector2 center{};                       // circle centre
    float radius = 0;                       // circle radius
    std::array<Vector2, kMaxVertices> v{};  // counter-clockwise
    std::array<Vector2, kMaxVertices> n{};  // outward unit normal of edge v[i] -> v[i+1]

    bool isCircle() const { return kind == Kind::Circle; }
};

ConvexShape MakeCircle(Vector2 center, float radius);
// A convex polygon from up to eight points in either winding; false for fewer than three points, a
// non-convex outline or (almost) no area.
bool MakePolygon(const Vector2* points, int count, ConvexShape& out);

ConvexShape Transformed(const ConvexShape& piece, const Pose2& pose);
void PieceBounds(const ConvexShape& piece, Vector2& lo, Vector2& hi);
bool NearlyEqual(const ConvexShape& a, const ConvexShape& b, float tolerance = 1e-6f);

// Boundaries count as inside / overlapping.
bool PieceContains(const ConvexShape& piece, Vector2 point);
bool PiecesOverlap(const ConvexShape& a, const ConvexShape& b);
// The nearest point of the piece (the point itself when inside).
Vector2 ClosestPoint(const ConvexShape& piece, Vector2 point);

// A ray from origin along the unit direction up to maxDistance, entering the piece from outside:
// the distance and the surface normal at the entry. A ray starting inside never hits here.
bool RaycastPiece(const ConvexShape& piece, Vector2 origin, Vector2 direction, float maxDistance,
                  float& distance, Vector2& normal);
// A circle swept from origin along the unit direction, starting clear of the piece: the travel to first
// touch and the piece's normal there.
bool CircleCastPiece(const ConvexShape& piece, Vector2 origin, float radius, Vector2 direction,
                     float maxDistance, float& distance, Vector2& normal);

bool IsConvex(const std::vector<Vector2>& points);
// Splits a simple polygon (either winding) into convex pieces: the polygon itself when convex with at
// most eight vertices, fans of it when convex and larger, triangles (ear clipping) otherwise. False when
// the outline is degenerate or self-intersecting beyond repair.
bool DecomposePolygon(const std::vector<Vector2>& points, std::vector<ConvexShape>& out);

}  // namespace engine::detail
