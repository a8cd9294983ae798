/*
 * Switches a button between its released and pressed looks. The pointer events and the two click
 * methods registered by name all end in Show, which picks the parts to change by `type` and skips
 * a part whose reference is not set.
 */
#include "ui/widgets/ButtonChangeController.h"

#include "engine/Reflection.h"

void ButtonChangeController::Fields(engine::FieldVisitor& f) {
    // "type" names the component in a template, so the field goes by "changeType" there.
    f("changeType", type);
    f("Image", Image);
    f("ImageSmall", ImageSmall);
    f("spriteUp", spriteUp);
    f("spriteDown", spriteDown);
    f("smallUp", smallUp);
    f("smallDown", smallDown);
    f("Image2Up", Image2Up);
    f("Image2Down", Image2Down);
    f("skeletonGraphic", skeletonGraphic);
}

void ButtonChangeController::Show(bool down) {
    if (type == 0 || type == 2) {
        if (Image) Image->SetSprite(down ? spriteDown : spriteUp);
        if (ImageSmall) ImageSmall->SetSprite(down ? smallDown : smallUp);
        // The pair stays opposite: a press hides Image2Up and shows Image2Down, a release does the
        // reverse.
        if (type == 2) {
            if (Image2Up) Image2Up->SetActive(!down);
            if (Image2Down) Image2Down->SetActive(down);
        }
        return;
    }
    if (type == 3) {
        if (skeletonGraphic) skeletonGraphic->SetAnimation(down ? "animation" : "animation2", true);
        return;
    }
    // Type 1 also lands here, and its large picture keeps the sprite it has.
    if (ImageSmall) ImageSmall->SetSprite(down ? smallDown : smallUp);
}

ENGINE_COMPONENT(ButtonChangeController);
ENGINE_COMPONENT(ButtonDoubleExpGold);
ENGINE_METHOD(ButtonChangeController, OnClickDown);
ENGINE_METHOD(ButtonChangeController, OnClickUp);
