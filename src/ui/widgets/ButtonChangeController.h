#pragma once
// ButtonChangeController: the pressed look of a menu button. While the pointer is down on it the button
// shows its "down" pictures (or plays its pressed animation), and its "up" pictures when it is released.
// `type` picks what changes: 0 the picture and the small picture, 2 the same and a second picture that
// swaps with its pressed twin, 3 the button's skeletal animation, any other the small picture alone.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SkeletonGraphic.h"

class ButtonChangeController : public engine::Behaviour, public engine::IPointerHandler {
public:
    int type = 0;
    engine::Ref<engine::Image> Image, ImageSmall;
    std::string spriteUp, spriteDown, smallUp, smallDown;
    engine::Ref<engine::GameObject> Image2Up, Image2Down;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

    void Fields(engine::FieldVisitor& f) override;
    void OnClickDown() { Show(true); }
    void OnClickUp() { Show(false); }

    unsigned PointerEvents() const override {
        return engine::PointerEventMask::Down | engine::PointerEventMask::Up;
    }
    void OnPointerDown(const engine::PointerEvent&) override { OnClickDown(); }
    void OnPointerUp(const engine::PointerEvent&) override { OnClickUp(); }

private:
    void Show(bool down);
};

// A marker on the double-gold and double-experience buttons; it does nothing of its own.
class ButtonDoubleExpGold : public engine::Behaviour {};
