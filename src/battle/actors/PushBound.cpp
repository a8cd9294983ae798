#include "battle/actors/PushBound.h"

#include <algorithm>

namespace Framework::Character {

namespace {

// Like the movement engines' own clamp, a bound whose high edge lies below its low one is its low edge.
float HoldAxis(float before, float after, float low, float high) {
    high = std::max(low, high);
    if (after > high && after > before) return std::max(before, high);
    if (after < low && after < before) return std::min(before, low);
    return after;
}

}  // namespace

engine::Vector3 HoldPushInBound(engine::Vector3 before, engine::Vector3 after,
                                const BrackwynGames::Util::Bound2D& bound) {
    return {HoldAxis(before.x, after.x, bound.XLow, bound.XHigh),
            HoldAxis(before.y, after.y, bound.YLow, bound.YHigh), after.z};
}

}  // namespace Framework::Character
