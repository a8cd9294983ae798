#pragma once
// Base of the 3D colliders: a volume in world space that takes part in the 3D physics (Physics) while
// it is enabled and its object active. The 3D part is small: triggers with enter, stay and exit notices
// (ITrigger3DListener), sphere overlaps and rays, by plain geometry.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

class FieldVisitor;
class Physics;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    int layer() const;
    bool isLive() const { return module_ != nullptr; }

    // The world box around the volume; empty (all zero) while out of the physics.
    virtual Bounds bounds() const = 0;
    // The volume as a sphere in world space (every 3D collider here is one).
    virtual void WorldSphere(Vector3& center, float& radius) const = 0;

    void Fields(FieldVisitor& f) override;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;
    bool isTrigger_ = false;
    Physics* module_ = nullptr;
};

}  // namespace engine
