#pragma once
// Overrides the sizes an object reports to layout groups and size fitters (negative: no override),
// or takes it out of its parent's layout altogether.
#include "engine/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    // Asks for a new layout after a field was changed from code.
    void SetLayoutDirty();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
