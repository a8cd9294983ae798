#include "meta/inventory/ObjItemController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "ui/kit/ScreenParts.h"

void ObjItemController::ChangeImage(const std::string& name) {
    if (auto* icon = ravude::ui::Part<engine::Image>(gameObject(), "Icon"))
        icon->SetSprite("ImageItem/" + name);
}

ENGINE_COMPONENT(ObjItemController);
