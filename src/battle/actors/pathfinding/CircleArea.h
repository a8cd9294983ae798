#pragma once
// An area shaped by the circle collider of its object. The way out leads straight away from the
// area's position, or sideways from the threat when the point is the centre itself.
#include "battle/actors/pathfinding/BaseArea.h"

namespace engine {
class CircleCollider2D;
}

namespace Framework::PathFinding {

class CircleArea : public BaseArea {
public:
    bool Contains(engine::Vector3 position) const override;
    engine::Vector3 ClosestGetOutDirection(engine::Vector3 position,
                                           engine::Vector3 avoidPosition) const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::CircleCollider2D> _collider;
};

}  // namespace Framework::PathFinding
