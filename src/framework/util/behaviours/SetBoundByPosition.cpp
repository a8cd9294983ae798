/*
 * Tests x against the three lane sections in ascending order, starting from the caller's bound.
 */
#include "framework/util/behaviours/SetBoundByPosition.h"

#include "framework/util/Constants.h"

namespace Framework::Util {

BrackwynGames::Util::Bound2D SetBoundByPosition::BoundFor(float x, BrackwynGames::Util::Bound2D current) {
    current.YLow = Constants::Y_LOW;
    current.YHigh = Constants::Y_HIGH;
    for (int k = 0; k < 3; ++k) {
        float low = k * kSectionStep + Constants::X_LOW;
        float high = k * kSectionStep + Constants::X_HIGH;
        // The loop runs on after a match: x = 4 fits -5.5 to 5.5 and also 3.7 to 14.7, so k = 1
        // overwrites k = 0.
        if (low <= x && x <= high) {
            current.XLow = low;
            current.XHigh = high;
        }
    }
    return current;
}

}  // namespace Framework::Util
