#pragma once
// Drawing helpers of the widgets: rectangles given in a rect transform's local space, drawn in canvas
// pixels with the transform's position, scale and rotation.
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

namespace uidraw {

void FilledRect(DrawList& list, const RectTransform& rt, Rect local, Color c);
void Outline(DrawList& list, const RectTransform& rt, Rect local, Color c, float thickness = 1);
// A named picture filling the local rect (DrawItem's picture flags).
void Picture(DrawList& list, const RectTransform& rt, Rect local, const std::string& name, Color c,
             int flags = 0);
// A line between two local points.
void Line(DrawList& list, const RectTransform& rt, Vector2 from, Vector2 to, Color c, float thickness);
// Text centred (alignment 0), left (-1) or right (1) at a local point; size in local units.
void Label(DrawList& list, const RectTransform& rt, Vector2 at, const std::string& text, float size, Color c,
           int alignment = 0);

}  // namespace uidraw
}  // namespace engine
