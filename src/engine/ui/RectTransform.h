#pragma once
// The transform of a widget: a rectangle placed inside its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta. Under a screen canvas the world space is canvas pixels: the
// lower-left corner of the screen is (0, 0), y up.
//
// anchorMin/anchorMax are fractions of the parent rect; the size is (anchorMax - anchorMin) * parent
// size + sizeDelta; anchoredPosition is the pivot's offset from the anchors' reference point (the point
// between the anchors at the pivot's fractions). The local position follows from these and is kept up
// to date whenever any of them, or the parent's rect, changes; moving the transform by its position
// setters shifts the anchored position instead.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis, keeping the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: x, y is the lower-left corner relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return size_; }
    // World corners: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Axis-aligned bounds of the world corners (canvas pixels under a screen canvas).
    Rect WorldRect() const;
    Vector2 WorldCenter() const;
    // True when the world point lies inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector2 world) const;
    // The world point in this rect's local space (relative to the pivot).
    Vector2 WorldToLocalPoint(Vector2 world) const;

    // Places this rect again from its values and its parent's rect (done on every change; callers need
    // this only after changing the parent's size behind its back).
    void Refresh();

    void Fields(FieldVisitor& f) override;

protected:
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

private:
    RectTransform* parentRect() const;
    Vector2 ReferencePoint(Vector2* sizeOut) const;
    void Apply();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    Vector2 applied_{};  // the local x, y last derived from the values above
    bool applying_ = false;
};

// The rect transform of an object, made in place of its plain transform when it has none.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace engine
