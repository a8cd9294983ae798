#include "engine/DrawList.h"

namespace engine {

void DrawList::FilledRect(Vector2 lowerLeft, Vector2 size, Color c, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::FilledRect;
    i.a = lowerLeft;
    i.b = size;
    i.color = c;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

void DrawList::Rect(Vector2 lowerLeft, Vector2 size, Color c, float thickness, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::Rect;
    i.a = lowerLeft;
    i.b = size;
    i.color = c;
    i.thickness = thickness;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

void DrawList::FilledCircle(Vector2 centre, float radius, Color c, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::FilledCircle;
    i.a = centre;
    i.b = {radius, 0};
    i.color = c;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

void DrawList::Circle(Vector2 centre, float radius, Color c, float thickness, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::Circle;
    i.a = centre;
    i.b = {radius, 0};
    i.color = c;
    i.thickness = thickness;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

void DrawList::Line(Vector2 from, Vector2 to, Color c, float thickness, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::Line;
    i.a = from;
    i.b = to;
    i.color = c;
    i.thickness = thickness;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

void DrawList::Text(Vector2 at, const std::string& text, float size, Color c, int alignment, int order, bool screen) {
    DrawItem i;
    i.kind = DrawItem::Kind::Text;
    i.a = at;
    i.text = text;
    i.fontSize = size;
    i.color = c;
    i.alignment = alignment;
    i.order = order;
    i.screenSpace = screen;
    items_.push_back(std::move(i));
}

}  // namespace engine
