#pragma once
// ObjItemController: the icon that follows the pointer while a worn item is dragged off its slot. Its
// child "Icon" shows the item's picture.
#include <string>

#include "engine/Component.h"

class ObjItemController : public engine::Behaviour {
public:
    // Shows the picture "ImageItem/" + name.
    void ChangeImage(const std::string& name);
};
