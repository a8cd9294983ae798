#pragma once
// MillstoneController: the main menu's sliding board of the side modes. Each time it is shown the board
// slides down into place; its close button and Escape slide it up out of sight and then hide the whole
// board.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "ui/kit/Screen.h"

class MillstoneController : public ravude::ui::Screen {
public:
    static constexpr float kShownY = 0, kHiddenY = 1000;
    static constexpr float kSlideIn = 0.5f, kSlideOut = 0.25f;

    MillstoneController()
        : Screen({.kind = ravude::ui::ScreenMotion::SlideY,
                  .openSeconds = kSlideIn,
                  .openEase = engine::Ease::OutSine,
                  .closeSeconds = kSlideOut,
                  .closeEase = engine::Ease::OutSine,
                  .shownY = kShownY,
                  .hiddenY = kHiddenY},
                 ravude::ui::ScreenEnd::Hide) {}

    engine::Ref<engine::GameObject> board;

    void Fields(engine::FieldVisitor& f) override { f("board", board); }
    void OnclickClose() { Close(); }

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
};
