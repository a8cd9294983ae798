#pragma once
// ScrollArrowController: a horizontal list moved one item a tap by a left and a right arrow; an arrow
// that cannot move further takes the grey look.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

class ScrollArrowController : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.1f;

    struct Looks {
        bool backGray, nextGray;
    };
    // The arrows' looks at scroll position `count` (in items) of `max` items.
    static Looks LooksAt(float count, float max);

    float count = 0;
    engine::Ref<engine::Image> _arrowBack, _arrowNext;
    engine::Ref<engine::ScrollRect> scroll;
    float a = 0;
    float max = 0;

    void Fields(engine::FieldVisitor& f) override;
    void Start() override;
    void OnclickLeftArrow();
    void OnclickRightArrow();
    // Reads the position from the scroll view and sets the arrows' looks.
    void UpdatePosition();

private:
    void MoveTo(float target);
    int tween_ = 0;
};
