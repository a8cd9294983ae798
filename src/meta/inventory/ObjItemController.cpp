/*
 * Sets the sprite of a bound image by item picture name, and does nothing while no image is bound.
 */
#include "meta/inventory/ObjItemController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"

void ObjItemController::ChangeImage(const std::string& name) {
    if (icon) icon->SetSprite("ImageItem/" + name);
}

void ObjItemController::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
}

ENGINE_COMPONENT(ObjItemController);
