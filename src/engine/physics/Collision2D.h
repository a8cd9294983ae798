#pragma once
// A collision told to one side of a pair of touching (non-trigger) colliders. Named from the side being
// told, as the platform names it: `collider` is the other side's collider, `otherCollider` the own one.
#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, none for a static collider
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;  // the other side's object
    Transform* transform = nullptr;    // and its transform
    Vector2 relativeVelocity{};        // the other side's velocity minus this side's (on enter:
                                       // as they met, before the bounce)
    int contactCount = 0;              // 0 when the contact has ended
    std::array<ContactPoint2D, 2> contacts{};

    const std::string& tag() const;  // the other side's object tag
    bool CompareTag(const std::string& t) const { return tag() == t; }
    ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
