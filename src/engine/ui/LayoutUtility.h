#pragma once
// The sizes an object asks of the layout, from the ILayoutElement components on it (see
// ILayoutElement), and the layout pass that lets groups and size fitters place a widget tree.
namespace engine {

class RectTransform;
class GameObject;
class Transform;

namespace LayoutUtility {

float MinSize(const RectTransform* rt, int axis);
float PreferredSize(const RectTransform* rt, int axis);  // at least the min size
float FlexibleSize(const RectTransform* rt, int axis);
// True when the object takes part in its parent's layout (active, not ignoring layout).
bool TakesPart(const GameObject* object);

// Lays out the tree under root now: per axis, size fitters from the leaves up, then layout groups
// from the root down. The UI does this for every canvas marked dirty before the pointer is handled and
// after LateUpdate; call it to read laid-out positions in between.
void Rebuild(RectTransform* root);
// Marks the layout of the canvas holding the transform for a rebuild: called when a rect's size, a
// text, a child list, an active state or a layout setting changes. Outside any canvas it does nothing.
void MarkDirty(const Transform* changed);

}  // namespace LayoutUtility
}  // namespace engine
