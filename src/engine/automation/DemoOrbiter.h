#pragma once
// A world shape of the engine demo: a ball circling its object's position on a drawn ring, so the
// window shows something moving. Deterministic: the angle follows the scaled clock.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class DemoOrbiter : public Behaviour, public IWorldDrawable {
public:
    float angle() const { return angle_; }
    Vector2 BallPosition() const;

    void Fields(FieldVisitor& f) override;
    void Update() override;
    void DrawWorld(DrawList& list) override;

private:
    float orbit_ = 2;  // ring radius, world units
    float ballRadius_ = 0.4f;
    float speed_ = 90;  // degrees a second, counter-clockwise
    float angle_ = 0;   // degrees
    Color color_{0.95f, 0.6f, 0.2f, 1};
};

}  // namespace engine
