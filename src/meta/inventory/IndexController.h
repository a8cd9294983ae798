#pragma once
// IndexController: marks a worn slot's frame with the item type it accepts. Frames carry the tag "UIFrame",
// so a worn item dropped on one can tell its own slot from any other place.
#include "engine/Component.h"

class IndexController : public engine::Behaviour {
public:
    static constexpr const char* kTag = "UIFrame";
    int index = 0;
    void Fields(engine::FieldVisitor& f) override;
};
