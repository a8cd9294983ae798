#pragma once
// What a component tells the layout about the size it wants along an axis (0 horizontal, 1 vertical).
// A negative value means "no opinion". Of several components on one object, the one with the higher
// priority that has an opinion decides (LayoutElement overrides the others).
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int axis) const { return -1; }
    virtual float PreferredSize(int axis) const { return -1; }
    virtual float FlexibleSize(int axis) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
