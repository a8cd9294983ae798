#pragma once
// The movement bound of a unit placed on the campaign lane: y from -2.8 to 1.4, and x the lane section
// (k x 9.2 - 5.5 to k x 9.2 + 5.5, k = 0, 1, 2, ends included) that holds the unit's x; where sections
// overlap the later one wins, and an x outside all of them keeps the bound's x range. The movement
// engine applies it to its own bound when the unit is created.
#include "framework/util/Bound2D.h"

namespace Framework::Util {

class SetBoundByPosition {
public:
    static constexpr float kSectionStep = 9.2f;
    static BrackwynGames::Util::Bound2D BoundFor(float x, BrackwynGames::Util::Bound2D current);
};

}  // namespace Framework::Util
