#pragma once
// Base of the 2D colliders. A collider takes part in the physics while it is enabled and its object is
// active; it takes its layer from its object and follows its transform (position, rotation about z,
// x and y scale; changes of its own size or radius too) at every physics step and before every query.
// A collider belongs to the nearest Rigidbody2D on its object or above it (attachedRigidbody); one
// without a body is a static collider moved by its transform.
//
// Trigger and collision notices go to every behaviour on the collider's object and, when the body sits
// on another object, on the body's object too, enabled or not (so a notice can switch a behaviour on).
// See Physics2D for the rules of enter, stay and exit.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"

namespace engine {

class FieldVisitor;
class Physics2D;
class PhysicsMaterial2D;
class Rigidbody2D;

namespace detail {
struct ShapeFrame;
struct ConvexShape;
struct Physics2DImpl;
}  // namespace detail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) {
        isTrigger_ = value;
        ShapeChanged();
    }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value) {
        offset_ = value;
        ShapeChanged();
    }
    // None: the default surface (friction 0.4, no bounce).
    PhysicsMaterial2D* sharedMaterial() const;
    void SetSharedMaterial(PhysicsMaterial2D* material);
    float friction() const;
    float bounciness() const;

    int layer() const;
    // The nearest Rigidbody2D on this object or an ancestor; none for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shape at the transform's current pose; empty (all zero) while the
    // collider is out of the physics (disabled or its object inactive).
    Bounds bounds() const;
    // Whether the point lies in the shape at the transform's current pose (boundary included); false
    // while the collider is out of the physics.
    bool OverlapPoint(Vector2 point) const;
    // Whether this collider currently takes part in the physics: enabled, its object active, and its
    // body (if any) in the simulation.
    bool isLive() const;
    // Moves on with every change of a field the shape depends on: with it, the transform's world
    // position, rotation and scale, the shape at the current pose is the one seen before.
    uint32_t shapeRevision() const { return revision_; }

    void Fields(FieldVisitor& f) override;

    // The shape in the frame, as convex pieces (appended). Empty for a degenerate shape.
    virtual void BuildShape(const detail::ShapeFrame& frame, std::vector<detail::ConvexShape>& out) const = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this whenever a field their shape depends on changes (setters, Fields), so the
    // physics knows to rebuild it; an unchanged collider costs a query next to nothing.
    void ShapeChanged() { ++revision_; }

private:
    friend class Physics2D;
    friend struct detail::Physics2DImpl;

    bool isTrigger_ = false;
    Vector2 offset_{};
    Ref<PhysicsMaterial2D> material_;
    Physics2D* module_ = nullptr;  // set while registered
    int slot_ = -1;                // index of its record in the module
    uint32_t revision_ = 0;
};

}  // namespace engine
