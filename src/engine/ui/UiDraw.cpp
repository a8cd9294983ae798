/*
 * Converts shapes from a rect transform's local space to screen-space draw items and appends them
 * to the DrawList. Rectangles, outlines and pictures share RectItem; lines and labels transform
 * their points directly. Invisible or empty shapes add nothing.
 */
#include "engine/ui/UiDraw.h"

#include "engine/ui/RectTransform.h"

namespace engine::uidraw {

namespace {
// Transforms the centre and steps back half the scaled size, leaving the rotation as a separate
// value. For a local rect (0, 0, 10, 4) under an unrotated transform at (100, 50) with scale 2,
// the centre is (110, 54), the size 20 by 8 and the corner (100, 50).
DrawItem RectItem(DrawItem::Kind kind, const RectTransform& rt, Rect local, Color c) {
    Vector3 s = rt.lossyScale();
    Vector3 centre = rt.TransformPoint(Vector3{local.x + local.width / 2, local.y + local.height / 2, 0});
    // The absolute value keeps the size positive under a mirroring (negative) scale.
    Vector2 size{local.width * std::fabs(s.x), local.height * std::fabs(s.y)};
    DrawItem i;
    i.kind = kind;
    i.a = Vector2{centre.x, centre.y} - size / 2;
    i.b = size;
    i.color = c;
    i.rotationDeg = rt.rotation().EulerAngles().z;
    i.screenSpace = true;
    return i;
}
}  // namespace

void FilledRect(DrawList& list, const RectTransform& rt, Rect local, Color c) {
    if (c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    list.Add(RectItem(DrawItem::Kind::FilledRect, rt, local, c));
}

void Picture(DrawList& list, const RectTransform& rt, Rect local, const std::string& name, Color c,
             int flags) {
    if (c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    DrawItem i = RectItem(DrawItem::Kind::Picture, rt, local, c);
    i.text = name;
    i.pictureFlags = flags;
    list.Add(std::move(i));
}

void Outline(DrawList& list, const RectTransform& rt, Rect local, Color c, float thickness) {
    if (c.a <= 0 || local.width <= 0 || local.height <= 0) return;
    DrawItem i = RectItem(DrawItem::Kind::Rect, rt, local, c);
    // Passed on as given: the transform's scale does not change it.
    i.thickness = thickness;
    list.Add(std::move(i));
}

void Line(DrawList& list, const RectTransform& rt, Vector2 from, Vector2 to, Color c, float thickness) {
    if (c.a <= 0) return;
    Vector3 a = rt.TransformPoint(Vector3{from.x, from.y, 0});
    Vector3 b = rt.TransformPoint(Vector3{to.x, to.y, 0});
    list.Line({a.x, a.y}, {b.x, b.y}, c, thickness, 0, true);
}

void Label(DrawList& list, const RectTransform& rt, Vector2 at, const std::string& text, float size, Color c,
           int alignment) {
    if (c.a <= 0 || text.empty()) return;
    Vector3 p = rt.TransformPoint(Vector3{at.x, at.y, 0});
    // The text size follows the vertical scale only: size 20 at a y scale of 1.5 becomes 30.
    list.Text({p.x, p.y}, text, size * std::fabs(rt.lossyScale().y), c, alignment, 0, true);
}

}  // namespace engine::uidraw
