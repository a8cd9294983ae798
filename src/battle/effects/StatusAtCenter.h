#pragma once
// Places a status's visual at its actor's centre marker (plus an offset) and, from then on, turns it
// every frame with the actor's facing: unturned facing right, turned half about the vertical axis
// (mirrored) facing left.
#include "battle/effects/BaseStatusPlacement.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Framework::Character {
class IMovementEngine;
class Actor;
}  // namespace Framework::Character

namespace Framework::Status {

class StatusAtCenter : public BaseStatusPlacement {
public:
    void Place() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void LateUpdate() override;

private:
    engine::Vector3 _offset{};
    engine::Ref<Character::Actor> _actor;  // whose movement engine gives the facing
};

}  // namespace Framework::Status
