/*
 * Advances an angle by the scaled frame time and draws the ring, the trail and the ball from it.
 * Update moves the angle and drawing only reads it, so drawing does not change the motion.
 */
#include "engine/automation/DemoOrbiter.h"

#include <cmath>

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void DemoOrbiter::Fields(FieldVisitor& f) {
    f("_orbit", orbit_);
    f("_ballRadius", ballRadius_);
    f("_speed", speed_);
    f("_angle", angle_);
    f("_color", color_);
}

void DemoOrbiter::Update() {
    // The wrap keeps the angle small: 350 plus 18 is stored as 8. With a negative speed fmod keeps
    // the sign, and the angle runs down to -360 instead.
    angle_ = std::fmod(angle_ + speed_ * Time::deltaTime(), 360.0f);
}

Vector2 DemoOrbiter::BallPosition() const {
    Vector2 centre = transform()->position();
    float a = angle_ * kDeg2Rad;
    return centre + Vector2{std::cos(a), std::sin(a)} * orbit_;
}

void DemoOrbiter::DrawWorld(DrawList& list) {
    Vector2 centre = transform()->position();
    Color ring{color_.r, color_.g, color_.b, 0.35f};
    list.Circle(centre, orbit_, ring, 2);
    list.FilledCircle(centre, ballRadius_ * 0.3f, ring);
    Vector2 ball = BallPosition();
    list.Line(centre, ball, ring, 2);
    // A short fading trail behind the ball.
    for (int i = 3; i >= 1; --i) {
        // Dots lag behind the motion, the farthest drawn first: at angle 90 and positive speed
        // they lie at 54, 66 and 78 degrees.
        float a = (angle_ - (speed_ >= 0 ? 1.0f : -1.0f) * 12.0f * static_cast<float>(i)) * kDeg2Rad;
        Vector2 p = centre + Vector2{std::cos(a), std::sin(a)} * orbit_;
        list.FilledCircle(p, ballRadius_ * (1 - 0.2f * static_cast<float>(i)),
                          Color{color_.r, color_.g, color_.b, 0.5f - 0.12f * static_cast<float>(i)});
    }
    list.FilledCircle(ball, ballRadius_, color_, 1);
}

}  // namespace engine

ENGINE_COMPONENT(engine::DemoOrbiter);
