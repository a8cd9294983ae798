#pragma once
// MillstoneController: the main menu's sliding board of the side modes. Each time it is shown the board
// slides down into place; Close slides it up out of sight and then hides the whole board.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class MillstoneController : public engine::Behaviour {
public:
    static constexpr float kShownY = 0, kHiddenY = 1000;
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f;

    engine::Ref<engine::GameObject> board;

    void Fields(engine::FieldVisitor& f) override { f("board", board); }
    void OnEnable() override;
    void OnclickClose();
    bool closing() const { return closing_; }

private:
    void SlideTo(float y, float seconds, bool thenHide);
    bool closing_ = false;
};
