/*
 * Answers 2D overlap and cast queries in two stages: Box2D's broad phase and a separate trigger
 * tree offer candidates by bounding box, then exact tests on each record's world pieces decide. A
 * public query clears a scratch list in the implementation, has Overlap, Cast or Line fill and
 * sort it, then hands back the first entry, as many as fit, or all. The scratch lists and the
 * query stamp are shared by the queries, so one must finish before the next begins on the same
 * implementation.
 */
#include "engine/physics/PhysicsScene2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/Physics2DImpl.h"

namespace engine {

using detail::ColliderRecord;
using detail::ConvexShape;
using detail::Physics2DImpl;

namespace {

using Found = std::pair<int, Collider2D*>;     // instance id, collider
using CastHit = std::pair<int, RaycastHit2D>;  // instance id, hit

// Relies on each fixture's user data holding a Collider2D pointer; the cast itself checks nothing.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Only UseGlobal consults the scene-wide setting; any other value but Collide leaves triggers out.
bool HitsTriggers(const Physics2DImpl& impl, QueryTriggers t) {
    return t == QueryTriggers::UseGlobal ? impl.queriesHitTriggers : t == QueryTriggers::Collide;
}

// The mask has one bit per layer: 5 (binary 101) admits layers 0 and 2, and -1 admits all 32. The
// layer must lie in 0..31, since a wider shift is undefined. A record without world pieces has
// nothing to test.
bool Eligible(const ColliderRecord& r, int32_t mask, bool triggers) {
    return !r.suspended && !r.world.empty() && ((static_cast<uint32_t>(mask) >> r.layer) & 1u) &&
           (triggers || !r.trigger);
}

template <class F>
class BoxVisitor final : public b2QueryCallback {
public:
    // Keeps a reference, so the callable must outlive the visitor.
    explicit BoxVisitor(F& f) : f_(f) {}
    bool ReportFixture(b2Fixture* fixture) override {
        f_(fixture);
        // Returning false would end Box2D's query at the first fixture.
        return true;
    }

private:
    F& f_;
};

// Passed to the tree's templated RayCast, which needs only a RayCastCallback of this form. The
// trigger tree stores colliders directly, unlike the broad phase, whose entries are fixture
// proxies.
template <class F>
struct TreeRayVisitor {
    F& f;
    const b2DynamicTree& tree;
    // Box2D cuts the ray to the returned fraction and stops at 0. Crossing a box does not prove
    // the shape is hit, so shortening here could lose the real nearest collider.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        f(static_cast<Collider2D*>(tree.GetUserData(proxyId)));
        return input.maxFraction;  // every candidate along the whole ray
    }
};

// A fixture can have several proxies and a collider several fixtures, so the same collider may be
// reported repeatedly; EachOnRay filters the repeats.
template <class F>
struct RayVisitor {
    F& f;
    const b2BroadPhase& broadPhase;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        f(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId))->fixture);
        return input.maxFraction;  // every candidate along the whole ray
    }
};

// Whether the trigger tree may hold a collider that a query of the layers sees.
bool TriggersSeen(const Physics2DImpl& impl, int32_t mask, bool triggers) {
    // Spares a walk of the trigger tree when no layer is shared: trigger layers 4 and mask 3 have
    // no common bit, giving false.
    return triggers && (impl.queryTriggerLayers & static_cast<uint32_t>(mask)) != 0;
}

