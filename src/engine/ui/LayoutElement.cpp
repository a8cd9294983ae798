/*
 * Offers an object's layout settings as named fields and marks the layout dirty when the component
 * is enabled or disabled.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/Reflection.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutElement::Fields(FieldVisitor& f) {
    f("ignoreLayout", ignoreLayout);
    f("minWidth", minWidth);
    f("minHeight", minHeight);
    f("preferredWidth", preferredWidth);
    f("preferredHeight", preferredHeight);
    f("flexibleWidth", flexibleWidth);
    f("flexibleHeight", flexibleHeight);
    f("layoutPriority", layoutPriority);
}

void LayoutElement::SetLayoutDirty() {
    LayoutUtility::MarkDirty(transform());
}

// Enabling and disabling make the same mark, since either can change which sizes count.
void LayoutElement::OnEnable() {
    SetLayoutDirty();
}

void LayoutElement::OnDisable() {
    SetLayoutDirty();
}

}  // namespace engine

ENGINE_COMPONENT(engine::LayoutElement);
