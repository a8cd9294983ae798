#pragma once
// TutorialGuide: what a screen holds of the tutorial step it teaches: the hand overlay it made, the tip
// box it shows and the controls it lifted into the overlay, each with the place it came from and the tap
// it was given. A lifted control is drawn above the overlay's dim background and its tap also taps the
// hand, after the control's own action. Whenever the step ends — the step table removes the overlay, the
// screen moves on or the screen closes — every lifted control goes back where it stood, as it stood, and
// the tip goes with the overlay, so a closed step never leaves a control in a dead overlay.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
class ITutorialHand;
class ITutorialTip;

namespace ravude::ui {

class TutorialGuide {
public:
    static constexpr int kLiftedIndex = 1, kHideTextIndex = 3;

    TutorialGuide();
    ~TutorialGuide();
    TutorialGuide(const TutorialGuide&) = delete;
    TutorialGuide& operator=(const TutorialGuide&) = delete;

    // Makes the hand overlay (template "Tutorial") under parent at scale one, guiding `screen` (the
    // object whose tutorial operations the step table calls), its picture hidden. An earlier overlay of
    // this guide ends first. None, logged with `who`, when the template does not load.
    engine::GameObject* Open(engine::GameObject* parent, engine::GameObject* screen, const char* who);
    engine::GameObject* overlay() const;
    ITutorialHand* hand() const;
    bool open() const { return overlay() != nullptr; }
    // The hand variant: 0 the right-hand pointer, any other the mirrored one.
    void SetHandType(int type);
    // Puts the overlay's centre on target's place on the screen (the hand points at it).
    void PlaceAt(engine::GameObject* target);

    // Lifts control into the overlay at sibling `index`; when `button` (the control itself by default)
    // has a Button, its tap also taps the hand. A control lifted already stays as it is.
    void Lift(engine::GameObject* control, int index = kLiftedIndex, engine::GameObject* button = nullptr);
    // Lifts a control to be seen or used beside the step, whose taps leave the hand alone.
    void Raise(engine::GameObject* control, int index);
    bool lifted(const engine::GameObject* control) const;
    // Puts one lifted control back (its parent, place among its siblings, position and scale), its added
    // tap removed; PutBackAll every one.
    void PutBack(engine::GameObject* control);
    void PutBackAll();

    // Shows tip idText with picture idImage (-1: none) in a new tip box (template "TutorialSweetDream")
    // under parent at anchored position `at`, scale one; an earlier tip of this guide goes first.
    ITutorialTip* Tip(engine::GameObject* parent, int idText, int idImage, engine::Vector2 at = {0, 0});
    ITutorialTip* tip() const;
    engine::GameObject* tipBox() const;
    // The whole tip box into the overlay at sibling `index`.
    void TipInto(int index = kLiftedIndex);
    // The tip's picture panel and condition panel into the overlay (the tip's OK shows the hand).
    void TipPartsInto(int hideTextIndex = kHideTextIndex, int conditionIndex = kLiftedIndex);
    // Moves any part into the overlay at sibling `index`, keeping where it stands on the screen.
    void MoveInto(engine::GameObject* part, int index);
    void RemoveTip();

    // Ends the step: every control back, the tip and the overlay removed. A tap under way on a lifted
    // control (the one that closes its screen) still runs the hand's row.
    void Remove();

private:
    void Move(engine::GameObject* control, int index, engine::GameObject* button);
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace ravude::ui
