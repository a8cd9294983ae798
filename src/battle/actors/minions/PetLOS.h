#pragma once
// On a pet's line-of-sight trigger: loot lying on the item layer that comes into sight is queued in the
// pet's loot state.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class ActorLootState;
}

namespace Framework::Pet {

class PetLOS : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Ref<Character::ActorLootState> _lootState;
};

}  // namespace Framework::Pet
