/*
 * Spreads the children over a circle by writing their world positions, when Align is called.
 */
#include "framework/util/behaviours/CircleChildrenAlignment.h"

#include <cmath>

#include "engine/Transform.h"

namespace BrackwynGames::Util {

void CircleChildrenAlignment::Align() {
    engine::Transform* t = transform();
    const int n = t->childCount();
    if (n == 0) return;
    engine::Vector3 centre = t->position();
    for (int k = 0; k < n; ++k) {
        // The last factor turns degrees into radians. With 4 children and radius 2, child 1 is at
        // 90 degrees, so it lands at the centre's x and 2 further along z.
        float a = 360.0f / static_cast<float>(n) * static_cast<float>(k) * 0.017453292f;
        engine::Transform* child = t->GetChild(k);
        engine::Vector3 p = child->position();
        p.x = centre.x + _radius * std::cos(a);
        p.z = centre.z + _radius * std::sin(a);
        child->SetPosition(p);
    }
}

}  // namespace BrackwynGames::Util

ENGINE_COMPONENT(BrackwynGames::Util::CircleChildrenAlignment);
ENGINE_METHOD(BrackwynGames::Util::CircleChildrenAlignment, Align);
