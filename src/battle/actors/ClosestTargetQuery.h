#pragma once
// Targets the closest enemy that is visible, alive, inside the unit's line-of-sight trigger and (with
// the filter on) tagged; keeps it for _cooldown seconds before searching again.
#include <string>

#include "battle/actors/ITargetQuery.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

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
};

}  // namespace Framework::Character
