#pragma once
// BagSlot: one place of the bag grid (template "ui/inventory/BagSlot"). Its box shows while the place is one
// of the slots the player owns; an unworn item's cell sits on it.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class BagSlot : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "ui/inventory/BagSlot";
    engine::Ref<engine::GameObject> box;

    void Fields(engine::FieldVisitor& f) override;
};
