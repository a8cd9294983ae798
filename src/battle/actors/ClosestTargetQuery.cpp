/*
 * Finds the nearest visible, living candidate inside an actor's sight and holds on to it for a
 * cooldown. GetTarget returns the held target or runs ClosestEnemy, which tests candidates from
 * cheap to costly, starting with a box around the sight. SightBoxKeeper carries that box along
 * with the root transform and measures it again when the shape or the transform chain changes.
 * Tick has to run for the cooldown to end by itself.
 */
#include "battle/actors/ClosestTargetQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Character {

void ClosestTargetQuery::Fields(engine::FieldVisitor& f) {
    f("_usingTagFilter", _usingTagFilter);
    f("_tagFilter", _tagFilter);
    f("_cooldown", _cooldown);
}

Actor* ClosestTargetQuery::GetTarget(const ActorList& targets) {
    // Only a lost or inactive target cuts the hold short; sight and tag are not tested again. The
    // timer then runs on: with a cooldown of 2, a target replaced at 1.5 leaves its successor
    // about 0.5. An empty result is not held, so the next call searches again.
    if (_isCooldown && _target && _target->gameObject()->activeInHierarchy()) return _target.Get();
    _isCooldown = true;
    _target = ClosestEnemy(targets);
    return _target.Get();
}

Actor* ClosestTargetQuery::ClosestEnemy(const ActorList& targets) const {
    Actor* self = _actor.Get();
    if (!self) return nullptr;
    // Without a sight trigger no enemy is inside the line of sight.
    const engine::Collider2D* sight = self->LOSTrigger();
    if (!sight) return nullptr;
    const SightBox box = _sightBox.Around(*sight);
    engine::Vector3 from = self->CachedTransform()->position();
    Actor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : targets) {
        Actor* candidate = ref.Get();
        if (!candidate) continue;
        // Most enemies of a crowded field stand far outside the sight: the box turns them away before
        // their object is read and before the sight's shape is asked.
        const engine::Transform* place = candidate->CachedTransform();  // none before its object woke
        if (!place) continue;
        engine::Vector3 at = place->position();
        if (!box.MayHold(at)) continue;
        if (!candidate->gameObject()->activeInHierarchy() || !candidate->Visible() || candidate->Die())
            continue;
        if (!self->IsInsideLOS(at)) continue;
        if (_usingTagFilter && !candidate->gameObject()->CompareTag(_tagFilter)) continue;
        // Squared distances sort like real ones and save the root: an offset of (3, 4, 0) gives
        // 25. On a tie the earlier candidate in the list stays.
        float d = (at - from).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

namespace {
SightBox WithMargin(engine::Vector2 lo, engine::Vector2 hi) {
    // The margin is far larger than the rounding between the box and the shape's own point test
    // (a point on the shape's edge counts as inside), or of a box carried along with its sight, and
    // far smaller than a unit.
    const float reach = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    // Grows with the coordinates, as float rounding does: corners (-4, -2) and (10, 6) give a
    // reach of 10 and a margin of 0.011.
    const float margin = 1e-3f * (1.0f + reach);
    return {lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin};
}
}  // namespace

SightBox SightBox::Around(const engine::Collider2D& sight) {
    const engine::Bounds b = sight.bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    return WithMargin({lo.x, lo.y}, {hi.x, hi.y});
}

bool SightBoxKeeper::Holds(const engine::Collider2D& sight) const {
    // The instance id is compared too, because a new collider can be created at the address of a
    // destroyed one.
    if (_sight != &sight || _sightId != sight.GetInstanceID() || _revision != sight.shapeRevision())
        return false;
    int i = 0;
    for (const engine::Transform* t = sight.transform(); t; t = t->parent(), ++i) {
        if (i == _links) return false;
        const Link& l = _chain[i];
        if (l.t != t || !(l.rotation == t->localRotation()) || !(l.scale == t->localScale())) return false;
        // The root's position is left out on purpose: the box is stored relative to it, so a
        // walking actor keeps its box.
        if (t->parent() && !(l.position == t->localPosition())) return false;
    }
    // Fewer links than were kept means the sight was attached elsewhere in the hierarchy.
    return i == _links;
}

void SightBoxKeeper::Keep(const engine::Collider2D& sight) {
    // Cleared first, so that giving up on a chain longer than kMaxLinks leaves nothing kept and
    // Around measures the collider directly.
    _sight = nullptr;
    const engine::Bounds b = sight.bounds();
    int n = 0;
    const engine::Transform* root = nullptr;
    for (const engine::Transform* t = sight.transform(); t; t = t->parent(), ++n) {
        if (n == kMaxLinks) return;
        _chain[n] = {t, t->localPosition(), t->localRotation(), t->localScale()};
        root = t;
    }
    const engine::Vector3 lo = b.min(), hi = b.max(), at = root->localPosition();
    _sight = &sight;
    _sightId = sight.GetInstanceID();
    _revision = sight.shapeRevision();
    _links = n;
    // The root has no parent, so its local position is its world position. With the root at x 5, a
    // box from 3 to 9 is kept as -2 to 4; once the root stands at 8, Around gives 6 to 12 before
    // the margin.
    _low = {lo.x - at.x, lo.y - at.y};
    _high = {hi.x - at.x, hi.y - at.y};
}

SightBox SightBoxKeeper::Around(const engine::Collider2D& sight) {
    if (!sight.isLive()) {
        _sight = nullptr;
        return SightBox::Around(sight);
    }
    if (!Holds(sight)) {
        Keep(sight);
        if (!_sight) return SightBox::Around(sight);
    }
    const engine::Vector3 at = _chain[_links - 1].t->localPosition();
    return WithMargin({at.x + _low.x, at.y + _low.y}, {at.x + _high.x, at.y + _high.y});
}

void ClosestTargetQuery::Tick() {
    if (!_isCooldown) return;
    _timer += engine::Time::deltaTime();
    // Time beyond the cooldown is dropped, not carried over. A cooldown of 0 ends at the first
    // Tick after a search.
    if (_timer >= _cooldown) {
        _isCooldown = false;
        _timer = 0;
    }
}

void ClosestTargetQuery::ForceUpdateTarget() {
    _isCooldown = false;
    _target = nullptr;
    // Without this reset the next target would be held only for what was left of the old cooldown.
    _timer = 0;
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ClosestTargetQuery);
