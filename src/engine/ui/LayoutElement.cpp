#include "engine/ui/LayoutElement.h"

#include "engine/Reflection.h"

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

}  // namespace engine

ENGINE_COMPONENT(engine::LayoutElement);
