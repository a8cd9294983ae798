/*
 * Adds up frame time until the period is reached, then rotates positions among the transforms that
 * still resolve.
 */
#include "framework/util/behaviours/SwapPositionPeriodically.h"

#include "engine/Time.h"

namespace Framework::Util {

void SwapPositionPeriodically::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    _timer = 0;
    std::vector<engine::Transform*> live;
    for (auto& r : _transforms)
        if (engine::Transform* t = r.Get()) live.push_back(t);
    if (live.size() < 2) return;
    // Saved before the loop overwrites it: positions A, B, C become B, C, A.
    engine::Vector3 first = live.front()->position();
    for (size_t i = 0; i + 1 < live.size(); ++i) live[i]->SetPosition(live[i + 1]->position());
    live.back()->SetPosition(first);
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::SwapPositionPeriodically);
