#include "ui/widgets/MillstoneController.h"

#include "engine/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void MillstoneController::OnEnable() {
    closing_ = false;
    SlideTo(kShownY, kSlideIn, false);
}

void MillstoneController::OnclickClose() {
    if (closing_) return;
    closing_ = true;
    SlideTo(kHiddenY, kSlideOut, true);
}

void MillstoneController::SlideTo(float y, float seconds, bool thenHide) {
    auto* rt = board ? dynamic_cast<engine::RectTransform*>(board->transform()) : nullptr;
    engine::Ref<engine::GameObject> self(gameObject());
    auto hide = [self, this, thenHide] {
        if (!thenHide || !self) return;
        closing_ = false;
        self->SetActive(false);
    };
    if (!rt) {
        hide();
        return;
    }
    engine::Tweens::Current()
        .To<float>([rt] { return rt->anchoredPosition().y; },
                   [rt](float v) {
                       rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
                   },
                   y, seconds)
        .Easing(engine::Ease::OutSine)
        .Bind(board.Get())
        .WhenDone(hide);
}

ENGINE_COMPONENT(MillstoneController);
ENGINE_METHOD(MillstoneController, OnclickClose);