// Calls visit once per registered collider whose broad-phase box meets [lo, hi] (of the trigger tree's
// only with `triggers`).
template <class F>
void EachInBox(Physics2DImpl& impl, Vector2 lo, Vector2 hi, bool triggers, F&& visit) {
    if (impl.engine.windingDown()) return;  // every object counts as gone: a hook's query finds none
    // A new stamp makes the records count as unvisited without a pass to reset them. If the stamp
    // becomes 8, a collider with three fixtures is marked 8 at the first and skipped at the other
    // two.
    uint32_t stamp = ++impl.queryStamp;
    auto onceCollider = [&](Collider2D* c) {
        ColliderRecord* r = impl.RecordOf(c);
        // Colliders without a record are dropped here, so visit can rely on a valid one.
        if (!r || r->queryStamp == stamp) return;
        r->queryStamp = stamp;
        visit(*r);
    };
    // Fixtures and trigger tree entries end in the same filter, so a collider found both ways is
    // still visited once.
    auto once = [&](b2Fixture* f) { onceCollider(ColliderOf(f)); };
    BoxVisitor<decltype(once)> adapter(once);
    b2AABB box;
    box.lowerBound = {lo.x, lo.y};
    box.upperBound = {hi.x, hi.y};
    // Box2D tests enlarged boxes here, so this yields a superset and visit must do the exact test.
    impl.world->QueryAABB(&adapter, box);
    if (triggers) detail::QueryTree(*impl.triggerTree, box, onceCollider);
}

// Ray counterpart of EachInBox. The two ends must differ, because Box2D asserts a ray of non-zero
// length; Cast sends very short reaches to EachInBox instead.
template <class F>
void EachOnRay(Physics2DImpl& impl, Vector2 from, Vector2 to, bool triggers, F&& visit) {
    if (impl.engine.windingDown()) return;
    uint32_t stamp = ++impl.queryStamp;
    auto onceCollider = [&](Collider2D* c) {
        ColliderRecord* r = impl.RecordOf(c);
        if (!r || r->queryStamp == stamp) return;
        r->queryStamp = stamp;
        visit(*r);
    };
    auto once = [&](b2Fixture* f) { onceCollider(ColliderOf(f)); };
    // The broad phase is asked directly because the world's own RayCast tests fixture shapes first
    // and would not report a polygon or circle that the ray starts inside.
    const b2BroadPhase& bp = impl.world->GetContactManager().m_broadPhase;
    RayVisitor<decltype(once)> adapter{once, bp};
    b2RayCastInput input;
    input.p1 = {from.x, from.y};
    input.p2 = {to.x, to.y};
    // Fraction 1 ends the ray exactly at `to`.
    input.maxFraction = 1;
    bp.RayCast(&adapter, input);
    if (!triggers) return;
    TreeRayVisitor<decltype(onceCollider)> treeVisitor{onceCollider, *impl.triggerTree};
    impl.triggerTree->RayCast(&treeVisitor, input);
}

// Colliders touching the query piece, in order of instance id.
void Overlap(Physics2DImpl& impl, const ConvexShape& query, int32_t mask, QueryTriggers t,
             std::vector<Found>& out) {
    // Must come before the records and trees are read, so the search sees synced data for these
    // layers.
    impl.SyncFor(static_cast<uint32_t>(mask));
    bool triggers = HitsTriggers(impl, t);
    Vector2 lo, hi;
    detail::PieceBounds(query, lo, hi);
    EachInBox(impl, lo, hi, TriggersSeen(impl, mask, triggers), [&](ColliderRecord& r) {
        if (!Eligible(r, mask, triggers)) return;
        for (const ConvexShape& p : r.world)
            if (detail::PiecesOverlap(p, query)) {
                // One touching piece is enough; returning here keeps a collider of many pieces
                // from being listed twice.
                out.emplace_back(r.collider->GetInstanceID(), r.collider);
                return;
            }
    });
    // Candidates arrive in tree order, which depends on the tree's layout. Sorting gives a
    // repeatable result and makes First return the lowest instance id.
    std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) { return a.first < b.first; });
}

// A circle of radius 0 lets a point go through the same overlap test as other shapes.
ConvexShape PointPiece(Vector2 p) {
    return detail::MakeCircle(p, 0);
}

