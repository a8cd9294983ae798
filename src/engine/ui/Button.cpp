/*
 * Runs onClick for a click from the pointer or from SimulateClick, both passing the same check in
 * Press.
 */
#include "engine/ui/Button.h"

#include "engine/Reflection.h"

namespace engine {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("onClick", onClick);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Button);
