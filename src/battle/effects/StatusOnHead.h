#pragma once
// Places a status's visual above its actor's head: the actor's position raised by its height, plus an
// offset, in world space.
#include "battle/effects/BaseStatusPlacement.h"
#include "engine/Math.h"

namespace Framework::Status {

class StatusOnHead : public BaseStatusPlacement {
public:
    void Place() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector3 _offset{};
};

}  // namespace Framework::Status
