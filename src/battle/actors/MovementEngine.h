#pragma once
// Straight-line movement that stops in front of obstacles: the engine of manual (joystick) control.
#include "battle/actors/BaseMovementEngine.h"

namespace Framework::Character {

class MovementEngine : public BaseMovementEngine {
public:
    void Initialize(Actor* actor) override;
    using BaseMovementEngine::MoveDirection;
    using BaseMovementEngine::MoveTo;
    bool MoveTo(engine::Vector3 position, float speed) override;
    bool MoveDirection(engine::Vector3 direction, float speed) override;
    // Inside a registered obstacle's collider.
    bool IsStuck() const override;
    // Back to the right edge of the movement bound, at its mid-height.
    void Unstuck() override;

private:
    // An obstacle surface close ahead along the current direction.
    bool DetectObstacle(float speed) const;

    float _width = 0;
    engine::Vector3 _lastGoodPos{};
};

}  // namespace Framework::Character
