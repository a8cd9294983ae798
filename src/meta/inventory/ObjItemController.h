#pragma once
// ObjItemController: the icon that follows the pointer while a worn item is dragged off its slot. Its
// picture (icon, bound in the template) shows the item.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class ObjItemController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;

    // Shows the picture "ImageItem/" + name.
    void ChangeImage(const std::string& name);

    void Fields(engine::FieldVisitor& f) override;
};
