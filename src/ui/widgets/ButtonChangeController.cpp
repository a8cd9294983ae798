#include "ui/widgets/ButtonChangeController.h"

#include "engine/Reflection.h"

void ButtonChangeController::Fields(engine::FieldVisitor& f) {
    f("type", type);
    f("Image", Image);
    f("ImageSmall", ImageSmall);
    f("spriteUp", spriteUp);
    f("spriteDown", spriteDown);
    f("smallUp", smallUp);
    f("smallDown", smallDown);
    f("Image2Up", Image2Up);
    f("Image2Down", Image2Down);
}

void ButtonChangeController::Show(bool down) {
    if (type == 0 || type == 2) {
        if (Image) Image->SetSprite(down ? spriteDown : spriteUp);
        if (ImageSmall) ImageSmall->SetSprite(down ? smallDown : smallUp);
        if (type == 2) {
            if (Image2Up) Image2Up->SetActive(!down);
            if (Image2Down) Image2Down->SetActive(down);
        }
        return;
    }
    if (type == 3) return;  // the pressed animation: no menu button has a skeleton yet
    if (ImageSmall) ImageSmall->SetSprite(down ? smallDown : smallUp);
}

ENGINE_COMPONENT(ButtonChangeController);
ENGINE_COMPONENT(ButtonDoubleExpGold);
ENGINE_METHOD(ButtonChangeController, OnClickDown);
ENGINE_METHOD(ButtonChangeController, OnClickUp);
