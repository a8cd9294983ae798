#pragma once
// What the automation driver and the debug dump need of widgets, without knowing the widget classes.
#include <string>

namespace engine {

// A widget a script can click (buttons, toggles).
class IClickable {
public:
    virtual ~IClickable() = default;
    // Acts as a tap would; false when the widget does not take it now (not interactable).
    virtual bool SimulateClick() = 0;
};

// A widget a script can press and hold.
class IHoldable {
public:
    virtual ~IHoldable() = default;
    virtual void SimulatePointerDown() = 0;
    virtual void SimulatePointerUp() = 0;
};

// A widget that shows a text (read by "expect text" steps and written into dumps).
class ITextSource {
public:
    virtual ~ITextSource() = default;
    virtual std::string DisplayedText() const = 0;
};

}  // namespace engine
