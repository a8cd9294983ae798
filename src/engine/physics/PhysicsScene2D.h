#pragma once
// The queries of one engine's 2D physics (Physics2D::scene(); the static forms on Physics2D use the
// current engine's). Every query first brings the colliders to their transforms' poses.
//
// Overlaps give the colliders whose shapes touch the point, circle or box (boundaries included), in
// order of instance id; the single forms give the first of them, the NonAlloc forms fill the caller's
// buffer (at most its size) and return how many they wrote, the All forms return a new list.
// Casts give, per collider, where the ray or the swept circle first meets it: the single forms the
// nearest, the others every collider met, nearest first (equal distances in order of instance id).
// A collider containing the start is met at distance 0, with the normal against the direction, unless
// queriesStartInColliders is off (then it is not met at all). A zero direction meets nothing; an
// infinite distance reaches every collider.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class PhysicsScene2D {
public:
    explicit PhysicsScene2D(Physics2D& physics) : physics_(physics) {}

    Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                             int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                             int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);

    Collider2D* OverlapCircle(Vector2 center, float radius,
                              int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                              int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);

    // A box of the size centred on the point, turned by angle degrees counter-clockwise.
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                           int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                           int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                           int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::UseGlobal);

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Physics2D::kInfinity,
                         int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                        float distance = Physics2D::kInfinity,
                        int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                         float distance = Physics2D::kInfinity,
                                         int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);

    // A ray from start to end (its fraction is of the segment's length).
    RaycastHit2D Linecast(Vector2 start, Vector2 end, int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                          QueryTriggers triggers = QueryTriggers::UseGlobal);
    int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                         int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);

    // A circle of the radius swept from origin; point is where it touches the collider, centroid where
    // its centre is then.
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                            float distance = Physics2D::kInfinity,
                            int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                            QueryTriggers triggers = QueryTriggers::UseGlobal);
    int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                           float distance = Physics2D::kInfinity,
                           int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                            float distance = Physics2D::kInfinity,
                                            int32_t layerMask = Physics2D::kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);

private:
    Physics2D& physics_;
};

}  // namespace engine