// The angle is in degrees. Size {-4, 2} gives half extents {2, 1}; without fabs a single negative
// side would mirror the box and reverse the counterclockwise order of its corners.
ConvexShape BoxPiece(Vector2 center, Vector2 size, float angle) {
    Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    detail::Pose2 pose = detail::Pose2::FromAngle(center, angle * kDeg2Rad);
    Vector2 corners[4] = {pose.Apply({-h.x, -h.y}), pose.Apply({h.x, -h.y}), pose.Apply({h.x, h.y}),
                          pose.Apply({-h.x, h.y})};
    ConvexShape piece;
    if (!detail::MakePolygon(corners, 4, piece)) return PointPiece(center);  // a box without area
    return piece;
}

// Depends on Overlap having sorted the list.
Collider2D* First(const std::vector<Found>& found) {
    return found.empty() ? nullptr : found.front().second;
}

// With five found and room for three, writes the three lowest ids and returns 3, so a full span
// doesn't tell whether more were found. Slots past the count keep their old contents.
int Fill(const std::vector<Found>& found, std::span<Collider2D*> results) {
    size_t n = std::min(found.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = found[i].second;
    return static_cast<int>(n);
}

// Copies into a vector the caller owns, since the next query clears the scratch list.
std::vector<Collider2D*> All(const std::vector<Found>& found) {
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.second);
    return out;
}

