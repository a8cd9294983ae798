#pragma once
// A button: a click (pointer pressed and released on it) runs onClick, the calls wired in its template
// first, then the run-time listeners. A button that is not interactable (or whose canvas group says
// so) refuses clicks.
#include "engine/Automation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IClickable {
public:
    UiEvent<> onClick;

    // Clicks the button as a tap would; false when it does not take clicks now.
    bool Press();
    bool SimulateClick() override { return Press(); }

    unsigned PointerEvents() const override { return Selectable::PointerEvents() | PointerEventMask::Click; }
    void OnPointerClick(const PointerEvent& e) override { Press(); }

    void Fields(FieldVisitor& f) override;
};

}  // namespace engine
