#pragma once
// An area shaped by the box collider of its object. The way out goes straight to the nearer of the
// box's two long edges.
#include "battle/actors/pathfinding/BaseArea.h"

namespace engine {
class BoxCollider2D;
}

namespace Framework::PathFinding {

class BoxArea : public BaseArea {
public:
    bool Contains(engine::Vector3 position) const override;
    engine::Vector3 ClosestGetOutDirection(engine::Vector3 position,
                                           engine::Vector3 avoidPosition) const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::BoxCollider2D> _collider;
};

}  // namespace Framework::PathFinding
