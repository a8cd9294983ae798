#include "framework/util/behaviours/AutoMoveInBound.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/MathUtils.h"

namespace Framework::Util {

using BrackwynGames::Util::MathUtils;

void AutoMoveInBound::Start() {
    _currentDest = MathUtils::RandomPointInBound2D(_bounds);
}

void AutoMoveInBound::Update() {
    engine::Vector3 p = transform()->position();
    // Arrived (the engine's approximate vector equality): pick the next point, no step this frame.
    if ((p - _currentDest).SqrMagnitude() < 1e-10f) {
        _currentDest = MathUtils::RandomPointInBound2D(_bounds);
        return;
    }
    engine::Vector2 next = engine::Vector2::MoveTowards(p, _currentDest, _speed * engine::Time::deltaTime());
    transform()->SetPosition(engine::Vector3{next.x, next.y, 0});
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::AutoMoveInBound);