// Where a ray (radius 0) or a circle swept from origin along direction first meets each collider,
// nearest first.
void Cast(Physics2DImpl& impl, Vector2 origin, float radius, Vector2 direction, float distance, int32_t mask,
          QueryTriggers t, std::vector<CastHit>& out) {
    // Comes before queryEmpty, queryLo and queryHi are read below.
    impl.SyncFor(static_cast<uint32_t>(mask));
    // With a unit direction, distances along the ray are in world units whatever the length of the
    // argument.
    Vector2 d = direction.Normalized();
    // A zero direction yields no hits at all, not even for colliders around the origin.
    if (impl.queryEmpty || (d.x == 0 && d.y == 0)) return;
    radius = std::max(radius, 0.0f);
    if (!(distance >= 0)) distance = 0;  // negative or not a number
    bool triggers = HitsTriggers(impl, t);
    // Never further than the farthest collider it can meet: an infinite ray stays finite and precise.
    float far = 0;
    // The farthest point of a box from any origin is one of its corners. For bounds {0, 0} to {3,
    // 4} and origin {0, 0}, far is 5; with radius 0.5 an infinite cast then gets a reach of 6.5.
    for (Vector2 c : {impl.queryLo, impl.queryHi, Vector2{impl.queryLo.x, impl.queryHi.y},
                      Vector2{impl.queryHi.x, impl.queryLo.y}})
        far = std::max(far, (c - origin).Magnitude());
    float reach = std::min(distance, far + radius + 1);
    ConvexShape start = detail::MakeCircle(origin, radius);

    auto test = [&](ColliderRecord& r) {
        if (!Eligible(r, mask, triggers)) return;
        RaycastHit2D hit;
        hit.collider = r.collider;
        const ConvexShape* inside = nullptr;
        // Starting inside is settled before any sweep, as such a hit has distance 0 and no surface
        // crossed to supply a normal.
        for (const ConvexShape& p : r.world)
            if (radius > 0 ? detail::PiecesOverlap(p, start) : detail::PieceContains(p, origin)) {
                inside = &p;
                break;
            }
        if (inside) {
            // Skips the whole collider, including other pieces of it that lie further along the
            // ray.
            if (!impl.queriesStartInColliders) return;
            hit.distance = 0;
            hit.centroid = origin;
            // A circle may overlap the piece while its centre is outside, so the contact is the
            // piece's point nearest the centre; a ray's contact is the origin itself.
            hit.point = radius > 0 ? detail::ClosestPoint(*inside, origin) : origin;
            hit.normal = -d;
        } else {
            bool found = false;
            // Shrinks with each closer hit, so later pieces are only searched up to the best
            // distance so far.
            float best = reach;
            for (const ConvexShape& p : r.world) {
                float dist;
                Vector2 n;
                bool ok = radius > 0 ? detail::CircleCastPiece(p, origin, radius, d, best, dist, n)
                                     : detail::RaycastPiece(p, origin, d, best, dist, n);
                // `!found` admits a first hit at exactly reach, which `dist < best` alone would
                // reject.
                if (ok && (!found || dist < best)) {
                    found = true;
                    best = dist;
                    hit.normal = n;
                }
            }
            if (!found) return;
            hit.distance = best;
            // The centroid is the circle's centre at contact, and the point lies one radius from
            // it against the normal. Radius 0.5 moving along {1, 0} to a wall at x = 3 gives
            // distance 2.5, centroid {2.5, 0}, normal {-1, 0} and point {3, 0}.
            hit.centroid = origin + d * best;
            hit.point = hit.centroid - hit.normal * radius;
        }
        // Measured against the distance asked for, not the shortened reach: a hit at 2.5 of 10
        // gives 0.25. An infinite or zero distance gives 0 instead of a meaningless division.
        hit.fraction = std::isfinite(distance) && distance > 0 ? hit.distance / distance : 0;
        out.emplace_back(r.collider->GetInstanceID(), hit);
    };

    Vector2 end = origin + d * reach;
    // A thin ray can walk the trees directly; a circle, or a reach too short to be a ray, searches
    // a box instead.
    if (radius == 0 && reach > 1e-6f) {
        EachOnRay(impl, origin, end, TriggersSeen(impl, mask, triggers), test);
    } else {
        // Covers the entire sweep: origin {0, 0}, direction {1, 0}, reach 4 and radius 1 give {-1,
        // -1} to {5, 1}. A diagonal sweep picks up more colliders off its path, which `test`
        // rejects.
        Vector2 lo{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
        Vector2 hi{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
        EachInBox(impl, lo, hi, TriggersSeen(impl, mask, triggers), test);
    }
    std::sort(out.begin(), out.end(), [](const CastHit& a, const CastHit& b) {
        // Equal distances, such as several colliders holding the origin at 0, fall back to
        // instance id so the order is repeatable.
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                      : a.first < b.first;
    });
}

// A miss gives a default-constructed hit.
RaycastHit2D FirstHit(const std::vector<CastHit>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front().second;
}

// When the span is too small, the nearest hits are the ones kept, as Cast sorted by distance.
int FillHits(const std::vector<CastHit>& hits, std::span<RaycastHit2D> results) {
    size_t n = std::min(hits.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = hits[i].second;
    return static_cast<int>(n);
}

std::vector<RaycastHit2D> AllHits(const std::vector<CastHit>& hits) {
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (const CastHit& h : hits) out.push_back(h.second);
    return out;
}

// A line cast is a ray over the segment's length; a segment of no length only meets what holds its start.
void Line(Physics2DImpl& impl, Vector2 start, Vector2 end, int32_t mask, QueryTriggers t,
          std::vector<CastHit>& out) {
    Vector2 d = end - start;
    float len = d.Magnitude();
    if (len < 1e-7f) {
        // Direction {1, 0} is arbitrary, as the distance is 0, but it must not be zero or Cast
        // would return before testing the start.
        Cast(impl, start, 0, {1, 0}, 0, mask, t, out);
        return;
    }
    // Cast normalizes d itself; passing len makes the fraction run along the segment, so a hit 2
    // into a length of 8 gives 0.25.
    Cast(impl, start, 0, d, len, mask, t, out);
}

// Clearing keeps the vector's capacity, so repeated queries can reuse its memory. The returned
// list is valid only until the next overlap query.
std::vector<Found>& Scratch(Physics2DImpl& impl) {
    impl.foundScratch.clear();
    return impl.foundScratch;
}

// Separate from the overlap list, with the same lifetime: the next cast clears it.
std::vector<CastHit>& HitScratch(Physics2DImpl& impl) {
    impl.hitScratch.clear();
    return impl.hitScratch;
}

}  // namespace

// ---- overlaps ----------------------------------------------------------------------------------------

Collider2D* PhysicsScene2D::OverlapPoint(Vector2 point, int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, PointPiece(point), mask, t, found);
    return First(found);
}
int PhysicsScene2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int32_t mask,
                                         QueryTriggers t) {
    // Only the results go to the caller's storage; the scratch list may still grow when a query
    // finds more than before.
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, PointPiece(point), mask, t, found);
    return Fill(found, results);
}
std::vector<Collider2D*> PhysicsScene2D::OverlapPointAll(Vector2 point, int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, PointPiece(point), mask, t, found);
    return All(found);
}

