#pragma once
// On a pet template: the battle item effect the pet gives its master.
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Pet {

class PetBuffData : public engine::Behaviour {
public:
    engine::Ref<engine::Asset> PetItemData;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace Framework::Pet
