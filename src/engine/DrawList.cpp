/*
 * Turns each drawing call into one DrawItem appended in call order. Make fills the fields the
 * kinds share and leaves the rest at their defaults; panels, wedges, texts and pictures then set
 * their own before the item is added. Nothing is sorted or clipped here: the order and the screen
 * flag are only carried along.
 */
#include "engine/DrawList.h"

namespace engine {

namespace {
// What a and b mean depends on the kind: corner and size, centre and radii, or two end points.
DrawItem Make(DrawItem::Kind kind, Vector2 a, Vector2 b, Color c, float thickness, int order, bool screen) {
    DrawItem i;
    i.kind = kind;
    i.a = a;
    i.b = b;
    i.color = c;
    i.thickness = thickness;
    i.order = order;
    i.screenSpace = screen;
    return i;
}
}  // namespace

void DrawList::Panel(Vector2 lowerLeft, Vector2 size, float radius, Color bottom, Color top,
                     float outlineWidth, Color outline, int order, bool screen) {
    // The outline band is sized by outlineWidth, so thickness just stays at 1.
    DrawItem i = Make(DrawItem::Kind::Panel, lowerLeft, size, bottom, 1, order, screen);
    i.radius = radius;
    i.color2 = top;
    i.outlineWidth = outlineWidth;
    i.outlineColor = outline;
    items_.push_back(std::move(i));
}

void DrawList::Star(Vector2 centre, float outer, Color c, int order, bool screen) {
    // An outer radius of 10 gives b = (10, 5): the points, then the notches.
    items_.push_back(Make(DrawItem::Kind::Star, centre, {outer, outer * 0.5f}, c, 1, order, screen));
}

void DrawList::Wedge(Vector2 lowerLeft, Vector2 size, Vector2 pivot, float startDeg, float sweepDeg, Color c,
                     int order, bool screen) {
    DrawItem i = Make(DrawItem::Kind::Wedge, lowerLeft, size, c, 1, order, screen);
    i.pivot = pivot;
    i.rotationDeg = startDeg;
    i.sweepDeg = sweepDeg;
    items_.push_back(std::move(i));
}

void DrawList::FilledRect(Vector2 lowerLeft, Vector2 size, Color c, int order, bool screen) {
    items_.push_back(Make(DrawItem::Kind::FilledRect, lowerLeft, size, c, 1, order, screen));
}

void DrawList::Rect(Vector2 lowerLeft, Vector2 size, Color c, float thickness, int order, bool screen) {
    items_.push_back(Make(DrawItem::Kind::Rect, lowerLeft, size, c, thickness, order, screen));
}

void DrawList::FilledCircle(Vector2 centre, float radius, Color c, int order, bool screen) {
    items_.push_back(Make(DrawItem::Kind::FilledCircle, centre, {radius, 0}, c, 1, order, screen));
}

void DrawList::Circle(Vector2 centre, float radius, Color c, float thickness, int order, bool screen) {
    items_.push_back(Make(DrawItem::Kind::Circle, centre, {radius, 0}, c, thickness, order, screen));
}

void DrawList::Line(Vector2 from, Vector2 to, Color c, float thickness, int order, bool screen) {
    items_.push_back(Make(DrawItem::Kind::Line, from, to, c, thickness, order, screen));
}

void DrawList::Text(Vector2 at, const std::string& text, float size, Color c, int alignment, int order,
                    bool screen) {
    DrawItem i = Make(DrawItem::Kind::Text, at, {}, c, 1, order, screen);
    i.text = text;
    i.fontSize = size;
    i.alignment = alignment;
    items_.push_back(std::move(i));
}

void DrawList::FilledEllipse(Vector2 centre, Vector2 radii, Color c, int order, bool screen) {
    // Shares the FilledCircle kind; a non-zero b.y is what tells an ellipse from a circle, whose
    // b.y is 0.
    items_.push_back(Make(DrawItem::Kind::FilledCircle, centre, radii, c, 1, order, screen));
}

DrawItem& DrawList::Picture(Vector2 centre, Vector2 size, const std::string& name, Color tint, int order,
                            bool screen) {
    // Items keep the lower-left corner, so a centre of (10, 10) with size (4, 2) is stored as (8,
    // 9).
    DrawItem i = Make(DrawItem::Kind::Picture, centre - size / 2, size, tint, 1, order, screen);
    i.text = name;
    items_.push_back(std::move(i));
    // Lets the caller set flags, flip or depth on the stored item. The reference must be used
    // before the next item is added or the list cleared, since the vector may move its items.
    return items_.back();
}

}  // namespace engine
