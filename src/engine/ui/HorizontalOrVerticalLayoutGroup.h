#pragma once
// Lays the children out in a row (horizontal) or a column (vertical), spacing apart, in hierarchy
// order (reversed with reverseArrangement). With childControlWidth/Height the group sets the
// children's sizes from their min, preferred and flexible sizes; childForceExpand gives them (or
// their slots, when the group does not size them) a share of the space left over.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    float MinSize(int axis) const override { return Totals(axis).min; }
    float PreferredSize(int axis) const override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) const override { return Totals(axis).flexible; }
    void SetLayoutAlongAxis(int axis) override;

    void Fields(FieldVisitor& f) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical_(isVertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform* child, int axis) const;
    Sizes Totals(int axis) const;
    std::vector<RectTransform*> Ordered() const;
    bool vertical_;
};

}  // namespace engine
