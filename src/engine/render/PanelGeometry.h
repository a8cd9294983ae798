#pragma once
// The triangles of the UI's drawn shapes, in screen pixels (y up): rounded panels with a vertical
// gradient and an outline, stars, and the nine regions of a sliced frame. The rasterizer draws the
// meshes; they are plain data, so their shapes are tested without a renderer.
//
// Edges are feathered: a one-pixel band around a filled shape fades to transparent, so rounded corners
// and star points do not look stepped.
#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct ShapeVertex {
    Vector2 p;
    Color c;
};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<int> indices;  // triangles
    void Append(const ShapeMesh& other);
};

namespace shapes {

// Largest radius a rect of this size can take (half its shorter side).
float FitRadius(Vector2 size, float radius);
// The outline of a rounded rect, counter-clockwise from the lower-right corner's arc, `segments` points
// per corner. `inset` moves it inwards.
std::vector<Vector2> RoundedOutline(Vector2 lowerLeft, Vector2 size, float radius, int segments,
                                    float inset = 0);
// A filled rounded rect: `bottom` at its lower edge blending to `top` at its upper edge, turned by
// rotationDeg about its centre.
ShapeMesh RoundedRect(Vector2 lowerLeft, Vector2 size, float radius, Color bottom, Color top,
                      float rotationDeg = 0, bool feather = true);
// The band of width `width` inside a rounded rect's edge.
ShapeMesh RoundedRing(Vector2 lowerLeft, Vector2 size, float radius, float width, Color c,
                      float rotationDeg = 0);
// The part of a rect swept about `pivot` (inside the rect or on its edge) from startDeg by sweepDeg degrees
// (counter-clockwise from +x; negative sweeps clockwise), as a fan of triangles that never overlap, so a
// translucent sweep is evenly translucent.
ShapeMesh Wedge(Rect rect, Vector2 pivot, float startDeg, float sweepDeg, Color c);
// A five-pointed star, a point up; inner is the radius of the notches.
ShapeMesh Star(Vector2 centre, float outer, float inner, Color c, bool feather = true);

struct Border {
    float left = 0, right = 0, top = 0, bottom = 0;
};
// The nine regions of a sliced frame: the corners keep the border's size, the edges stretch along one
// axis and the centre along both. Row by row from the top: upper left, top, upper right, left, centre,
// right, lower left, bottom, lower right. Borders wider than the rect shrink in proportion.
std::array<Rect, 9> NineSlice(Rect rect, Border border);

}  // namespace shapes
}  // namespace engine
