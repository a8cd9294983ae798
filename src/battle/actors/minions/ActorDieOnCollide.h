#pragma once
// Kills its unit on contact: when a trigger on one of the masked layers and carrying the tag touches it
// while the unit lives, the death state takes the configured animation, the unit's health drops to 0
// and "wghd" names this object and its transform (loot drops may drop there).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {

class Actor;

class ActorDieOnCollide : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    std::string _deathAnimation;
    int32_t _mask = 0;
    std::string _tag;
    engine::Ref<Actor> _actor;
};

}  // namespace Framework::Character
