/*
 * Converts between a scroll view's normalized position and a position counted in items. A tap
 * first reads `count` back from the view, so a list dragged by hand is stepped from where it
 * stands; MoveTo then tweens `count` and writes it to the view as a share of `max`.
 */
#include "ui/widgets/ScrollArrowController.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

const engine::Color kNormal{1, 1, 1, 1};
const engine::Color kGray{0.45f, 0.45f, 0.5f, 1};

}  // namespace

ScrollArrowController::Looks ScrollArrowController::LooksAt(float count, float max) {
    // The end is tested first, so an empty list (0 of 0) greys only the next arrow. Of 5 items,
    // position 0 greys back, 2 greys neither and 5 greys next.
    if (count >= max) return {false, true};
    return {count <= 0, false};
}

void ScrollArrowController::Fields(engine::FieldVisitor& f) {
    f("count", count);
    f("_arrowBack", _arrowBack);
    f("_arrowNext", _arrowNext);
    f("scroll", scroll);
    f("a", a);
    f("max", max);
}

void ScrollArrowController::Start() {
    // Taken once at the start; children added to the content later do not change `max`.
    if (scroll && scroll->content()) max = static_cast<float>(scroll->content()->childCount());
    UpdatePosition();
}

void ScrollArrowController::UpdatePosition() {
    // With `max` 5, a normalized position of 0.4 gives a `count` of 2.
    if (scroll) count = scroll->horizontalNormalizedPosition() * max;
    const Looks looks = LooksAt(count, max);
    if (_arrowBack) _arrowBack->SetColor(looks.backGray ? kGray : kNormal);
    if (_arrowNext) _arrowNext->SetColor(looks.nextGray ? kGray : kNormal);
}

void ScrollArrowController::OnclickRightArrow() {
    UpdatePosition();
    // The position may lie between items: 1.5 steps to 2.5, not to the next whole item.
    if (count < max) MoveTo(count + 1);
}

void ScrollArrowController::OnclickLeftArrow() {
    UpdatePosition();
    if (count > 0) MoveTo(count - 1);
}

void ScrollArrowController::MoveTo(float target) {
    a = target;
    engine::Tweens& tweens = engine::Tweens::Current();
    if (engine::Tween running = tweens.Find(tween_); running.IsActive())
        running.Finish();  // a running move ends at once
    engine::Ref<ScrollArrowController> self(this);
    tween_ = tweens
                 .To<float>([self] { return self ? self->count : 0.f; },
                            [self](float v) {
                                if (!self) return;
                                self->count = v;
                                // The test on `max` keeps the division below from dividing by
                                // zero.
                                if (self->scroll && self->max > 0)
                                    self->scroll->SetHorizontalNormalizedPosition(v / self->max);
                            },
                            a, kStepSeconds)
                 .Easing(engine::Ease::Linear)
                 .Bind(gameObject())
                 .id();
}

ENGINE_COMPONENT(ScrollArrowController);
ENGINE_METHOD(ScrollArrowController, OnclickLeftArrow);
ENGINE_METHOD(ScrollArrowController, OnclickRightArrow);