Collider2D* PhysicsScene2D::OverlapCircle(Vector2 center, float radius, int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    // A negative radius is taken as 0, turning the query into a point test.
    Overlap(*physics_.impl_, detail::MakeCircle(center, std::max(radius, 0.0f)), mask, t, found);
    return First(found);
}
int PhysicsScene2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                          int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, detail::MakeCircle(center, std::max(radius, 0.0f)), mask, t, found);
    return Fill(found, results);
}
std::vector<Collider2D*> PhysicsScene2D::OverlapCircleAll(Vector2 center, float radius, int32_t mask,
                                                          QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, detail::MakeCircle(center, std::max(radius, 0.0f)), mask, t, found);
    return All(found);
}

Collider2D* PhysicsScene2D::OverlapBox(Vector2 center, Vector2 size, float angle, int32_t mask,
                                       QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    // A negative size counts as its absolute value, and a box without area becomes a point test at
    // the centre.
    Overlap(*physics_.impl_, BoxPiece(center, size, angle), mask, t, found);
    return First(found);
}
int PhysicsScene2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle,
                                       std::span<Collider2D*> results, int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, BoxPiece(center, size, angle), mask, t, found);
    return Fill(found, results);
}
std::vector<Collider2D*> PhysicsScene2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                       int32_t mask, QueryTriggers t) {
    std::vector<Found>& found = Scratch(*physics_.impl_);
    Overlap(*physics_.impl_, BoxPiece(center, size, angle), mask, t, found);
    return All(found);
}

// ---- casts -------------------------------------------------------------------------------------------

RaycastHit2D PhysicsScene2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t mask,
                                     QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    // Radius 0 selects the exact ray tests in Cast. All hits are gathered and sorted even though
    // only the nearest is returned.
    Cast(*physics_.impl_, origin, 0, direction, distance, mask, t, hits);
    return FirstHit(hits);
}
int PhysicsScene2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                                    float distance, int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    Cast(*physics_.impl_, origin, 0, direction, distance, mask, t, hits);
    return FillHits(hits, results);
}
std::vector<RaycastHit2D> PhysicsScene2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    Cast(*physics_.impl_, origin, 0, direction, distance, mask, t, hits);
    return AllHits(hits);
}

RaycastHit2D PhysicsScene2D::Linecast(Vector2 start, Vector2 end, int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    // Line turns the two ends into a direction and length, so a hit's distance is counted from
    // `start`.
    Line(*physics_.impl_, start, end, mask, t, hits);
    return FirstHit(hits);
}
int PhysicsScene2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                                     int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    Line(*physics_.impl_, start, end, mask, t, hits);
    return FillHits(hits, results);
}

RaycastHit2D PhysicsScene2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                        int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    // Cast raises a negative radius to 0, which makes this the same as a raycast.
    Cast(*physics_.impl_, origin, radius, direction, distance, mask, t, hits);
    return FirstHit(hits);
}
int PhysicsScene2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                       std::span<RaycastHit2D> results, float distance, int32_t mask,
                                       QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    Cast(*physics_.impl_, origin, radius, direction, distance, mask, t, hits);
    return FillHits(hits, results);
}
std::vector<RaycastHit2D> PhysicsScene2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                        float distance, int32_t mask, QueryTriggers t) {
    std::vector<CastHit>& hits = HitScratch(*physics_.impl_);
    Cast(*physics_.impl_, origin, radius, direction, distance, mask, t, hits);
    // Holds at most one hit per collider, the nearest of its pieces, not one per piece crossed.
    return AllHits(hits);
}

}  // namespace engine
