#pragma once
// A 2D rigid body. Dynamic bodies are moved by the solver (gravity times gravityScale, forces, impulses,
// collisions) and write their pose back to the transform after every physics step; kinematic bodies
// move only by their velocity and MovePosition, pushing dynamic ones; static bodies stay where their
// transform puts them. Moving the transform of any body teleports it at the next step or query.
// The colliders on this object and below it (up to another body) are its shape.
//
// The body is in the physics while its object is active and it is simulated (SetSimulated or, the same,
// SetEnabled). Its mass is the given one, spread over its non-trigger colliders.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class FieldVisitor;
class Physics2D;
namespace detail {
struct BodyRecord;
struct Physics2DImpl;
}  // namespace detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // True: kinematic; false: dynamic.
    void SetIsKinematic(bool value) {
        SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);

    // The body's pose: its position and its rotation about z in degrees.
    Vector2 position() const;
    void SetPosition(Vector2 p);  // teleports
    float rotation() const;
    void SetRotation(float degrees);  // teleports
    Vector2 worldCenterOfMass() const;

    // A force acts over the next physics step (mass times acceleration); an impulse changes the
    // velocity at once. Only dynamic bodies respond.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // At a world point: also turns the body when the line of action misses its centre of mass.
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the position (rotation) over the next physics step, sweeping it there, so
    // kinematic bodies push what lies in the way.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Whether the body is in the physics (its object active and the component enabled).
    bool isLive() const { return module_ != nullptr; }

    void Fields(FieldVisitor& f) override;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics2D;
    friend struct detail::Physics2DImpl;
    void Apply();  // pushes the settings to the live body
    detail::BodyRecord* LiveRecord(bool sync) const;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    // Kept while the body is out of the physics, and as its starting state.
    Vector2 velocity_{};
    float angularVelocity_ = 0;

    Physics2D* module_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
