// The shapes of the UI: rounded panels, their outline band, stars and the nine regions of a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/PanelGeometry.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
namespace shapes = engine::shapes;

// Bounds of the opaque vertices.
Rect Bounds(const engine::ShapeMesh& m, bool opaqueOnly = true) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : m.vertices) {
        if (opaqueOnly && v.c.a <= 0) continue;
        x0 = std::min(x0, v.p.x);
        y0 = std::min(y0, v.p.y);
        x1 = std::max(x1, v.p.x);
        y1 = std::max(y1, v.p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Twice the signed area of the triangles (positive: counter-clockwise), summed.
float Area(const engine::ShapeMesh& m, bool opaqueOnly) {
    float total = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto& a = m.vertices[static_cast<size_t>(m.indices[i])];
        const auto& b = m.vertices[static_cast<size_t>(m.indices[i + 1])];
        const auto& c = m.vertices[static_cast<size_t>(m.indices[i + 2])];
        if (opaqueOnly && (a.c.a <= 0 || b.c.a <= 0 || c.c.a <= 0)) continue;
        total += std::abs((b.p.x - a.p.x) * (c.p.y - a.p.y) - (c.p.x - a.p.x) * (b.p.y - a.p.y)) / 2;
    }
    return total;
}

TEST(PanelGeometry, ARoundedRectFillsItsRectLessTheCornersWithAFeatheredEdge) {
    const float pi = 3.14159265f;
    struct Case {
        Vector2 size;
        float radius, usedRadius;
    };
    const Case cases[] = {
        {{200, 80}, 0, 0},  // square corners
        {{200, 80}, 16, 16},
        {{200, 80}, 100, 40},  // no more than half the shorter side: a pill
    };
    for (const Case& c : cases) {
        engine::ShapeMesh m = shapes::RoundedRect({10, 20}, c.size, c.radius, Color::White(), Color::White());
        Rect b = Bounds(m);
        EXPECT_NEAR(b.x, 10, 1e-3f);
        EXPECT_NEAR(b.y, 20, 1e-3f);
        EXPECT_NEAR(b.width, c.size.x, 1e-3f);
        EXPECT_NEAR(b.height, c.size.y, 1e-3f);
        float r = c.usedRadius;
        float expected = c.size.x * c.size.y - (4 - pi) * r * r;
        EXPECT_NEAR(Area(m, true), expected, expected * 0.01f) << c.radius;
        // The feather reaches one pixel further out and is transparent there.
        Rect all = Bounds(m, false);
        EXPECT_NEAR(all.width, c.size.x + 2, 0.2f) << c.radius;
    }
}

TEST(PanelGeometry, TheGradientRunsFromTheBottomColourToTheTopColour) {
    Color bottom{1, 0, 0, 1}, top{0, 0, 1, 1};
    engine::ShapeMesh m = shapes::RoundedRect({0, 0}, {100, 50}, 10, bottom, top, 0, false);
    for (const auto& v : m.vertices) {
        float t = v.p.y / 50;
        EXPECT_NEAR(v.c.r, 1 - t, 1e-4f);
        EXPECT_NEAR(v.c.b, t, 1e-4f);
    }
}

TEST(PanelGeometry, AnOutlineIsABandInsideTheEdge) {
    engine::ShapeMesh ring = shapes::RoundedRing({0, 0}, {100, 60}, 12, 3, Color::White());
    Rect b = Bounds(ring);
    EXPECT_NEAR(b.width, 100, 1e-3f);
    EXPECT_NEAR(b.height, 60, 1e-3f);
    float outer = 100 * 60 - (4 - 3.14159265f) * 144;
    float inner = 94 * 54 - (4 - 3.14159265f) * 81;
    EXPECT_NEAR(Area(ring, false), outer - inner, (outer - inner) * 0.03f);
    // A band wider than the radius leaves square inner corners.
    engine::ShapeMesh thick = shapes::RoundedRing({0, 0}, {100, 60}, 4, 10, Color::White());
    float thickOuter = 100 * 60 - (4 - 3.14159265f) * 16;
    EXPECT_NEAR(Area(thick, false), thickOuter - 80 * 40, 20);
}

TEST(PanelGeometry, AStarHasFivePointsAtItsOuterRadius) {
    engine::ShapeMesh star = shapes::Star({50, 50}, 20, 9, Color::White(), false);
    int points = 0;
    for (const auto& v : star.vertices)
        if (std::abs((v.p - Vector2{50, 50}).Magnitude() - 20) < 1e-3f) ++points;
    EXPECT_EQ(points, 5);
    Rect b = Bounds(star);
    EXPECT_NEAR(b.y + b.height, 70, 1e-3f);  // a point straight up
}

TEST(PanelGeometry, AWedgeCoversItsSweptPartOfTheRectOnceOver) {
    // Twice covered triangles would add up to more than the swept area, and a translucent sweep would
    // darken where they overlap.
    struct Case {
        Vector2 pivot;
        float start, sweep, area;
        Vector2 inside, outside;  // a point the sweep covers and one it leaves
    };
    const Rect r{10, 20, 100, 100};
    const Case cases[] = {
        {{60, 70}, 90, -90, 2500, {90, 110}, {30, 110}},     // a quarter from the top, clockwise
        {{60, 70}, 90, -180, 5000, {90, 30}, {30, 30}},      // the right half
        {{60, 70}, 90, -270, 7500, {30, 30}, {30, 110}},     // all but the upper left
        {{60, 70}, 90, -45, 1250, {100, 118}, {100, 80}},    // to the upper right corner
        {{60, 70}, -90, 90, 2500, {90, 30}, {30, 30}},       // counter-clockwise from the bottom
        {{60, 70}, 90, -360, 10000, {30, 110}, {200, 200}},  // the whole rect
        {{10, 20}, 90, -90, 10000, {100, 110}, {200, 200}},  // about a corner: the whole rect
        {{60, 20}, 180, -90, 5000, {20, 110}, {100, 110}},   // about the bottom edge: the left half
    };
    for (const Case& c : cases) {
        engine::ShapeMesh m = shapes::Wedge(r, c.pivot, c.start, c.sweep, Color::White());
        EXPECT_NEAR(Area(m, true), c.area, 0.5f) << c.start << " " << c.sweep;
        auto covered = [&](Vector2 p) {
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                const Vector2 a = m.vertices[static_cast<size_t>(m.indices[i])].p;
                const Vector2 b = m.vertices[static_cast<size_t>(m.indices[i + 1])].p;
                const Vector2 d = m.vertices[static_cast<size_t>(m.indices[i + 2])].p;
                auto side = [](Vector2 u, Vector2 v, Vector2 q) {
                    return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
                };
                const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
            }
            return false;
        };
        EXPECT_TRUE(covered(c.inside)) << c.start << " " << c.sweep;
        EXPECT_FALSE(covered(c.outside)) << c.start << " " << c.sweep;
    }
    EXPECT_TRUE(shapes::Wedge(r, {60, 70}, 90, 0, Color::White()).indices.empty());
}

