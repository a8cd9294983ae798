/*
 * Turns shapes into indexed triangle meshes (rounded rects, rings, wedges, stars) and cuts a rect
 * into nine slices. Outlines are built unrotated and counter-clockwise; each vertex is turned only
 * when stored, and its colour is taken from the unturned position, so a gradient rotates with its
 * shape. Rounded rects and stars share FillConvex, which fans triangles around the centre and can
 * add a fading outer band. Shapes of zero or negative size give an empty mesh, and no state is
 * kept between calls.
 */
#include "engine/render/PanelGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

void ShapeMesh::Append(const ShapeMesh& other) {
    // Taken before the insert, since the other mesh's indices shift by the old vertex count: with
    // 4 vertices present, its index 2 becomes 6.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.indices) indices.push_back(base + i);
}

namespace shapes {
namespace {

// Larger corners get more segments, from 3 up to 24: radius 10 gives 4 + 3 = 7.
int CornerSegments(float radius) {
    return std::clamp(static_cast<int>(radius / 2.5f) + 3, 3, 24);
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Keeps the colour channels, so the feather fades in alpha alone.
Color Transparent(Color c) {
    return {c.r, c.g, c.b, 0};
}

struct Turn {
    Vector2 centre;
    float cs = 1, sn = 0;
    Vector2 operator()(Vector2 p) const {
        Vector2 d = p - centre;
        return centre + Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
};

Turn MakeTurn(Vector2 centre, float rotationDeg) {
    float rad = rotationDeg * kDeg2Rad;
    return {centre, std::cos(rad), std::sin(rad)};
}

// A convex outline filled as a fan around its centre, with a feathered band outside when asked.
ShapeMesh FillConvex(const std::vector<Vector2>& ring, Vector2 centre,
                     const std::function<Color(Vector2)>& colour, bool feather, const Turn& turn) {
    // Vertex layout: 0 is the centre, 1..n the ring, n+1..2n the feather. A ring of 4 has its
    // feather at 5..8, and the index arithmetic below relies on this.
    ShapeMesh m;
    int n = static_cast<int>(ring.size());
    if (n < 3) return m;
    m.vertices.push_back({turn(centre), colour(centre)});
    for (Vector2 p : ring) m.vertices.push_back({turn(p), colour(p)});
    for (int i = 0; i < n; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    if (!feather) return m;
    // Wraps both ways, so at(-1) is the last point.
    auto at = [&](int i) { return ring[static_cast<size_t>(((i % n) + n) % n)]; };
    for (int i = 0; i < n; ++i) {
        // Outwards by one pixel from both edges meeting here (a mitre), so square corners feather too.
        Vector2 p = at(i), prev = p, next = p;
        // A square corner repeats one point several times. Stepping to the nearest distinct
        // neighbour on each side gives a real edge direction, where a zero-length edge would have
        // no normal.
        for (int k = 1; k < n && (prev - p).Magnitude() < 1e-3f; ++k) prev = at(i - k);
        for (int k = 1; k < n && (next - p).Magnitude() < 1e-3f; ++k) next = at(i + k);
        // The right-hand normal points outwards only because rings run counter-clockwise: a bottom
        // edge going right (1, 0) gives (0, -1).
        auto normal = [](Vector2 d) {
            float len = d.Magnitude();
            return len > 1e-6f ? Vector2{d.y, -d.x} / len : Vector2{};
        };
        Vector2 n1 = normal(p - prev), n2 = normal(next - p);
        // At a right angle with normals (0, -1) and (1, 0) denom is 1 and the point moves by (1,
        // -1), one pixel from both edges. On a straight stretch denom is 2 and it moves by the
        // normal. A very sharp turn brings denom near 0, which would throw out a long spike, so
        // one normal is used alone.
        float denom = 1 + n1.x * n2.x + n1.y * n2.y;
        Vector2 out = denom > 0.2f ? p + (n1 + n2) / denom : p + n1;
        m.vertices.push_back({turn(out), Transparent(colour(p))});
    }
    for (int i = 0; i < n; ++i) {
        int a = 1 + i, b = 1 + (i + 1) % n, fa = 1 + n + i, fb = 1 + n + (i + 1) % n;
        m.indices.insert(m.indices.end(), {a, fa, fb, a, fb, b});
    }
    return m;
}

}  // namespace

// Limits the radius to half the shorter side: 40 by 20 with radius 15 gives 10. The inner max
// keeps the upper bound from falling below the lower one, which std::clamp does not allow.
float FitRadius(Vector2 size, float radius) {
    return std::clamp(radius, 0.0f, std::max(0.0f, std::min(size.x, size.y) / 2));
}

// Gives 4 * (segments + 1) points whatever the inset, 16 for 3 segments, or none for an empty
// size. RoundedRing pairs two outlines point by point and depends on this count.
std::vector<Vector2> RoundedOutline(Vector2 lowerLeft, Vector2 size, float radius, int segments,
                                    float inset) {
    std::vector<Vector2> pts;
    if (size.x <= 0 || size.y <= 0) return pts;
    float r = FitRadius(size, radius);
    inset = std::clamp(inset, 0.0f, std::min(size.x, size.y) / 2);
    segments = std::max(segments, 1);
    // Corners counter-clockwise from the lower right: the arc's centre and the inset corner point.
    const Vector2 lo = lowerLeft, hi = lowerLeft + size;
    const Vector2 centres[4] = {
        {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}};
    const Vector2 insetCorners[4] = {{hi.x - inset, lo.y + inset},
                                     {hi.x - inset, hi.y - inset},
                                     {lo.x + inset, hi.y - inset},
                                     {lo.x + inset, lo.y + inset}};
    for (int c = 0; c < 4; ++c) {
        // Corner 0 starts at -90 degrees and each next one a quarter turn later, matching the
        // order of both corner arrays.
        float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;
        for (int k = 0; k <= segments; ++k) {
            if (r - inset <= 0.01f) {
                // No arc left at this inset: the corner is square (every point of the arc meets there).
                pts.push_back(insetCorners[c]);
                continue;
            }
            float a = start + (kPi / 2) * static_cast<float>(k) / static_cast<float>(segments);
            // The inset arc keeps its centre and loses radius: radius 10 with inset 4 leaves 6, so
            // a ring stays 4 wide around the corner.
            pts.push_back(centres[c] + Vector2{std::cos(a), std::sin(a)} * (r - inset));
        }
    }
    return pts;
}

ShapeMesh RoundedRect(Vector2 lowerLeft, Vector2 size, float radius, Color bottom, Color top,
                      float rotationDeg, bool feather) {
    if (size.x <= 0 || size.y <= 0) return {};
    std::vector<Vector2> ring = RoundedOutline(lowerLeft, size, radius, CornerSegments(radius));
    Vector2 centre = lowerLeft + size / 2;
    // Blends by height: 5 units up a rect 20 high is a quarter of the way from bottom to top.
    auto colour = [&](Vector2 p) { return Lerp(bottom, top, math::Clamp01((p.y - lowerLeft.y) / size.y)); };
    return FillConvex(ring, centre, colour, feather, MakeTurn(centre, rotationDeg));
}

ShapeMesh RoundedRing(Vector2 lowerLeft, Vector2 size, float radius, float width, Color c,
                      float rotationDeg) {
    ShapeMesh m;
    if (size.x <= 0 || size.y <= 0 || width <= 0) return m;
    // At half the shorter side the hole has closed; a larger width would push the inner edge past
    // the middle.
    width = std::min(width, std::min(size.x, size.y) / 2);
    int segments = CornerSegments(radius);
    std::vector<Vector2> outer = RoundedOutline(lowerLeft, size, radius, segments);
    // Both edges have as many points, so the band is one strip of quads.
    std::vector<Vector2> inner = RoundedOutline(lowerLeft, size, radius, segments, width);
    Turn turn = MakeTurn(lowerLeft + size / 2, rotationDeg);
    int n = static_cast<int>(outer.size());
    if (inner.size() != outer.size() || n < 3) return m;
    for (int i = 0; i < n; ++i) {
        // Outer points take even indices and inner points odd ones, which is why the quads below
        // step by 2. The last quad wraps to index 0.
        m.vertices.push_back({turn(outer[static_cast<size_t>(i)]), c});
        m.vertices.push_back({turn(inner[static_cast<size_t>(i)]), c});
    }
    for (int i = 0; i < n; ++i) {
        int a = 2 * i, b = 2 * ((i + 1) % n);
        m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return m;
}

// Angles are in degrees, counter-clockwise from the x axis with y up; a negative sweep runs
// clockwise. The result is a fan from the pivot to the rect's rim.
ShapeMesh Wedge(Rect rect, Vector2 pivot, float startDeg, float sweepDeg, Color c) {
    ShapeMesh m;
    const float sweep = std::clamp(sweepDeg, -360.0f, 360.0f);
    if (rect.width <= 0 || rect.height <= 0 || std::fabs(sweep) < 1e-3f) return m;
    const float dir = sweep < 0 ? -1.0f : 1.0f, span = std::fabs(sweep);
    // Where the ray from the pivot at angle a (degrees) leaves the rect.
    auto edge = [&](float a) {
        // The nearest side in the ray's direction wins. Components close to zero are skipped to
        // avoid dividing by them, and a pivot on or beyond that side yields the pivot itself.
        const Vector2 d{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)};
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (rect.x + rect.width - pivot.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (rect.x - pivot.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (rect.y + rect.height - pivot.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (rect.y - pivot.y) / d.y);
        return pivot + d * std::max(0.0f, t);
    };
    // The sweep's ends and every corner it passes: between two of them the rim is one straight edge.
    std::vector<float> along{0, span};
    const Vector2 corners[4] = {{rect.x, rect.y},
                                {rect.x + rect.width, rect.y},
                                {rect.x + rect.width, rect.y + rect.height},
                                {rect.x, rect.y + rect.height}};
    for (Vector2 k : corners) {
        const Vector2 d = k - pivot;
        if (d.Magnitude() < 1e-4f) continue;
        // The corner's angle measured along the sweep, brought into 0..360. Starting at 90 and
        // going clockwise, a corner at 45 degrees gives 45 and one at 135 gives -45, then 315.
        float rel = (std::atan2(d.y, d.x) * kRad2Deg - startDeg) * dir;
        rel = std::fmod(rel, 360.0f);
        if (rel < 0) rel += 360;
        if (rel > 0 && rel < span) along.push_back(rel);
    }
    // Corners were found in rect order, but the fan needs them in sweep order. A clockwise quarter
    // from 90 degrees about a square's centre gives 0, 45, 90: two triangles meeting at the
    // corner.
    std::sort(along.begin(), along.end());
    m.vertices.push_back({pivot, c});
    for (float rel : along) m.vertices.push_back({edge(startDeg + dir * rel), c});
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i)
        m.indices.insert(m.indices.end(), {0, i, i + 1});
    return m;
}

ShapeMesh Star(Vector2 centre, float outer, float inner, Color c, bool feather) {
    ShapeMesh m;
    if (outer <= 0) return m;
    std::vector<Vector2> ring;
    // Ten points 36 degrees apart, starting straight up, with tips at even k and notches at odd k.
    for (int k = 0; k < 10; ++k) {
        float a = kPi / 2 + static_cast<float>(k) * kPi / 5;
        float r = k % 2 == 0 ? outer : inner;
        ring.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
    }
    // A star is not convex, but every point sees the centre: the fan still covers it exactly.
    return FillConvex(
        ring, centre, [c](Vector2) { return c; }, feather, MakeTurn(centre, 0));
}

std::array<Rect, 9> NineSlice(Rect rect, Border b) {
    float l = std::max(0.0f, b.left), r = std::max(0.0f, b.right);
    float t = std::max(0.0f, b.top), bo = std::max(0.0f, b.bottom);
    // Borders too wide for the rect shrink in proportion, so the middle is never negative: left 20
    // and right 40 in a width of 30 become 10 and 20, leaving a middle of 0.
    if (l + r > rect.width && l + r > 0) {
        float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + bo > rect.height && t + bo > 0) {
        float k = rect.height / (t + bo);
        t *= k;
        bo *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y + rect.height, rect.y + rect.height - t, rect.y + bo, rect.y};  // top down
    // Slices run row by row from the top left, so index 4 is the middle. As ys descends, a slice's
    // lower edge is ys[row + 1].
    std::array<Rect, 9> out{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[static_cast<size_t>(row * 3 + col)] =
                Rect{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
    return out;
}

}  // namespace shapes
}  // namespace engine
