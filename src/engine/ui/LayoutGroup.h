#pragma once
// Base of the layout groups: padding, the alignment of the children inside the rect, and the
// children that take part (active ones with a rect transform, not ignoring layout).
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Fields(FieldVisitor& f) {
        f("left", left);
        f("right", right);
        f("top", top);
        f("bottom", bottom);
    }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;
    // Places (and, where the group controls them, sizes) the children along one axis.
    virtual void SetLayoutAlongAxis(int axis) = 0;

    // Asks for a new layout after a field was changed from code.
    void SetLayoutDirty();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;

protected:
    // pos is measured from the left (axis 0) or top (axis 1) edge of this rect; a negative size keeps
    // the child's own size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
};

}  // namespace engine
