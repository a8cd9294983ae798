#pragma once
// Gives a configured item definition to a configured actor when it is created (a scene test aid).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Items {

class ItemData;

class TestRelic : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    engine::Ref<Character::Actor> _actor;
    engine::Ref<ItemData> _itemData;
};

}  // namespace Framework::Items
