#pragma once
// ITutorialHand: what a screen uses of the tutorial's hand overlay (template "Tutorial"), which lives with
// the start-up screens above the battle and result layers. The opener makes the overlay from its
// template, finds this interface on its root, sets the screen it guides, and moves the button to be
// pressed under the overlay's object; a tap on the hand, or a call from the lifted button, runs one row
// of the tutorial's step table.
#include <functional>

namespace engine {
class GameObject;
}

class ITutorialHand {
public:
    static constexpr const char* kTemplate = "Tutorial";

    virtual ~ITutorialHand() = default;
    // The screen whose tutorial operations the step table calls (its ITutorialScreen components).
    virtual void SetGuided(engine::GameObject* screen) = 0;
    virtual void ShowHand() = 0;
    virtual void HideHand() = 0;
    // Shows or hides the overlay's picture and its dim background.
    virtual void SetImageShown(bool shown) = 0;
    virtual void SetBackgroundShown(bool shown) = 0;
    // The tap: one row of the step table for the saved step and the sub-step, then the progress event.
    virtual void OnclickHandTutorial() = 0;
    // Runs once, just before a row of the step table removes the overlay: its opener puts the controls it
    // lifted into the overlay back, so they do not go with it.
    virtual void SetBeforeRemove(std::function<void()> beforeRemove) = 0;
};
