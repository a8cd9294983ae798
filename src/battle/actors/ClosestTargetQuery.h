#pragma once
// Targets the closest enemy that is visible, alive, inside the unit's line-of-sight trigger and (with
// the filter on) tagged; keeps it for _cooldown seconds before searching again.
#include <array>
#include <cstdint>
#include <string>

#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Framework::Character {

// A box holding a sight trigger's whole shape with a margin: a point outside it is outside the sight,
// so a search may skip the shape's point test there; a point inside still needs that test.
struct SightBox {
    float xLow, yLow, xHigh, yHigh;
    static SightBox Around(const engine::Collider2D& sight);
    bool MayHold(engine::Vector3 p) const {
        return p.x >= xLow && p.x <= xHigh && p.y >= yLow && p.y <= yHigh;
    }
};

// The box of a sight as last worked out, relative to the position of the root of the sight's
// transforms: while the sight keeps its shape, and every transform from it up to that root keeps its
// place, turn and scale (the root its turn and scale), the root's moves only carry the box along, and
// the shape is not posed again for it. A unit without an enemy in sight searches every frame, and
// mostly has only walked since the last.
class SightBoxKeeper {
public:
    SightBox Around(const engine::Collider2D& sight);

private:
    struct Link {
        const engine::Transform* t;
        engine::Vector3 position;  // local; not compared for the root
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    static constexpr int kMaxLinks = 4;  // deeper sights are posed every time
    bool Holds(const engine::Collider2D& sight) const;
    void Keep(const engine::Collider2D& sight);

    const engine::Collider2D* _sight = nullptr;  // none: nothing kept
    int _sightId = 0;                            // its instance, should another take its place
    uint32_t _revision = 0;
    int _links = 0;
    std::array<Link, kMaxLinks> _chain{};
    engine::Vector2 _low{}, _high{};  // the shape's box less the root's position
};

class ClosestTargetQuery : public engine::Behaviour, public ITargetQuery {
public:
    Actor* GetTarget(const ActorList& targets) override;
    void Initialize(Actor* actor) override { _actor = actor; }
    void ForceUpdateTarget() override;
    void Tick() override;

    bool UsingTagFilter() const { return _usingTagFilter; }
    void SetUsingTagFilter(bool v) { _usingTagFilter = v; }
    Actor* ClosestEnemy(const ActorList& targets) const;

    void Fields(engine::FieldVisitor& f) override;

private:
    bool _usingTagFilter = false;
    std::string _tagFilter;
    float _cooldown = 0;
    engine::Ref<Actor> _actor;
    engine::Ref<Actor> _target;
    float _timer = 0;
    bool _isCooldown = false;
    mutable SightBoxKeeper _sightBox;  // carried from one search to the next
};

}  // namespace Framework::Character
