/*
 * Turns distances from a group's left and top edges into anchors, sizes and anchored positions for
 * its children. The layout pass enters through SetLayoutAlongAxis, and StartOffset and
 * SetChildAlongAxis are the helpers for that step. Enabling or disabling the group only asks for a
 * new layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (rt && LayoutUtility::TakesPart(c->gameObject())) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    Vector2 delta = child->sizeDelta(), anchored = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    if (size < 0) size = axis == 0 ? child->size().x : child->size().y;
    if (axis == 0) {
        amin.x = amax.x = 0;
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        delta.y = size;
        // Local y runs up while pos runs down from the top: pos 10, size 100 and pivot 0.5 give
        // -60, where axis 0 gives +60.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    // These setters return early on equal values, so a pass that changes nothing marks nothing
    // dirty again.
    child->SetAnchors(amin, amax);
    child->SetSizeDelta(delta);
    child->SetAnchoredPosition(anchored);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->size().x : rt->size().y) : 0;
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // With 300 available, padding 10 + 10 and 200 required, the surplus is 80, so a fraction of
    // 0.5 starts at 10 + 40 = 50. Overflowing children make it negative.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::Fields(FieldVisitor& f) {
    f("padding", padding);
    f("childAlignment", childAlignment);
}

void LayoutGroup::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

void LayoutGroup::SetLayoutDirty() {
    LayoutUtility::MarkDirty(transform());
}

void LayoutGroup::OnEnable() {
    SetLayoutDirty();
}

void LayoutGroup::OnDisable() {
    SetLayoutDirty();
}

}  // namespace engine
