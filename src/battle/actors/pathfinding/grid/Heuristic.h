/*
 * Turns a signed cell offset into a distance, with Of choosing the formula: (3, -4) gives 7, 5 and
 * 4 for Manhattan, Euclidean and Chebyshev.
 */
#pragma once
// Distance estimates of the grid searches, over the cell offsets between a node and the goal.
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace GridLib {

enum class HeuristicMode { Manhattan = 0, Euclidean = 1, Chebyshev = 2 };

class Heuristic {
public:
    static float Manhattan(int dx, int dy) { return static_cast<float>(std::abs(dx) + std::abs(dy)); }
    static float Euclidean(int dx, int dy) {
        // Squared as doubles, since an int product overflows from an offset of 46341.
        return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    }
    static float Chebyshev(int dx, int dy) {
        return static_cast<float>(std::max(std::abs(dx), std::abs(dy)));
    }

    static float Of(HeuristicMode mode, int dx, int dy) {
        switch (mode) {
            case HeuristicMode::Manhattan:
                return Manhattan(dx, dy);
            case HeuristicMode::Euclidean:
                return Euclidean(dx, dy);
            case HeuristicMode::Chebyshev:
                break;
        }
        // Also reached by a mode value outside the enum.
        return Chebyshev(dx, dy);
    }
};

}  // namespace GridLib
