#pragma once
// What components look like, as primitives, text and named pictures (see PictureBook), for the renderer
// to rasterize. World items are in world units (y up); screen items in canvas pixels
// (origin at the lower left, y up).
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DrawItem {
    // Panel: a rounded rect (a lower left, b size) filled from color at the bottom to color2 at the top,
    // with an outline band of outlineWidth inside its edge. Star: five points about a, radii b.x, b.y.
    // Wedge: the part of the rect (a lower left, b size) swept about `pivot` from the angle rotationDeg
    // (degrees, counter-clockwise from +x) by sweepDeg (negative: clockwise), as a radial fill shows it.
    enum class Kind { FilledRect, Rect, FilledCircle, Circle, Line, Text, Panel, Star, Picture, Wedge };
    // Picture flags: Flat draws the picture's shape in the item's colour alone (rims, shadows,
    // silhouettes), otherwise its own colour times the item's; Backdrop puts the picture on its
    // backdrop (icons on screens).
    static constexpr int Flat = 1;
    static constexpr int Backdrop = 2;
    Kind kind = Kind::FilledRect;
    Vector2 a{};  // rect: lower-left corner; circle: centre; line: start; text: anchor point
    Vector2 b{};  // rect, picture: size; line: end; circle: (radius, 0), ellipse: (rx, ry)
    Color color{};
    float thickness = 1;    // lines and outlines
    float fontSize = 16;    // text, in pixels (world text: in world units)
    std::string text;       // text; picture: its name
    int alignment = 0;      // text: 0 centre, -1 left, 1 right
    int order = 0;          // sorting order; higher draws later
    float rotationDeg = 0;  // filled rects, pictures: about their centre; wedge: the start angle
    bool screenSpace = false;
    float radius = 0;        // panel: corner radius
    Color color2{};          // panel: the colour at the top
    Color outlineColor{};    // panel
    float outlineWidth = 0;  // panel
    float depth = 0;         // world items of one order: lower depth draws first (units: minus their y)
    bool flipX = false;      // pictures: mirrored
    int pictureFlags = 0;
    Color outline{0, 0, 0, 0};  // pictures: an outline of this colour all round the shape (none when clear)
    Vector2 pivot{};            // wedge: the point its sweep turns about
    float sweepDeg = 0;         // wedge

    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    void FilledRect(Vector2 lowerLeft, Vector2 size, Color c, int order = 0, bool screen = false);
    void Rect(Vector2 lowerLeft, Vector2 size, Color c, float thickness = 1, int order = 0,
              bool screen = false);
    void FilledCircle(Vector2 centre, float radius, Color c, int order = 0, bool screen = false);
    void Circle(Vector2 centre, float radius, Color c, float thickness = 1, int order = 0,
                bool screen = false);
    void Line(Vector2 from, Vector2 to, Color c, float thickness = 1, int order = 0, bool screen = false);
    void Text(Vector2 at, const std::string& text, float size, Color c, int alignment = 0, int order = 0,
              bool screen = false);
    // A rounded rect from `bottom` at its lower edge to `top` at its upper edge, with an outline band.
    void Panel(Vector2 lowerLeft, Vector2 size, float radius, Color bottom, Color top, float outlineWidth = 0,
               Color outline = Color{0, 0, 0, 0}, int order = 0, bool screen = false);
    // A five-pointed star, a point up, notched at half its radius.
    void Star(Vector2 centre, float outer, Color c, int order = 0, bool screen = false);
    // The part of a rect swept about a pivot from startDeg by sweepDeg (see DrawItem::Kind::Wedge).
    void Wedge(Vector2 lowerLeft, Vector2 size, Vector2 pivot, float startDeg, float sweepDeg, Color c,
               int order = 0, bool screen = false);
    // A circle squashed to an ellipse of the two radii.
    void FilledEllipse(Vector2 centre, Vector2 radii, Color c, int order = 0, bool screen = false);
    // A named picture centred on a point; the tint multiplies its colour (see DrawItem's flags).
    DrawItem& Picture(Vector2 centre, Vector2 size, const std::string& name, Color tint = Color::White(),
                      int order = 0, bool screen = false);
    void Add(DrawItem item) { items_.push_back(std::move(item)); }
    const std::vector<DrawItem>& items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<DrawItem> items_;
};

// Implemented by components that show something in the world (units, effects, debug shapes).
class IWorldDrawable {
public:
    virtual ~IWorldDrawable() = default;
    virtual void DrawWorld(DrawList& list) = 0;
};

// Implemented by components that show something on a canvas (widgets).
class IScreenDrawable {
public:
    virtual ~IScreenDrawable() = default;
    virtual void DrawScreen(DrawList& list) = 0;
};

}  // namespace engine