TEST(PanelGeometry, NineSliceKeepsCornersAndStretchesEdgesAndCentre) {
    struct Case {
        Rect rect;
        shapes::Border border;
        Rect upperLeft, centre, lowerRight;
    };
    const Case cases[] = {
        {{0, 0, 100, 60}, {10, 20, 5, 15}, {0, 55, 10, 5}, {10, 15, 70, 40}, {80, 0, 20, 15}},
        {{10, 10, 40, 40}, {0, 0, 0, 0}, {10, 50, 0, 0}, {10, 10, 40, 40}, {50, 10, 0, 0}},
        // Borders wider than the rect shrink in proportion.
        {{0, 0, 30, 30}, {20, 40, 10, 10}, {0, 20, 10, 10}, {10, 10, 0, 10}, {10, 0, 20, 10}},
    };
    for (const Case& c : cases) {
        auto parts = shapes::NineSlice(c.rect, c.border);
        for (auto [got, want] :
             {std::pair{parts[0], c.upperLeft}, {parts[4], c.centre}, {parts[8], c.lowerRight}}) {
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
            EXPECT_NEAR(got.width, want.width, 1e-3f);
            EXPECT_NEAR(got.height, want.height, 1e-3f);
        }
        float area = 0;
        for (const Rect& r : parts) area += r.width * r.height;
        EXPECT_NEAR(area, c.rect.width * c.rect.height, 1e-2f);
    }
}

}  // namespace
