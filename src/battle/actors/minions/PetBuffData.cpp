/*
 * Exposes the pet's item asset to field visitors under the name "PetItemData".
 */
#include "battle/actors/minions/PetBuffData.h"

#include "engine/Reflection.h"

namespace Framework::Pet {

void PetBuffData::Fields(engine::FieldVisitor& f) {
    f("PetItemData", PetItemData);
}

}  // namespace Framework::Pet

ENGINE_COMPONENT(Framework::Pet::PetBuffData);
