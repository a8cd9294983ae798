/*
 * Lines children up along one axis and fits each within the rect on the other, with vertical_
 * choosing which is which. ChildSizes gives one child's min, preferred and flexible size, and
 * Totals combines them for the whole group. SetLayoutAlongAxis then compares the totals with the
 * rect to shrink, grow or shift the children.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Ordered() const {
    std::vector<RectTransform*> c = LayoutChildren();
    if (reverseArrangement) std::reverse(c.begin(), c.end());
    return c;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    // A child whose size is not controlled reports its present size as both min and preferred, so
    // the group never plans to shrink it.
    if (!control) {
        s.min = s.preferred = axis == 0 ? child->size().x : child->size().y;
    } else {
        s.min = LayoutUtility::MinSize(child, axis);
        s.preferred = LayoutUtility::PreferredSize(child, axis);
        s.flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    // Forced expansion gives every child a share of at least 1; a child that already asks for 2
    // keeps 2.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Along the line sizes and gaps add up, across it the largest child decides. Preferred sizes 50
// and 70 with spacing 10 and padding 20 make 150 along and 90 across.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool across = vertical_ != (axis == 1);  // the axis the children are not lined up along
    Sizes t{pad, pad, 0};
    std::vector<RectTransform*> children = Ordered();
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a gap after each child, and the last child has none.
        t.min -= spacing;
        t.preferred -= spacing;
    }
    // A child may report a preferred size below its min; the total must not, since the layout
    // interpolates from min up to preferred.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->size().x : rt->size().y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float inner = size - pad;
    std::vector<RectTransform*> children = Ordered();
    auto ownSize = [axis](const RectTransform* c) { return axis == 0 ? c->size().x : c->size().y; };
    if (across) {
        for (RectTransform* c : children) {
            Sizes s = ChildSizes(c, axis);
            // Without a flexible share a child stops at its preferred size, otherwise it fills the
            // space inside the padding. In a rect of 200 with padding 20, a preferred 50 gives 50
            // or 180.
            float required = math::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control)
                SetChildAlongAxis(c, axis, start, required);
            else
                SetChildAlongAxis(c, axis, start + (required - ownSize(c)) * alignment);
        }
        return;
    }
    Sizes t = Totals(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    // Totals include the padding, so they are compared with the full size. Spare room goes to the
    // children by flexible share: 100 left over with shares 1 and 3 gives a multiplier of 25,
    // adding 25 and 75. With no shares, the whole line is moved by the alignment instead.
    float surplus = size - t.preferred;
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = StartOffset(axis, t.preferred - pad);
        else
            flexMultiplier = surplus / t.flexible;
    }
    float minMaxLerp = 0;
    // Between min and preferred, all children shrink by the same fraction: totals of 100 and 200
    // in a rect of 150 put each one halfway. Below the min total the fraction stays 0, so children
    // keep their min and run past the rect. Equal totals are skipped to avoid dividing by zero.
    if (t.min != t.preferred) minMaxLerp = math::Clamp01((size - t.min) / (t.preferred - t.min));
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(c, axis);
        float childSize = math::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        // An uncontrolled child keeps its size and is only aligned within its slot: 60 wide in a
        // slot of 100 at alignment 0.5, it starts 20 in.
        if (control)
            SetChildAlongAxis(c, axis, pos, childSize);
        else
            SetChildAlongAxis(c, axis, pos + (childSize - ownSize(c)) * alignment);
        // Moves on by the slot and not by the child's own size, so aligning one child does not
        // shift the next.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
    f("reverseArrangement", reverseArrangement);
}

}  // namespace engine
