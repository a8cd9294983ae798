/*
 * Geometry for the convex pieces, circles or polygons, that 2D collider shapes are made of.
 * MakeCircle, MakePolygon and DecomposePolygon build pieces; the remaining functions move,
 * compare, bound and query them. The polygon queries rest on what MakePolygon sets up:
 * counter-clockwise vertices, with n[i] the outward unit normal of the edge from v[i] to v[i + 1].
 * Ray and cast directions must be unit length, since the circle formula and the returned distances
 * depend on it.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Positive when b points counter-clockwise from a, negative when clockwise, zero when parallel.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Sums the cross products of neighbouring vertices, so a counter-clockwise outline is positive.
// The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; reversed, it gives -1.
float SignedArea(const Vector2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

float SignedArea(const std::vector<Vector2>& p) {
    return SignedArea(p.data(), static_cast<int>(p.size()));
}

// Polygon-polygon: separating axis over both outlines' edge normals.
bool PolygonsOverlap(const ConvexShape& a, const ConvexShape& b) {
    auto separated = [](const ConvexShape& x, const ConvexShape& y) {
        for (int i = 0; i < x.count; ++i) {
            float best = std::numeric_limits<float>::max();
            for (int k = 0; k < y.count; ++k) best = std::min(best, Vector2::Dot(x.n[i], y.v[k] - x.v[i]));
            // Even the nearest vertex of y lies beyond this edge, so the edge's line separates the
            // two. Exactly 0 means touching, which counts as overlap.
            if (best > 0) return true;
        }
        return false;
    };
    // Both calls are needed, as the separating edge may belong to either polygon.
    return !separated(a, b) && !separated(b, a);
}

// Largest signed distance of point outside the polygon's edge lines (<= 0 inside).
float Separation(const ConvexShape& poly, Vector2 p) {
    // Starts at the lowest float so that the first edge replaces it. Beyond a corner the result is
    // smaller than the true distance, so use it for its sign and call ClosestPoint for distances.
    float sep = -std::numeric_limits<float>::max();
    for (int i = 0; i < poly.count; ++i) sep = std::max(sep, Vector2::Dot(poly.n[i], p - poly.v[i]));
    return sep;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 e = b - a;
    float len2 = e.SqrMagnitude();
    // A segment of no length would divide by zero below.
    if (len2 <= 0) return a;
    float t = math::Clamp(Vector2::Dot(p - a, e) / len2, 0.0f, 1.0f);
    return a + e * t;
}

// Ray against a circle, entering from outside.
bool RayCircle(Vector2 c, float r, Vector2 o, Vector2 d, float maxDistance, float& t) {
    Vector2 s = o - c;
    // With d of unit length, the hit solves t² + 2·cd·t + b = 0, and the smaller root is the
    // entry. From (0,0) along (1,0) to a circle of radius 1 at (5,0): b = 24, cd = -5, sigma = 1,
    // so hit = 4.
    float b = Vector2::Dot(s, s) - r * r;
    if (b < 0) return false;  // starts inside
    float cd = Vector2::Dot(s, d);
    float sigma = cd * cd - b;
    if (sigma < 0) return false;
    float hit = -cd - std::sqrt(sigma);
    // A negative root means the circle lies behind the origin.
    if (hit < 0 || hit > maxDistance) return false;
    t = hit;
    return true;
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Needs a, b, c counter-clockwise; points on an edge count as inside.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

ConvexShape MakeCircle(Vector2 center, float radius) {
    ConvexShape s;
    s.kind = ConvexShape::Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

// Accepts either winding but only convex outlines. The output is reset before the edge and
// convexity checks, so it may be half filled when the result is false.
bool MakePolygon(const Vector2* points, int count, ConvexShape& out) {
    if (count < 3 || count > ConvexShape::kMaxVertices) return false;
    float area = SignedArea(points, count);
    if (std::fabs(area) < 1e-8f) return false;
    out = ConvexShape{};
    out.kind = ConvexShape::Kind::Polygon;
    out.count = count;
    // Clockwise input is copied backwards, so the stored order is counter-clockwise and the
    // normals below point outwards.
    for (int i = 0; i < count; ++i) out.v[i] = area > 0 ? points[i] : points[count - 1 - i];
    for (int i = 0; i < count; ++i) {
        Vector2 e = out.v[(i + 1) % count] - out.v[i];
        float len = e.Magnitude();
        if (len <= 1e-7f) return false;
        // The edge turned a quarter clockwise: a bottom edge running along (1,0) gets the normal
        // (0,-1), away from the inside.
        out.n[i] = {e.y / len, -e.x / len};
    }
    // Convex: every vertex on the inner side of every edge (a small tolerance for collinear points).
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < count; ++k)
            if (Vector2::Dot(out.n[i], out.v[k] - out.v[i]) > 1e-5f) return false;
    return true;
}

ConvexShape Transformed(const ConvexShape& piece, const Pose2& pose) {
    ConvexShape s = piece;
    if (piece.isCircle()) {
        s.center = pose.Apply(piece.center);
        return s;
    }
    for (int i = 0; i < piece.count; ++i) {
        s.v[i] = pose.Apply(piece.v[i]);
        // Normals are directions, so they take the rotation but not the translation.
        s.n[i] = pose.Rotate(piece.n[i]);
    }
    return s;
}

void PieceBounds(const ConvexShape& piece, Vector2& lo, Vector2& hi) {
    if (piece.isCircle()) {
        lo = {piece.center.x - piece.radius, piece.center.y - piece.radius};
        hi = {piece.center.x + piece.radius, piece.center.y + piece.radius};
        return;
    }
    lo = hi = piece.v[0];
    for (int i = 1; i < piece.count; ++i) {
        lo = {std::min(lo.x, piece.v[i].x), std::min(lo.y, piece.v[i].y)};
        hi = {std::max(hi.x, piece.v[i].x), std::max(hi.y, piece.v[i].y)};
    }
}

// Vertices are compared index by index, so the same outline starting at another vertex counts as
// different. Normals need no check because they follow from the vertices.
bool NearlyEqual(const ConvexShape& a, const ConvexShape& b, float tolerance) {
    if (a.kind != b.kind) return false;
    auto near = [tolerance](Vector2 x, Vector2 y) {
        return std::fabs(x.x - y.x) <= tolerance && std::fabs(x.y - y.y) <= tolerance;
    };
    if (a.isCircle()) return near(a.center, b.center) && std::fabs(a.radius - b.radius) <= tolerance;
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i)
        if (!near(a.v[i], b.v[i])) return false;
    return true;
}

bool PieceContains(const ConvexShape& piece, Vector2 point) {
    if (piece.isCircle()) return (point - piece.center).SqrMagnitude() <= piece.radius * piece.radius;
    return Separation(piece, point) <= 0;
}

Vector2 ClosestPoint(const ConvexShape& piece, Vector2 point) {
    if (piece.isCircle()) {
        Vector2 d = point - piece.center;
        float len = d.Magnitude();
        if (len <= piece.radius) return point;
        // The length exceeds the radius here, so it cannot be zero while the radius is not
        // negative.
        return piece.center + d * (piece.radius / len);
    }
    // A point inside or on the outline is its own closest point; the edge search serves only
    // points outside.
    if (Separation(piece, point) <= 0) return point;
    Vector2 best = piece.v[0];
    float bestD = std::numeric_limits<float>::max();
    for (int i = 0; i < piece.count; ++i) {
        Vector2 q = ClosestOnSegment(piece.v[i], piece.v[(i + 1) % piece.count], point);
        float d = (q - point).SqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best;
}

bool PiecesOverlap(const ConvexShape& a, const ConvexShape& b) {
    if (a.isCircle() && b.isCircle()) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.isCircle() || b.isCircle()) {
        const ConvexShape& circle = a.isCircle() ? a : b;
        const ConvexShape& poly = a.isCircle() ? b : a;
        // A circle centre inside the polygon comes back unchanged, giving distance 0 and so an
        // overlap.
        Vector2 q = ClosestPoint(poly, circle.center);
        return (q - circle.center).SqrMagnitude() <= circle.radius * circle.radius;
    }
    return PolygonsOverlap(a, b);
}

bool RaycastPiece(const ConvexShape& piece, Vector2 o, Vector2 d, float maxDistance, float& distance,
                  Vector2& normal) {
    if (piece.isCircle()) {
        float t;
        if (!RayCircle(piece.center, piece.radius, o, d, maxDistance, t)) return false;
        distance = t;
        normal = (o + d * t - piece.center).Normalized();
        return true;
    }
    // Clip the ray against every edge's half-plane; the last entering edge gives the normal.
    float lower = 0, upper = maxDistance;
    int index = -1;
    for (int i = 0; i < piece.count; ++i) {
        float num = Vector2::Dot(piece.n[i], piece.v[i] - o);
        float den = Vector2::Dot(piece.n[i], d);
        if (den == 0) {
            // The ray runs parallel to this edge and starts outside it, so it can never get in.
            if (num < 0) return false;
        } else if (den < 0 && num < lower * den) {
            // The test above compares without dividing: den is negative, so num < lower * den
            // means num / den > lower. With a left face at x = 4 and a ray from the origin along
            // (1,0), num = -4 and den = -1, so lower becomes 4.
            lower = num / den;
            index = i;
        } else if (den > 0 && num < upper * den) {
            upper = num / den;
        }
        // The ray leaves one half-plane before it enters another, so it misses.
        if (upper < lower) return false;
    }
    if (index < 0) return false;  // starts inside
    distance = lower;
    normal = piece.n[index];
    return true;
}

bool CircleCastPiece(const ConvexShape& piece, Vector2 o, float r, Vector2 d, float maxDistance,
                     float& distance, Vector2& normal) {
    if (piece.isCircle()) {
        float t;
        // Moving a circle against a circle is the same as a ray against one with both radii added:
        // 1 and 0.5 make 1.5.
        if (!RayCircle(piece.center, piece.radius + r, o, d, maxDistance, t)) return false;
        distance = t;
        normal = (o + d * t - piece.center).Normalized();
        return true;
    }
    // The swept circle's centre meets the polygon grown by r: its edges pushed out by r and discs of
    // radius r at its corners. The first of those the centre ray enters is the first touch.
    bool found = false;
    float best = maxDistance;
    for (int i = 0; i < piece.count; ++i) {
        Vector2 nrm = piece.n[i];
        float den = Vector2::Dot(nrm, d);
        // The ray can only enter through edges that face against it.
        if (den >= 0) continue;
        Vector2 a = piece.v[i] + nrm * r;
        Vector2 b = piece.v[(i + 1) % piece.count] + nrm * r;
        float t = Vector2::Dot(nrm, a - o) / den;
        if (t < 0 || t > best) continue;
        Vector2 q = o + d * t;
        Vector2 e = b - a;
        float u = Vector2::Dot(q - a, e);
        // The projection is not divided by the edge length, so the end of the edge is at its
        // squared length. Hits past either end are left to the corner discs.
        if (u < 0 || u > e.SqrMagnitude()) continue;
        best = t;
        normal = nrm;
        found = true;
    }
    for (int i = 0; i < piece.count; ++i) {
        float t;
        // Passing the best distance so far as the limit drops corners that are farther away.
        if (!RayCircle(piece.v[i], r, o, d, best, t)) continue;
        // On a tie the edge's normal is kept.
        if (found && t >= best) continue;
        best = t;
        normal = (o + d * t - piece.v[i]).Normalized();
        found = true;
    }
    if (found) distance = best;
    return found;
}

// Convex when the turns all go the same way. Nearly straight corners are skipped, and an outline
// with nothing but those has no sign and is refused.
bool IsConvex(const std::vector<Vector2>& p) {
    size_t n = p.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0)
            sign = c;
        else if ((c > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

// Splits an outline of either winding into convex pieces appended to the output. Pieces are added
// as they are found, so a false result can still leave some behind.
bool DecomposePolygon(const std::vector<Vector2>& input, std::vector<ConvexShape>& out) {
    // Neighbouring points within 1e-6 of each other are merged, as is a last point repeating the
    // first, because MakePolygon refuses edges of almost no length.
    std::vector<Vector2> p;
    p.reserve(input.size());
    for (Vector2 v : input)
        if (p.empty() || (v - p.back()).SqrMagnitude() > 1e-12f) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-12f) p.pop_back();
    if (p.size() < 3) return false;
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-8f) return false;
    if (area < 0) std::reverse(p.begin(), p.end());

    ConvexShape piece;
    if (IsConvex(p)) {
        if (p.size() <= ConvexShape::kMaxVertices) {
            if (!MakePolygon(p.data(), static_cast<int>(p.size()), piece)) return false;
            out.push_back(piece);
            return true;
        }
        // A fan of convex pieces from the first vertex, each sharing an edge with the next.
        std::array<Vector2, ConvexShape::kMaxVertices> fan{};
        // If the limit were 8, 12 vertices would give one piece of p[0] with p[1]..p[7] and one of
        // p[0] with p[7]..p[11]. The loop condition leaves at least two vertices to take, so start
        // moves on each round.
        for (size_t start = 1; start + 1 < p.size();) {
            size_t n = std::min<size_t>(ConvexShape::kMaxVertices - 1, p.size() - start);
            fan[0] = p[0];
            for (size_t k = 0; k < n; ++k) fan[k + 1] = p[start + k];
            if (MakePolygon(fan.data(), static_cast<int>(n + 1), piece)) out.push_back(piece);
            start += n - 1;
        }
        return true;
    }
    // Ear clipping on a counter-clockwise outline.
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    size_t guard = 0;
    // Each successful round removes one vertex; the guard bounds the loop regardless.
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            Vector2 a = p[idx[(i + idx.size() - 1) % idx.size()]];
            Vector2 b = p[idx[i]];
            Vector2 c = p[idx[(i + 1) % idx.size()]];
            if (Cross(b - a, c - b) <= 1e-9f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < idx.size() && empty; ++k) {
                int j = idx[k];
                Vector2 q = p[j];
                // Compared by position, not index, so another vertex at the same place as a corner
                // does not block the ear.
                if (q == a || q == b || q == c) continue;
                if (PointInTriangle(q, a, b, c)) empty = false;
            }
            if (!empty) continue;
            Vector2 tri[3] = {a, b, c};
            if (MakePolygon(tri, 3, piece)) out.push_back(piece);
            // Dropping the ear's tip joins its neighbours directly, which can change whether they
            // are ears, so the scan starts again.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;  // self-intersecting outline
    }
    // The last three vertices are the final triangle, with no ear test needed.
    if (idx.size() == 3) {
        Vector2 tri[3] = {p[idx[0]], p[idx[1]], p[idx[2]]};
        if (MakePolygon(tri, 3, piece)) out.push_back(piece);
    }
    return !out.empty();
}

}  // namespace engine::detail
