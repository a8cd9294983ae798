/*
 * Resizes the object's own rect, one axis per Fit call, to the size LayoutUtility reports for it.
 * Enabling and disabling both mark the tree dirty, so a new layout follows either change.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Without a RectTransform there is no size to set, so the call does nothing.
    if (mode == FitMode::Unconstrained || !rt) return;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::MinSize(rt, axis) : LayoutUtility::PreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::Fields(FieldVisitor& f) {
    f("horizontalFit", horizontalFit);
    f("verticalFit", verticalFit);
}

void ContentSizeFitter::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

void ContentSizeFitter::SetLayoutDirty() {
    LayoutUtility::MarkDirty(transform());
}

void ContentSizeFitter::OnEnable() {
    SetLayoutDirty();
}

// The last fitted size stays on the rect, as no earlier size is stored to return to.
void ContentSizeFitter::OnDisable() {
    SetLayoutDirty();
}

}  // namespace engine

ENGINE_COMPONENT(engine::ContentSizeFitter);
