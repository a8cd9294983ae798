/*
 * Keeps a body's settings in members and mirrors them into a Box2D body while module_ is set.
 * Setters store first and then push, mostly through Apply, so the values also hold while the body
 * is out of the physics. Getters of motion and pose read the live body, or else the stored
 * velocities and the transform. Angles are degrees here and radians in Box2D. Changes to mass or
 * structure only raise flags, which LiveRecord(true) settles by running Sync before forces and
 * moves.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DImpl.h"

namespace engine {

namespace {

b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

// Gives null when the body is not in the physics. Pass sync only where mass, centre or shapes
// matter; plain reads and writes of velocity and pose do without it. The record is looked up again
// after Sync, not held across it.
detail::BodyRecord* Rigidbody2D::LiveRecord(bool sync) const {
    if (!module_) return nullptr;
    detail::Physics2DImpl& impl = *module_->impl_;
    // Shapes and masses first, when something changed since the last sync (so that a force right
    // after spawning meets the body's real mass and centre).
    if (sync && (impl.structureDirty || impl.RecordOf(this)->massDirty)) impl.Sync();
    return impl.RecordOf(this);
}

Rigidbody2D::~Rigidbody2D() {
    if (module_) module_->UnregisterBody(*this);
}

void Rigidbody2D::OnEnable() {
    gameObject()->engine().Module<Physics2D>().RegisterBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (module_) module_->UnregisterBody(*this);
}

// Compares before the costlier changes, so calling it with nothing changed raises no flag for
// type, rotation lock or enabling. The type goes first because the mass check below reads it back
// from the body.
void Rigidbody2D::Apply() {
    if (!module_) return;
    detail::Physics2DImpl& impl = *module_->impl_;
    detail::BodyRecord* rec = impl.RecordOf(this);
    b2Body* body = rec->body;
    if (body->GetType() != TypeOf(bodyType_)) {
        body->SetType(TypeOf(bodyType_));
        // Box2D recomputes the mass from the fixtures on a type change, so the given mass has to
        // be put back. The same holds for the rotation lock below.
        rec->massDirty = true;
    }
    body->SetLinearDamping(drag_);
    body->SetAngularDamping(angularDrag_);
    body->SetGravityScale(gravityScale_);
    if (body->IsFixedRotation() != freezeRotation_) {
        body->SetFixedRotation(freezeRotation_);
        rec->massDirty = true;
    }
    // Box2D gives static and kinematic bodies no mass of their own, so comparing theirs would
    // raise the flag on every call.
    if (body->GetType() == b2_dynamicBody && body->GetMass() != mass_) rec->massDirty = true;
    if (body->IsEnabled() != simulated_) {
        body->SetEnabled(simulated_);
        impl.structureDirty = true;
        ++impl.bodyEpoch;
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Apply();
}
void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    Apply();
}
void Rigidbody2D::SetMass(float value) {
    // Keeps the mass above zero: 0 or -5 becomes 0.0001.
    mass_ = std::max(value, 1e-4f);
    if (detail::BodyRecord* rec = LiveRecord(false)) rec->massDirty = true;
}
void Rigidbody2D::SetDrag(float value) {
    drag_ = std::max(value, 0.0f);
    Apply();
}
void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    Apply();
}
void Rigidbody2D::SetGravityScale(float value) {
    gravityScale_ = value;
    Apply();
}
void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation_ = value;
    Apply();
}

Vector2 Rigidbody2D::velocity() const {
    if (!module_) return velocity_;
    b2Vec2 v = LiveRecord(false)->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    // Stored even when live; the solver's later changes are not copied here, so velocity() asks
    // the body instead.
    velocity_ = v;
    if (module_) LiveRecord(false)->body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (!module_) return angularVelocity_;
    return LiveRecord(false)->body->GetAngularVelocity() * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (module_) LiveRecord(false)->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!module_) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = LiveRecord(false)->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (!module_) return detail::PlanarAngle(transform()->rotation()) * kRad2Deg;
    return LiveRecord(false)->body->GetAngle() * kRad2Deg;
}

// Writes both transform and body, so the two agree at once. The transform keeps its z, which the
// 2D body does not have.
void Rigidbody2D::SetPosition(Vector2 p) {
    Transform* t = transform();
    t->SetPosition({p.x, p.y, t->position().z});
    if (!module_) return;
    detail::BodyRecord* rec = LiveRecord(false);
    rec->body->SetTransform({p.x, p.y}, rec->body->GetAngle());
    detail::Physics2DImpl::NoteBodyPose(*rec);
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    // Has to be read before the transform is turned below, since a body that is not live takes its
    // angle from there.
    float now = module_ ? LiveRecord(false)->body->GetAngle() : detail::PlanarAngle(t->rotation());
    Quaternion q = t->rotation();
    // With no x or y part the rotation is purely about z and can be replaced outright. Otherwise
    // only the difference is applied, on the left and so about the world z axis, which keeps the
    // tilt: going from 30 to 90 degrees turns it by 60.
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f)
        t->SetRotation(Quaternion::Euler(0, 0, degrees));
    else
        t->SetRotation(Quaternion::Euler(0, 0, degrees - now * kRad2Deg) * q);
    if (!module_) return;
    detail::BodyRecord* rec = LiveRecord(false);
    rec->body->SetTransform(rec->body->GetPosition(), degrees * kDeg2Rad);
    detail::Physics2DImpl::NoteBodyPose(*rec);
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (!module_) return position();
    b2Vec2 c = LiveRecord(false)->body->GetWorldCenter();
    return {c.x, c.y};
}

// Does nothing unless the body is live and dynamic. With mass 2, an impulse of 4 changes the
// velocity by 2 at once, while a force of 4 accelerates it by 2 per second during the step. The
// true argument wakes a sleeping body, which would otherwise ignore the push.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    detail::BodyRecord* rec = LiveRecord(true);
    if (!rec || rec->body->GetType() != b2_dynamicBody) return;
    b2Body* body = rec->body;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    detail::BodyRecord* rec = LiveRecord(true);
    if (!rec || rec->body->GetType() != b2_dynamicBody) return;
    b2Body* body = rec->body;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
    else
        body->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    detail::BodyRecord* rec = LiveRecord(true);
    if (!rec || rec->body->GetType() != b2_dynamicBody) return;
    b2Body* body = rec->body;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

// Only records the target, so position() is unchanged until a step carries it out; a second call
// before then replaces the first.
void Rigidbody2D::MovePosition(Vector2 position) {
    detail::BodyRecord* rec = LiveRecord(true);
    if (!rec) return;
    rec->hasMovePosition = true;
    rec->movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    detail::BodyRecord* rec = LiveRecord(true);
    if (!rec) return;
    rec->hasMoveRotation = true;
    // Held in radians, as Box2D takes angles: 90 degrees is stored as about 1.571.
    rec->moveRotation = degrees * kDeg2Rad;
}

void Rigidbody2D::Fields(FieldVisitor& f) {
    f("bodyType", bodyType_);
    f("simulated", simulated_);
    f("mass", mass_);
    f("drag", drag_);
    f("angularDrag", angularDrag_);
    f("gravityScale", gravityScale_);
    f("freezeRotation", freezeRotation_);
    // A visitor may have written the members directly, bypassing the setters, so they are pushed
    // to the body here. Without a live body this does nothing.
    Apply();
}

}  // namespace engine

ENGINE_COMPONENT(engine::Rigidbody2D);
