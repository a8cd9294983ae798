#pragma once
// Drawing without art: components describe what they look like as primitives and text, and the
// renderer rasterizes the list. World items are in world units (y up); screen items in canvas pixels
// (origin at the lower left, y up).
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct DrawItem {
    // Panel: a rounded rect (a lower left, b size) filled from color at the bottom to color2 at the top,
    // with an outline band of outlineWidth inside its edge. Star: five points about a, radii b.x, b.y.
    enum class Kind { FilledRect, Rect, FilledCircle, Circle, Line, Text, Panel, Star };
    Kind kind = Kind::FilledRect;
    Vector2 a{};          // rect: lower-left corner; circle: centre; line: start; text: anchor point
    Vector2 b{};          // rect: size; line: end; circle: (radius, 0)
    Color color{};
    float thickness = 1;  // lines and outlines
    float fontSize = 16;  // text, in pixels (world text: in world units)
    std::string text;
    int alignment = 0;    // text: 0 centre, -1 left, 1 right
    int order = 0;        // sorting order; higher draws later
    float rotationDeg = 0;  // filled rects: about their centre
    bool screenSpace = false;
    float radius = 0;        // panel: corner radius
    Color color2{};          // panel: the colour at the top
    Color outlineColor{};    // panel
    float outlineWidth = 0;  // panel
};

class DrawList {
public:
    void FilledRect(Vector2 lowerLeft, Vector2 size, Color c, int order = 0, bool screen = false);
    void Rect(Vector2 lowerLeft, Vector2 size, Color c, float thickness = 1, int order = 0, bool screen = false);
    void FilledCircle(Vector2 centre, float radius, Color c, int order = 0, bool screen = false);
    void Circle(Vector2 centre, float radius, Color c, float thickness = 1, int order = 0, bool screen = false);
    void Line(Vector2 from, Vector2 to, Color c, float thickness = 1, int order = 0, bool screen = false);
    void Text(Vector2 at, const std::string& text, float size, Color c, int alignment = 0, int order = 0,
              bool screen = false);
    // A rounded rect from `bottom` at its lower edge to `top` at its upper edge, with an outline band.
    void Panel(Vector2 lowerLeft, Vector2 size, float radius, Color bottom, Color top, float outlineWidth = 0,
               Color outline = Color{0, 0, 0, 0}, int order = 0, bool screen = false);
    // A five-pointed star, a point up, notched at half its radius.
    void Star(Vector2 centre, float outer, Color c, int order = 0, bool screen = false);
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
