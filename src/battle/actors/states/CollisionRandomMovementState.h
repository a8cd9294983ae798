#pragma once
// Wandering that ends in a faint on contact: a trigger contact with an object on a target layer (and,
// when asked, with the target tag) faints the unit, after dealing damage to the other unit when a
// damage dealer is set and the other object is a unit.
#include <cstdint>
#include <string>

#include "battle/actors/states/ActorRandomMovement.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class CollisionRandomMovementState : public ActorRandomMovement {
public:
    // Damage from a contact comes from no skill.
    static constexpr int NoSkill = -999;

    void TriggerEnterEvent2D(engine::Collider2D* other) override;
    bool HearsTriggerEvents() const override { return true; }
    void Fields(engine::FieldVisitor& f) override;

private:
    int32_t _targetMask = 0;
    bool _usingTag = false;
    std::string _tag;
    engine::Ref<Damage::DamageDealer> _damageDealer;
};

}  // namespace Framework::Character
