#pragma once
// What a 2D ray, line or circle cast met. A cast that meets nothing gives an empty hit: no collider,
// and it tests false.
#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};     // on the collider's surface (the cast's origin when it starts inside)
    Vector2 normal{};    // the surface normal there; against the cast direction when it starts inside
    Vector2 centroid{};  // where the cast shape's centre was at the hit (the point itself for rays)
    float distance = 0;  // travelled along the direction
    float fraction = 0;  // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
